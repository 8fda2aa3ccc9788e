#pragma once
// Zooming and panning a view, kept inside the limits of plot_rect.h.
#include "app/chart/view/plot_rect.h"

namespace norva::chart {

// True when the view is valid, inside the coordinate limits and not narrower
// than kMinRelativeWidth of its centre along either axis.
bool is_allowed_view(const PlotRect& view);

// The view brought inside the limits (each range as normalize_range does).
PlotRect limit_view(const PlotRect& view);

// Zooms by fx along x and fy along y (a factor above 1 zooms in, below 1
// out), keeping the plot point (cx, cy) where it is on the screen. Zooming
// out stops at the coordinate limits. Returns false and leaves `out`
// untouched when a factor is not positive and finite or when zooming in
// would go below the smallest width.
bool zoom_view(const PlotRect& view, double fx, double fy, double cx, double cy, PlotRect& out);

// The view moved by (dx, dy) plot units, kept inside the coordinate limits
// with its size.
PlotRect pan_view(const PlotRect& view, double dx, double dy);

} // namespace norva::chart
