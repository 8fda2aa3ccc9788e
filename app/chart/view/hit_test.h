#pragma once
// Which point or line of a curve lies under a pixel.
#include <cstddef>

#include "app/chart/view/view_transform.h"

namespace norva::chart {

struct PointHit {
    long index = -1;     // -1: no point within the radius
    double distance = 0; // in pixels
};

// The finite point nearest to the pixel (px, py) no farther than `radius`
// pixels; of equally near points the first.
PointHit nearest_point(const double* xs, const double* ys, std::size_t count,
                       const ViewTransform& transform, double px, double py, double radius);

// Distance in pixels from (px, py) to the visible line of the curve (the
// segments between finite neighbours, as drawn); infinity when none shows.
double distance_to_line(const double* xs, const double* ys, std::size_t count,
                        const ViewTransform& transform, double px, double py);

} // namespace norva::chart
