#pragma once
// Bounds of the finite points of one or more curves, and the view that fits
// them.
#include <cstddef>

#include "app/chart/view/plot_rect.h"

namespace norva::chart {

// Collects the bounds of finite points; points with a NaN or infinite
// coordinate are left out, huge ones are clamped to kCoordLimit.
class DataBounds {
public:
    void add(double x, double y);
    void add(const double* xs, const double* ys, std::size_t count);
    void merge(const DataBounds& other);

    bool empty() const { return count_ == 0; }
    std::size_t count() const { return count_; }
    // Raw bounds of the points added; may have zero width or height.
    // Meaningless while empty().
    PlotRect rect() const { return rect_; }

private:
    PlotRect rect_{0, 0, 0, 0};
    std::size_t count_ = 0;
};

// Widens [lo, hi] to a range of positive width no narrower than
// kMinRelativeWidth of its centre and no wider than kMaxWidth, inside the
// coordinate limits. A range without spread is widened around its value.
void normalize_range(double& lo, double& hi);

// The range that shows [lo, hi] with `padding` (a fraction of the width) on
// either side; always of positive width (see normalize_range).
void fit_range(double& lo, double& hi, double padding);

// The view that shows every point of `bounds` with a small margin; the view
// for no points at all is [-1, 1] x [-1, 1].
PlotRect fit_rect(const DataBounds& bounds, double padding = 0.05);

} // namespace norva::chart
