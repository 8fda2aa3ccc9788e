#pragma once
// Turns a curve's points into the pixel polylines that draw it.
#include <cstddef>
#include <vector>

#include "app/chart/view/view_transform.h"

namespace norva::chart {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

inline bool operator==(const PixelPoint& a, const PixelPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

using Polyline = std::vector<PixelPoint>;

// Appends to `out` the visible pieces of the line through the points
// (xs[i], ys[i]):
// - a point with a NaN or infinite coordinate breaks the line: no segment
//   touches it;
// - segments are clipped in plot coordinates to the view widened by
//   `marginPixels` on every side, so a huge value bends no visible segment
//   and every pixel position stays small;
// - consecutive points that round to the same pixel are merged;
// - a finite point inside the view with no finite neighbour becomes a
//   polyline of one point, so that it stays visible.
void build_polylines(const double* xs, const double* ys, std::size_t count,
                     const ViewTransform& transform, double marginPixels,
                     std::vector<Polyline>& out);

// Indices and pixel positions of the finite points inside the view widened
// by `marginPixels`.
struct VisiblePoint {
    std::size_t index = 0;
    PixelPoint pixel;
};
void visible_points(const double* xs, const double* ys, std::size_t count,
                    const ViewTransform& transform, double marginPixels,
                    std::vector<VisiblePoint>& out);

} // namespace norva::chart
