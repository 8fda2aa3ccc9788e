/*
 * Measures pixel distances from a pointer position to a curve's points and segments. It works from
 * the visible points and polylines that the polyline helpers build from the same data and
 * transform.
 */
#include "app/chart/view/hit_test.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/chart/view/polyline.h"

namespace norva::chart {

namespace {

double segment_distance(double px, double py, double ax, double ay, double bx, double by)
{
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    // t is the pixel's projection onto the segment as a fraction of the segment's length; a
    // zero-length segment uses its start. Clamping t to [0, 1] picks the nearest point on the
    // segment itself. Example: a=(0,0), b=(10,0), p=(15,3) gives t=1.5, clamped to 1, so the
    // distance is to (10,0), about 5.83.
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}

} // namespace

PointHit nearest_point(const double* xs, const double* ys, std::size_t count,
                       const ViewTransform& transform, double px, double py, double radius)
{
    PointHit hit;
    double best = radius;
    std::vector<VisiblePoint> points;
    visible_points(xs, ys, count, transform, radius, points);
    for (const VisiblePoint& p : points) {
        double d = std::hypot(p.pixel.x - px, p.pixel.y - py);
        // best starts at radius, so farther points never count. Replacing only on a strictly
        // smaller distance keeps the first of equally near points.
        if (d <= best && (hit.index < 0 || d < hit.distance)) {
            hit.index = static_cast<long>(p.index);
            hit.distance = d;
            best = d;
        }
    }
    return hit;
}

double distance_to_line(const double* xs, const double* ys, std::size_t count,
                        const ViewTransform& transform, double px, double py)
{
    std::vector<Polyline> lines;
    build_polylines(xs, ys, count, transform, 2, lines);
    double best = std::numeric_limits<double>::infinity();
    for (const Polyline& line : lines) {
        // A polyline of one point has no segment, so its distance is to that point.
        if (line.size() == 1) {
            best = std::min(best, std::hypot(line[0].x - px, line[0].y - py));
            continue;
        }
        for (std::size_t i = 0; i + 1 < line.size(); ++i)
            best = std::min(
                best, segment_distance(px, py, line[i].x, line[i].y, line[i + 1].x, line[i + 1].y));
    }
    // Infinity remains when no polyline was built.
    return best;
}

} // namespace norva::chart
