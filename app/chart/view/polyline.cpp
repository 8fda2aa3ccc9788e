#include "app/chart/view/polyline.h"

#include <cmath>

namespace norva::chart {

namespace {

bool finite_point(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

enum : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

unsigned outcode(double x, double y, const PlotRect& clip)
{
    return (x < clip.xmin ? kLeft : 0u) | (x > clip.xmax ? kRight : 0u)
        | (y < clip.ymin ? kBottom : 0u) | (y > clip.ymax ? kTop : 0u);
}

// Cohen-Sutherland: moves the ends of a-b onto the clip rectangle; false when
// the segment misses it. Each crossing is computed from the other end as a
// fraction of the way to the far end, so a huge far end costs no precision
// at the visible one (a + t (b - a) would lose it).
bool clip_segment(double& ax, double& ay, double& bx, double& by, const PlotRect& clip,
                  bool& aMoved, bool& bMoved)
{
    aMoved = bMoved = false;
    for (int guard = 0; guard < 8; ++guard) {
        const unsigned ca = outcode(ax, ay, clip), cb = outcode(bx, by, clip);
        if ((ca | cb) == 0)
            return true;
        if (ca & cb)
            return false;
        const bool moveA = ca != 0;
        double& px = moveA ? ax : bx;
        double& py = moveA ? ay : by;
        const double qx = moveA ? bx : ax, qy = moveA ? by : ay;
        const unsigned c = moveA ? ca : cb;
        if (c & (kTop | kBottom)) {
            const double edge = (c & kTop) ? clip.ymax : clip.ymin;
            const double f = (edge - qy) / (py - qy);
            px = qx + f * (px - qx);
            py = edge;
        } else {
            const double edge = (c & kRight) ? clip.xmax : clip.xmin;
            const double f = (edge - qx) / (px - qx);
            py = qy + f * (py - qy);
            px = edge;
        }
        (moveA ? aMoved : bMoved) = true;
    }
    return outcode(ax, ay, clip) == 0 && outcode(bx, by, clip) == 0;
}

PlotRect widened_view(const ViewTransform& t, double marginPixels)
{
    PlotRect v = t.view();
    double mx = marginPixels * t.plotPerPixelX();
    double my = marginPixels * t.plotPerPixelY();
    return {v.xmin - mx, v.xmax + mx, v.ymin - my, v.ymax + my};
}

PixelPoint to_pixel(const ViewTransform& t, double x, double y)
{
    return {static_cast<int>(std::lround(t.toPixelX(x))),
            static_cast<int>(std::lround(t.toPixelY(y)))};
}

void push_unique(Polyline& line, PixelPoint p)
{
    if (line.empty() || !(line.back() == p))
        line.push_back(p);
}

} // namespace

void build_polylines(const double* xs, const double* ys, std::size_t count,
                     const ViewTransform& transform, double marginPixels,
                     std::vector<Polyline>& out)
{
    const PlotRect clip = widened_view(transform, marginPixels);
    Polyline current;
    bool open = false; // `current` ends at the start of the next segment
    auto flush = [&]() {
        if (!current.empty())
            out.push_back(std::move(current));
        current.clear();
        open = false;
    };
    for (std::size_t i = 0; i < count; ++i) {
        double ax = xs[i], ay = ys[i];
        if (!finite_point(ax, ay)) {
            flush();
            continue;
        }
        ax = clamp_coord(ax);
        ay = clamp_coord(ay);
        bool prevFinite = i > 0 && finite_point(xs[i - 1], ys[i - 1]);
        bool nextFinite = i + 1 < count && finite_point(xs[i + 1], ys[i + 1]);
        if (!prevFinite && !nextFinite) {
            // Lone point: no segment to draw, keep it as a dot.
            if (clip.contains(ax, ay))
                out.push_back(Polyline{to_pixel(transform, ax, ay)});
            continue;
        }
        if (!nextFinite)
            continue; // the run ends here; flushed at the next point
        double bx = clamp_coord(xs[i + 1]), by = clamp_coord(ys[i + 1]);
        bool entered, left;
        if (!clip_segment(ax, ay, bx, by, clip, entered, left)) {
            flush();
            continue;
        }
        if (entered || !open)
            flush();
        push_unique(current, to_pixel(transform, ax, ay));
        push_unique(current, to_pixel(transform, bx, by));
        open = !left;
        if (!open)
            flush();
    }
    flush();
}

void visible_points(const double* xs, const double* ys, std::size_t count,
                    const ViewTransform& transform, double marginPixels,
                    std::vector<VisiblePoint>& out)
{
    const PlotRect clip = widened_view(transform, marginPixels);
    for (std::size_t i = 0; i < count; ++i) {
        if (!finite_point(xs[i], ys[i]))
            continue;
        double x = clamp_coord(xs[i]), y = clamp_coord(ys[i]);
        if (clip.contains(x, y))
            out.push_back({i, to_pixel(transform, x, y)});
    }
}

} // namespace norva::chart
