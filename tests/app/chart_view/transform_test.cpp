// Conversions between plot coordinates and pixels.
#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "app/chart/view/view_transform.h"

namespace {

using norva::chart::PixelRect;
using norva::chart::PlotRect;
using norva::chart::ViewTransform;

TEST(Transform, MapsTheViewOntoTheAreaWithYUpwards)
{
    // PlotRect is {xmin, xmax, ymin, ymax} and PixelRect is {x, y, width, height}. x 0..10 spans
    // 200 pixels from 20, which is 20 pixels a unit; y 50..-50 spans 100 rows downward from row
    // 10, one row a unit.
    ViewTransform t(PlotRect{0, 10, -50, 50}, PixelRect{20, 10, 200, 100});
    EXPECT_DOUBLE_EQ(t.toPixelX(0), 20);
    EXPECT_DOUBLE_EQ(t.toPixelX(10), 220);
    EXPECT_DOUBLE_EQ(t.toPixelY(50), 10);   // top
    EXPECT_DOUBLE_EQ(t.toPixelY(-50), 110); // bottom
    // y = 0 is halfway down: 10 + 100 * (50 - 0) / 100 = 60.
    EXPECT_DOUBLE_EQ(t.toPixelY(0), 60);
    // The inverse: pixel 120 is 100 pixels right of 20, which is 5 units; row 35 is 25 rows below
    // the top, so y = 50 - 25 = 25.
    EXPECT_DOUBLE_EQ(t.toPlotX(120), 5);
    EXPECT_DOUBLE_EQ(t.toPlotY(35), 25);
}

// One parametrised case: a plot view and the pixel area it is drawn on.
struct RoundTripCase {
    PlotRect view;
    PixelRect area;
};

// Names a failing case by its view.
void PrintTo(const RoundTripCase& c, std::ostream* out)
{
    *out << "view [" << c.view.xmin << ", " << c.view.xmax << "] x [" << c.view.ymin << ", "
         << c.view.ymax << "]";
}

class TransformRoundTrip : public ::testing::TestWithParam<RoundTripCase> { };

TEST_P(TransformRoundTrip, PixelToPlotAndBack)
{
    const RoundTripCase& c = GetParam();
    ViewTransform t(c.view, c.area);
    // A thousandth of a pixel: far below what drawing rounds to, far above
    // the doubles' resolution of a narrow view far from zero.
    for (double u : {0.0, 0.001, 0.25, 0.5, 0.999, 1.0}) {
        for (double v : {0.0, 0.003, 0.6, 1.0}) {
            // u and v are fractions of the area, 0 and 1 being its edges, so both edges and inner
            // points are checked.
            double px = c.area.x + u * c.area.width, py = c.area.y + v * c.area.height;
            double x = t.toPlotX(px), y = t.toPlotY(py);
            EXPECT_NEAR(t.toPixelX(x), px, 1e-3) << px;
            EXPECT_NEAR(t.toPixelY(y), py, 1e-3) << py;
        }
    }
    // And plot to pixel and back, for points of the view.
    for (double u : {0.0, 0.1, 0.5, 1.0}) {
        double x = c.view.xmin + u * c.view.width();
        double y = c.view.ymin + u * c.view.height();
        // The plot-side tolerance is 1e-9 of the view's size, so it scales from the 1e-4-wide view
        // to the 2e300-wide one.
        EXPECT_NEAR(t.toPlotX(t.toPixelX(x)), x, c.view.width() * 1e-9);
        EXPECT_NEAR(t.toPlotY(t.toPixelY(y)), y, c.view.height() * 1e-9);
    }
}

// A unit view; an odd-sized area away from the origin; a view 1e-4 wide at x = 1e6; and one near
// the range of double whose width, 2e300, is still finite.
INSTANTIATE_TEST_SUITE_P(
    Views, TransformRoundTrip,
    ::testing::Values(RoundTripCase{{0, 1, 0, 1}, {0, 0, 100, 100}},
                      RoundTripCase{{-3, 140, 95, 210}, {57, 12, 523, 311}},
                      RoundTripCase{{1e6, 1e6 + 1e-4, -2e-3, -1e-3}, {10, 10, 400, 300}},
                      RoundTripCase{{-1e300, 1e300, -1e299, 1e299}, {0, 0, 640, 480}}));

TEST(Transform, HugeAndFarValuesGivePixelsWithinTheLimit)
{
    const double inf = std::numeric_limits<double>::infinity();
    // At 5e12 pixels a unit, 1e300 would give about 5e312 pixels, past the double range, so the
    // conversion has to clamp to kPixelLimit and not return infinity.
    ViewTransform tiny(PlotRect{0, 1e-10, 0, 1e-10}, PixelRect{0, 0, 500, 500});
    for (double v : {1e300, -1e300, 1e308, inf, -inf}) {
        double px = tiny.toPixelX(v), py = tiny.toPixelY(v);
        EXPECT_TRUE(std::isfinite(px));
        EXPECT_LE(std::abs(px), norva::chart::kPixelLimit);
        EXPECT_LE(std::abs(py), norva::chart::kPixelLimit);
    }
    EXPECT_EQ(tiny.toPixelX(1e300), norva::chart::kPixelLimit);
    // y counts downward, so a huge y clamps to the negative limit.
    EXPECT_EQ(tiny.toPixelY(1e300), -norva::chart::kPixelLimit); // far above the top
}

TEST(Transform, AnInvalidViewOrEmptyAreaStillConvertsFinitely)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN xmin, a zero-height view and a zero-size area together; conversions still give finite
    // numbers, and area() reports a positive width in place of the zero given.
    ViewTransform t(PlotRect{nan, 1, 5, 5}, PixelRect{0, 0, 0, 0});
    EXPECT_TRUE(std::isfinite(t.toPixelX(0.5)));
    EXPECT_TRUE(std::isfinite(t.toPlotY(3)));
    EXPECT_GT(t.area().width, 0);
}

TEST(Transform, PixelCornersGiveANormalisedPlotRect)
{
    ViewTransform t(PlotRect{0, 10, 0, 100}, PixelRect{0, 0, 100, 100});
    // The corners come in any order: x pixels 80 and 20 give 8 and 2, and rows 10 and 90 give y 90
    // and 10. The result is sorted into min and max.
    PlotRect r = t.plotRectFromPixels(80, 10, 20, 90);
    EXPECT_DOUBLE_EQ(r.xmin, 2);
    EXPECT_DOUBLE_EQ(r.xmax, 8);
    EXPECT_DOUBLE_EQ(r.ymin, 10);
    EXPECT_DOUBLE_EQ(r.ymax, 90);
}

} // namespace
