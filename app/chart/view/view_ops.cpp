/*
 * Zooms and pans a view's x and y ranges independently, each through a helper that handles one
 * range. Zooming in is refused when the new range breaks allowed_range's limits, while zooming out
 * past kMaxWidth snaps to the full coordinate span. Panning shifts both ends and pushes the range
 * back inside the coordinate limits with its width kept.
 */
#include "app/chart/view/view_ops.h"

#include <cmath>

#include "app/chart/view/data_bounds.h"

namespace norva::chart {

namespace {

bool allowed_range(double lo, double hi)
{
    if (!(hi > lo) || lo < -kCoordLimit || hi > kCoordLimit)
        return false;
    // Halving each end before adding avoids the overflow that lo + hi could cause near the limits.
    double centre = lo / 2 + hi / 2;
    return hi - lo >= std::abs(centre) * kMinRelativeWidth && std::isnormal(hi - lo);
}

bool zoom_range(double lo, double hi, double f, double c, double& outLo, double& outHi)
{
    if (!(f > 0) || !std::isfinite(f))
        return false;
    double width = (hi - lo) / f;
    if (!std::isfinite(width) || width >= kMaxWidth) {
        outLo = -kCoordLimit;
        outHi = kCoordLimit;
        return true;
    }
    // The point c keeps its relative position: with lo 0, hi 10, f 2 and c 4, newLo is 4 - 4 / 2 =
    // 2 and newHi is 2 + 5 = 7.
    double newLo = c - (c - lo) / f;
    double newHi = newLo + width;
    if (f > 1 && !allowed_range(newLo, newHi))
        return false;
    normalize_range(newLo, newHi);
    outLo = newLo;
    outHi = newHi;
    return true;
}

void pan_range(double& lo, double& hi, double d)
{
    if (!std::isfinite(d))
        return;
    double width = hi - lo;
    lo += d;
    hi += d;
    if (lo < -kCoordLimit) {
        lo = -kCoordLimit;
        hi = lo + width;
    }
    if (hi > kCoordLimit) {
        hi = kCoordLimit;
        lo = hi - width;
    }
}

} // namespace

bool is_allowed_view(const PlotRect& view)
{
    return view.isValid() && allowed_range(view.xmin, view.xmax)
        && allowed_range(view.ymin, view.ymax);
}

PlotRect limit_view(const PlotRect& view)
{
    PlotRect r = view;
    normalize_range(r.xmin, r.xmax);
    normalize_range(r.ymin, r.ymax);
    return r;
}

bool zoom_view(const PlotRect& view, double fx, double fy, double cx, double cy, PlotRect& out)
{
    PlotRect r;
    if (!zoom_range(view.xmin, view.xmax, fx, cx, r.xmin, r.xmax)
        || !zoom_range(view.ymin, view.ymax, fy, cy, r.ymin, r.ymax))
        return false;
    out = r;
    return true;
}

PlotRect pan_view(const PlotRect& view, double dx, double dy)
{
    PlotRect r = view;
    pan_range(r.xmin, r.xmax, dx);
    pan_range(r.ymin, r.ymax, dy);
    return r;
}

} // namespace norva::chart
