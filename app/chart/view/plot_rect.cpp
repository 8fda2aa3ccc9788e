/*
 * Implements the coordinate clamp, plus PlotRect's validity test, equality and union.
 */
#include "app/chart/view/plot_rect.h"

#include <algorithm>
#include <cmath>

namespace norva::chart {

double clamp_coord(double value)
{
    // Non-finite values pass through unchanged so callers can still see and skip them.
    if (!std::isfinite(value))
        return value;
    return std::clamp(value, -kCoordLimit, kCoordLimit);
}

bool PlotRect::isValid() const
{
    // Width and height are checked again because finite ends can still have an infinite
    // difference, for example -1e308 and 1e308.
    return std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax)
        && xmax > xmin && ymax > ymin && std::isfinite(width()) && std::isfinite(height());
}

bool operator==(const PlotRect& a, const PlotRect& b)
{
    return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
}

PlotRect united(const PlotRect& a, const PlotRect& b)
{
    return {std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax), std::min(a.ymin, b.ymin),
            std::max(a.ymax, b.ymax)};
}

} // namespace norva::chart
