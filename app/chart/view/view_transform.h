#pragma once
// Conversion between plot coordinates and client pixels for one view shown in
// one pixel area. Pixel x grows to the right, pixel y downwards; plot y grows
// upwards. Pixel positions are continuous: the left edge of the area is
// area.x, its right edge area.x + area.width.
#include "app/chart/view/plot_rect.h"

namespace norva::chart {

// Pixel positions returned by toPixelX/toPixelY never leave this range, so
// they can be rounded to int and handed to the drawing layer.
constexpr double kPixelLimit = 1e6;

class ViewTransform {
public:
    // An invalid view or an empty area is replaced by the unit view or a
    // one-pixel area, so that every conversion stays finite.
    ViewTransform(const PlotRect& view, const PixelRect& area);

    const PlotRect& view() const { return view_; }
    const PixelRect& area() const { return area_; }

    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double toPlotX(double px) const;
    double toPlotY(double py) const;

    // Plot units per pixel along each axis.
    double plotPerPixelX() const { return view_.width() / area_.width; }
    double plotPerPixelY() const { return view_.height() / area_.height; }

    // The rectangle of plot coordinates between two pixel corners, in any
    // order.
    PlotRect plotRectFromPixels(double px0, double py0, double px1, double py1) const;

private:
    PlotRect view_;
    PixelRect area_;
};

} // namespace norva::chart
