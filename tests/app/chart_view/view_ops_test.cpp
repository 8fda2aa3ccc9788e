// Zooming, panning and the scroll bars' mapping.
#include <cmath>

#include <gtest/gtest.h>

#include "app/chart/view/scroll_mapping.h"
#include "app/chart/view/view_ops.h"

namespace {

using norva::chart::PlotRect;

TEST(Zoom, KeepsTheGivenPointInPlaceAndScalesTheSize)
{
    PlotRect v{0, 10, 0, 100};
    PlotRect z;
    // zoom_view(view, x factor, y factor, x, y, out): factor 2 halves the width (10 to 5) and
    // factor 0.5 doubles the height (100 to 200).
    ASSERT_TRUE(norva::chart::zoom_view(v, 2, 0.5, 2, 50, z));
    EXPECT_DOUBLE_EQ(z.width(), 5);
    EXPECT_DOUBLE_EQ(z.height(), 200);
    // (2, 50) keeps its relative place: a fifth from the left, half way up.
    EXPECT_DOUBLE_EQ((2 - z.xmin) / z.width(), 0.2);
    EXPECT_DOUBLE_EQ((50 - z.ymin) / z.height(), 0.5);
}

TEST(Zoom, RefusesToGoBelowTheSmallestWidthOrOnBadFactors)
{
    // A view 2e-6 wide at 1e6: zooming in by 4 would give 5e-7 and is refused, while 1.5 (about
    // 1.33e-6) is accepted, so the smallest width lies between these.
    PlotRect v{1e6, 1e6 + 2e-6, 0, 1};
    PlotRect z{1, 2, 3, 4};
    EXPECT_FALSE(norva::chart::zoom_view(v, 4, 1, v.centreX(), 0.5, z));
    EXPECT_FALSE(norva::chart::zoom_view(v, 0, 1, v.centreX(), 0.5, z));
    EXPECT_FALSE(norva::chart::zoom_view(v, NAN, 1, v.centreX(), 0.5, z));
    // A refused zoom, whether for the width or for a zero or NaN factor, writes nothing to the
    // output.
    EXPECT_EQ(z, (PlotRect{1, 2, 3, 4})); // untouched
    EXPECT_TRUE(norva::chart::zoom_view(v, 1.5, 1, v.centreX(), 0.5, z));
}

TEST(Zoom, ZoomingOutStopsAtTheCoordinateLimits)
{
    // Ten zoom-outs by 0.1 would take the width 2e299 to 2e309, past the double range; each call
    // still succeeds, but the view stays inside ±kCoordLimit.
    PlotRect v{-1e299, 1e299, 0, 1};
    PlotRect z;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(norva::chart::zoom_view(v, 0.1, 0.1, 0, 0.5, z));
        v = z;
    }
    EXPECT_TRUE(v.isValid());
    EXPECT_GE(v.xmin, -norva::chart::kCoordLimit);
    EXPECT_LE(v.xmax, norva::chart::kCoordLimit);
    EXPECT_TRUE(norva::chart::is_allowed_view(v));
}

TEST(Pan, MovesByTheGivenAmountAndStopsAtTheLimits)
{
    // pan_view moves both ends of each axis by the given amounts.
    PlotRect p = norva::chart::pan_view(PlotRect{0, 10, 0, 100}, 2.5, -50);
    EXPECT_EQ(p, (PlotRect{2.5, 12.5, -50, 50}));

    // Panning by 1e301 would go past the limit; the view stops with xmax at kCoordLimit and keeps
    // its width.
    PlotRect far = norva::chart::pan_view(PlotRect{0, 1e299, 0, 1}, 1e301, 0);
    EXPECT_EQ(far.xmax, norva::chart::kCoordLimit);
    EXPECT_DOUBLE_EQ(far.width(), 1e299);
}

TEST(LimitView, MakesAnyFiniteRectangleShowable)
{
    // A degenerate rectangle, a reversed one, and one both huge in x and subnormal in y;
    // limit_view turns each into an allowed view.
    for (PlotRect r :
         {PlotRect{5, 5, 1, 1}, PlotRect{3, 1, 9, -9}, PlotRect{-1e308, 1e308, 0, 1e-320}}) {
        PlotRect l = norva::chart::limit_view(r);
        EXPECT_TRUE(norva::chart::is_allowed_view(l)) << r.xmin << " " << r.xmax;
    }
}

TEST(ScrollMapping, ThumbCoversTheViewAndMapsBack)
{
    using norva::chart::scroll_state;
    using norva::chart::view_low_from_scroll;
    // scroll_state(extent low, extent high, view low, view high, range, vertical): the view 25..50
    // is a quarter of 0..100, so on a 1000-unit bar the thumb is 250 and starts at 250.
    // view_low_from_scroll takes the view's width (25) and maps the position back.
    auto s = scroll_state(0, 100, 25, 50, 1000, false);
    EXPECT_EQ(s.range, 1000);
    EXPECT_EQ(s.thumb, 250);
    EXPECT_EQ(s.position, 250);
    EXPECT_DOUBLE_EQ(view_low_from_scroll(0, 100, 25, s.position, 1000, false), 25);

    // A vertical bar starts at the top of the extent.
    auto v = scroll_state(0, 100, 60, 80, 1000, true);
    EXPECT_EQ(v.position, 200);
    EXPECT_EQ(v.thumb, 200);
    EXPECT_DOUBLE_EQ(view_low_from_scroll(0, 100, 20, v.position, 1000, true), 60);
}

TEST(ScrollMapping, TheViewOfTheWholeExtentFillsTheBar)
{
    // A view of the whole extent gives position 0 and a thumb of the full range, and so does an
    // empty extent.
    auto s = norva::chart::scroll_state(-3, 7, -3, 7, 1000, false);
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(s.thumb, 1000);
    auto empty = norva::chart::scroll_state(1, 1, 1, 1, 1000, false);
    EXPECT_EQ(empty.thumb, 1000);
    // A 1-wide view of a 2e300 extent is a thumb that rounds to zero; the view starts at the
    // extent's middle, which is position 500.
    auto huge = norva::chart::scroll_state(-1e300, 1e300, 0, 1, 1000, false);
    EXPECT_EQ(huge.thumb, 1); // never smaller than one unit
    EXPECT_EQ(huge.position, 500);
}

} // namespace
