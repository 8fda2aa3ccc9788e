/*
 * Accumulates the extent of the finite points and turns a raw extent into a drawable view.
 * normalize_range forces a positive width within the coordinate limits, fit_range adds padding and
 * normalizes again, and fit_rect applies fit_range to each axis of a DataBounds.
 */
#include "app/chart/view/data_bounds.h"

#include <algorithm>
#include <cmath>

namespace norva::chart {

void DataBounds::add(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    x = clamp_coord(x);
    y = clamp_coord(y);
    if (count_ == 0) {
        // The first point replaces the placeholder rectangle rather than merging with it, so the
        // initial (0, 0) never enters the bounds.
        rect_ = {x, x, y, y};
    } else {
        rect_.xmin = std::min(rect_.xmin, x);
        rect_.xmax = std::max(rect_.xmax, x);
        rect_.ymin = std::min(rect_.ymin, y);
        rect_.ymax = std::max(rect_.ymax, y);
    }
    ++count_;
}

void DataBounds::add(const double* xs, const double* ys, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        add(xs[i], ys[i]);
}

void DataBounds::merge(const DataBounds& other)
{
    if (other.empty())
        return;
    if (empty()) {
        *this = other;
        return;
    }
    rect_ = united(rect_, other.rect_);
    count_ += other.count_;
}

void normalize_range(double& lo, double& hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = -1;
        hi = 1;
        return;
    }
    lo = clamp_coord(lo);
    hi = clamp_coord(hi);
    if (lo > hi)
        std::swap(lo, hi);
    // Halving before adding keeps the sum finite when both ends are near kCoordLimit.
    double centre = lo / 2 + hi / 2;
    double minWidth = std::abs(centre) * kMinRelativeWidth;
    if (!std::isnormal(minWidth))
        minWidth = 1e-280; // centre at or near 0: any normal width works
    double width = hi - lo;
    if (width < minWidth) {
        // No spread: a constant shows in the middle of a tenth of its size
        // each way, zero in [-1, 1].
        double half = (lo == hi) ? std::abs(centre) / 10 : minWidth / 2;
        // Zero has no tenth, so a constant 0 shows as [-1, 1]. For lo = hi = 50, half is 5 and the
        // range becomes [45, 55].
        if (lo == hi && centre == 0)
            half = 1;
        // For a tiny constant whose tenth is below the minimum width, the range is widened to that
        // minimum.
        if (half < minWidth / 2)
            half = minWidth / 2;
        lo = centre - half;
        hi = centre + half;
    }
    if (hi - lo > kMaxWidth) {
        lo = -kCoordLimit;
        hi = kCoordLimit;
    }
    // A range past a limit slides back inside, keeping its width where there is room.
    if (lo < -kCoordLimit) {
        hi = std::min(kCoordLimit, hi + (-kCoordLimit - lo));
        lo = -kCoordLimit;
    }
    if (hi > kCoordLimit) {
        lo = std::max(-kCoordLimit, lo - (hi - kCoordLimit));
        hi = kCoordLimit;
    }
}

void fit_range(double& lo, double& hi, double padding)
{
    normalize_range(lo, hi);
    double pad = (hi - lo) * padding;
    lo -= pad;
    // Padding can push the range past the limits or kMaxWidth, hence the second pass.
    hi += pad;
    normalize_range(lo, hi);
}

PlotRect fit_rect(const DataBounds& bounds, double padding)
{
    if (bounds.empty())
        return {-1, 1, -1, 1};
    PlotRect r = bounds.rect();
    fit_range(r.xmin, r.xmax, padding);
    fit_range(r.ymin, r.ymax, padding);
    return r;
}

} // namespace norva::chart
