// Pixel polylines of a curve: breaks at non-finite values, clipping of far
// and huge values, merging of points on one pixel.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "app/chart/view/polyline.h"

namespace {

using norva::chart::PixelPoint;
using norva::chart::PixelRect;
using norva::chart::PlotRect;
using norva::chart::Polyline;
using norva::chart::ViewTransform;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// View [0, 10] x [0, 10] on a 100 x 100 pixel area at the origin: one plot
// unit is ten pixels, pixel y = 100 - 10 y.
const ViewTransform kT(PlotRect{0, 10, 0, 10}, PixelRect{0, 0, 100, 100});

std::vector<Polyline> lines_of(const std::vector<double>& ys, double margin = 0)
{
    std::vector<double> xs;
    for (std::size_t i = 0; i < ys.size(); ++i)
        xs.push_back(static_cast<double>(i));
    std::vector<Polyline> out;
    norva::chart::build_polylines(xs.data(), ys.data(), ys.size(), kT, margin, out);
    return out;
}

std::vector<std::size_t> sizes(const std::vector<Polyline>& lines)
{
    std::vector<std::size_t> out;
    for (const Polyline& l : lines)
        out.push_back(l.size());
    return out;
}

TEST(Polyline, AContinuousCurveIsOnePolyline)
{
    auto lines = lines_of({1, 2, 3, 2});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Polyline{{0, 90}, {10, 80}, {20, 70}, {30, 80}}));
}

TEST(Polyline, NonFiniteValuesBreakTheLine)
{
    // Runs: 0-1, 3-4, then the lone point 6, then 8-9.
    auto lines = lines_of({1, 2, nan, 3, 4, inf, 5, -inf, 6, 7});
    EXPECT_EQ(sizes(lines), (std::vector<std::size_t>{2, 2, 1, 2}));
    EXPECT_EQ(lines[1].front(), (PixelPoint{30, 70}));
    EXPECT_EQ(lines[2][0], (PixelPoint{60, 50})); // the lone point stays as a dot
    EXPECT_EQ(lines[3].back(), (PixelPoint{90, 30}));
}

TEST(Polyline, NothingFiniteDrawsNothing)
{
    EXPECT_TRUE(lines_of({nan, inf, -inf, nan}).empty());
    EXPECT_TRUE(lines_of({}).empty());
}

TEST(Polyline, AHugeValueIsClippedWithoutBendingTheVisibleSegment)
{
    // From (1, 5) up to (2, 1e250): the visible piece rises steeply from
    // (1, 5) and leaves through the top edge at x = 1 + 5 / (1e250 - 5).
    auto lines = lines_of({nan, 5, 1e250, 5});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (Polyline{{10, 50}, {10, 0}}));
    // ... and comes back down to (3, 5) from the top edge at x = 3 - tiny.
    EXPECT_EQ(lines[1], (Polyline{{30, 0}, {30, 50}}));
}

TEST(Polyline, ASegmentCrossingTheViewIsClippedToIt)
{
    // From (-10, 5) to (20, 5): one horizontal line across the area.
    std::vector<double> xs{-10, 20}, ys{5, 5};
    std::vector<Polyline> out;
    norva::chart::build_polylines(xs.data(), ys.data(), 2, kT, 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (Polyline{{0, 50}, {100, 50}}));

    // With a margin, the clip widens by that many pixels.
    out.clear();
    norva::chart::build_polylines(xs.data(), ys.data(), 2, kT, 3, out);
    EXPECT_EQ(out[0], (Polyline{{-3, 50}, {103, 50}}));
}

TEST(Polyline, SegmentsOutsideTheViewAreDropped)
{
    // Above the view, then back inside: the outside part draws nothing.
    auto lines = lines_of({20, 30, 20, 5, 5});
    ASSERT_EQ(lines.size(), 1u);
    // Enters through the top between x = 2 and 3 (y = 10 at x = 2 + 10/15).
    EXPECT_EQ(lines[0].front().y, 0);
    EXPECT_EQ(lines[0].back(), (PixelPoint{40, 50}));
}

TEST(Polyline, PointsOnOnePixelAreMerged)
{
    std::vector<double> xs, ys;
    for (int i = 0; i <= 1000; ++i) {
        xs.push_back(i * 0.001); // 1000 points over one pixel column... and a bit
        ys.push_back(5);
    }
    std::vector<Polyline> out;
    norva::chart::build_polylines(xs.data(), ys.data(), xs.size(), kT, 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_LE(out[0].size(), 11u);
    EXPECT_EQ(out[0].front(), (PixelPoint{0, 50}));
    EXPECT_EQ(out[0].back(), (PixelPoint{10, 50}));
}

TEST(Polyline, VisiblePointsAreTheFiniteOnesInsideTheView)
{
    std::vector<double> xs{1, 2, 3, 4, 50, nan};
    std::vector<double> ys{1, nan, inf, 4, 5, 6};
    std::vector<norva::chart::VisiblePoint> out;
    norva::chart::visible_points(xs.data(), ys.data(), xs.size(), kT, 0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].index, 0u);
    EXPECT_EQ(out[1].index, 3u);
    EXPECT_EQ(out[1].pixel, (PixelPoint{40, 60}));
}

} // namespace
