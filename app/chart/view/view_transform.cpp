/*
 * Converts between plot coordinates and pixels for one view and one area. Plot-to-pixel
 * conversions pass the coordinate through clamp_coord and clamp the result to kPixelLimit, turning
 * NaN into 0, so drawing code gets bounded values. Pixel-to-plot conversions apply no clamping.
 */
#include "app/chart/view/view_transform.h"

#include <algorithm>
#include <cmath>

namespace norva::chart {

namespace {

double clamp_pixel(double p)
{
    if (std::isnan(p))
        return 0;
    return std::clamp(p, -kPixelLimit, kPixelLimit);
}

} // namespace

ViewTransform::ViewTransform(const PlotRect& view, const PixelRect& area)
    : view_(view.isValid() ? view : PlotRect{0, 1, 0, 1}), area_(area)
{
    area_.width = std::max(area_.width, 1);
    area_.height = std::max(area_.height, 1);
}

double ViewTransform::toPixelX(double x) const
{
    // Relative position first: (x - xmin) cannot overflow for clamped
    // coordinates, the quotient may become infinite and is then clamped.
    double u = (clamp_coord(x) - view_.xmin) / view_.width();
    return clamp_pixel(area_.x + u * area_.width);
}

double ViewTransform::toPixelY(double y) const
{
    // Pixel y grows downwards, so the distance is measured from ymax: y equal to ymax lands on
    // area.y and ymin on area.y + area.height.
    double u = (view_.ymax - clamp_coord(y)) / view_.height();
    return clamp_pixel(area_.y + u * area_.height);
}

double ViewTransform::toPlotX(double px) const
{
    return view_.xmin + (px - area_.x) / area_.width * view_.width();
}

double ViewTransform::toPlotY(double py) const
{
    return view_.ymax - (py - area_.y) / area_.height * view_.height();
}

PlotRect ViewTransform::plotRectFromPixels(double px0, double py0, double px1, double py1) const
{
    double x0 = toPlotX(px0), x1 = toPlotX(px1);
    double y0 = toPlotY(py0), y1 = toPlotY(py1);
    return {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)};
}

} // namespace norva::chart
