/*
 * Keeps a curve's x and y values in two parallel vectors of equal length, and range-checks every
 * accessor through check(). The bounding rectangle is derived through DataBounds, which drops
 * non-finite points and clamps huge ones.
 */
#include "app/chart/data/plot_data.h"

#include <limits>
#include <stdexcept>

#include "app/chart/view/data_bounds.h"

wxPlotData::wxPlotData(int points, bool zero) { Create(points, zero); }

bool wxPlotData::Create(int points, bool zero)
{
    if (points < 0)
        return false;
    // DataBounds skips NaN points, so a curve created unzeroed has no bounds until its values are
    // set.
    double fill = zero ? 0.0 : std::numeric_limits<double>::quiet_NaN();
    xs_.assign(static_cast<std::size_t>(points), fill);
    ys_.assign(static_cast<std::size_t>(points), fill);
    ok_ = true;
    return true;
}

void wxPlotData::Destroy()
{
    xs_.clear();
    ys_.clear();
    ok_ = false;
}

void wxPlotData::check(int index) const
{
    // After Destroy() the vectors are empty, so every index throws.
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("wxPlotData: point index out of range");
}

double wxPlotData::GetXValue(int index) const
{
    check(index);
    return xs_[static_cast<std::size_t>(index)];
}

double wxPlotData::GetYValue(int index) const
{
    check(index);
    return ys_[static_cast<std::size_t>(index)];
}

wxPoint2DDouble wxPlotData::GetPoint(int index) const
{
    check(index);
    return wxPoint2DDouble(xs_[static_cast<std::size_t>(index)],
                           ys_[static_cast<std::size_t>(index)]);
}

void wxPlotData::SetValue(int index, double x, double y)
{
    check(index);
    xs_[static_cast<std::size_t>(index)] = x;
    ys_[static_cast<std::size_t>(index)] = y;
}

void wxPlotData::SetXValue(int index, double x)
{
    check(index);
    xs_[static_cast<std::size_t>(index)] = x;
}

void wxPlotData::SetYValue(int index, double y)
{
    check(index);
    ys_[static_cast<std::size_t>(index)] = y;
}

wxRect2DDouble wxPlotData::GetBoundingRect() const
{
    norva::chart::DataBounds b;
    b.add(xs_.data(), ys_.data(), xs_.size());
    // With no finite point, for example three NaN points, the result is (0, 0, 0, 0) rather than
    // DataBounds' placeholder rectangle.
    if (b.empty())
        return wxRect2DDouble(0, 0, 0, 0);
    norva::chart::PlotRect r = b.rect();
    // PlotRect keeps min/max pairs, while the toolkit rectangle takes a corner plus a size: x in
    // [2, 5] gives x 2 and width 3.
    return wxRect2DDouble(r.xmin, r.ymin, r.width(), r.height());
}
