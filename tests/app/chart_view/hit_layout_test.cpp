// Which point or line lies under a pixel, and where the chart's parts go.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "app/chart/view/hit_test.h"
#include "app/chart/view/layout.h"

namespace {

using norva::chart::PixelRect;
using norva::chart::PlotRect;
using norva::chart::ViewTransform;

const double nan = std::numeric_limits<double>::quiet_NaN();
// One plot unit is ten pixels; pixel y = 100 - 10 y.
const ViewTransform kT(PlotRect{0, 10, 0, 10}, PixelRect{0, 0, 100, 100});

TEST(HitTest, FindsTheNearestFinitePointWithinTheRadius)
{
    std::vector<double> xs{1, 2, 3, 4}, ys{1, nan, 3.2, 3};
    auto hit = norva::chart::nearest_point(xs.data(), ys.data(), 4, kT, 31, 70, 5);
    EXPECT_EQ(hit.index, 3 - 1); // (3, 3.2) at pixel (30, 68)
    EXPECT_NEAR(hit.distance, std::hypot(1, 2), 1e-9);

    EXPECT_EQ(norva::chart::nearest_point(xs.data(), ys.data(), 4, kT, 20, 80, 5).index, -1)
        << "the NaN point is never hit";
    EXPECT_EQ(norva::chart::nearest_point(xs.data(), ys.data(), 4, kT, 60, 50, 5).index, -1);
}

TEST(HitTest, MeasuresTheDistanceToTheDrawnLine)
{
    std::vector<double> xs{0, 10, 11, 12}, ys{0, 10, nan, 5};
    // Pixel (50, 40) is 10 / sqrt(2) from the diagonal through (50, 50).
    EXPECT_NEAR(norva::chart::distance_to_line(xs.data(), ys.data(), 4, kT, 50, 40),
                10 / std::sqrt(2.0), 1e-9);
    // A lone value between gaps is drawn as a dot, and can be hit.
    std::vector<double> lone{nan, 5, nan};
    EXPECT_NEAR(norva::chart::distance_to_line(xs.data(), lone.data(), 3, kT, 100, 46), 4, 1e-9);
    std::vector<double> none{nan, nan, nan};
    EXPECT_TRUE(std::isinf(norva::chart::distance_to_line(xs.data(), none.data(), 3, kT, 0, 0)));
}

TEST(Layout, PartsFollowTheirSwitchesAndTheAreaKeepsAPixel)
{
    norva::chart::LayoutInput in;
    in.width = 600;
    in.height = 400;
    in.titleHeight = 20;
    in.labelHeight = 15;
    in.xTickHeight = 15;
    in.yTickWidth = 40;
    in.hScrollHeight = 12;
    in.vScrollWidth = 12;

    auto plain = norva::chart::compute_layout(in);
    EXPECT_GE(plain.area.x, 40 + norva::chart::kTickLength); // room for the y labels
    EXPECT_LE(plain.area.right(), 600 - 12);
    EXPECT_LE(plain.xAxis.bottom(), 400 - 12);
    EXPECT_EQ(plain.xAxis.y, plain.area.bottom());
    EXPECT_EQ(plain.hScroll.y, 400 - 12);
    EXPECT_EQ(plain.vScroll.x, 600 - 12);

    in.showTitle = in.showXLabel = in.showYLabel = true;
    auto full = norva::chart::compute_layout(in);
    EXPECT_GE(full.area.y, full.title.bottom());
    EXPECT_GE(full.xLabel.y, full.xAxis.bottom());
    EXPECT_GE(full.area.x, plain.area.x + in.labelHeight);
    EXPECT_LT(full.area.height, plain.area.height);

    in.width = 5;
    in.height = 5;
    auto tiny = norva::chart::compute_layout(in);
    EXPECT_GE(tiny.area.width, 1);
    EXPECT_GE(tiny.area.height, 1);
}

} // namespace
