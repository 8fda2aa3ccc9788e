// Where the chart's key goes: its grid of entries, which pieces of curve a
// box would hide, and the candidate that hides the fewest, the pieces it
// keeps clear of counting first.
#include <gtest/gtest.h>

#include "app/chart/view/key_place.h"

namespace {

using norva::chart::KeyGrid;
using norva::chart::KeyPlacer;
using norva::chart::PixelPoint;
using norva::chart::PixelRect;
using norva::chart::Polyline;

TEST(KeyGrid, EntriesFillTheColumnsAndALastRowCountsTheRest)
{
    struct Case {
        int curves, columns, maxRows;
        int rows, shown;
        bool more;
    };
    const Case cases[] = {
        {11, 1, 12, 11, 11, false}, // one column, room enough
        {11, 2, 12, 6, 11, false},  // two columns: 6 + 5
        {11, 3, 12, 4, 11, false},
        {11, 1, 8, 7, 7, true},     // 7 entries and "... 4 more" fill the 8 rows
        {11, 2, 4, 3, 6, true},     // 3 rows of two, and the row that counts 5 more
        {50, 1, 100, 39, 39, true}, // at most 40 rows, the last counting the rest
        {1, 1, 0, 1, 1, false},     // an area without room still lists one
        {3, 1, 1, 1, 1, true},      // one row: the entry, and the count below it
        {0, 1, 10, 0, 0, false},
    };
    for (const Case& c : cases) {
        const KeyGrid g = norva::chart::key_grid(c.curves, c.columns, c.maxRows);
        EXPECT_EQ(g.rows, c.rows) << c.curves << " in " << c.columns << " x " << c.maxRows;
        EXPECT_EQ(g.shown, c.shown) << c.curves << " in " << c.columns << " x " << c.maxRows;
        EXPECT_EQ(g.more, c.more) << c.curves << " in " << c.columns << " x " << c.maxRows;
    }
}

TEST(KeyPlace, SegmentsTouchingARectangle)
{
    const PixelRect r{10, 10, 10, 10}; // pixels 10 to 19 both ways
    struct Case {
        PixelPoint a, b;
        bool touches;
    };
    const Case cases[] = {
        {{12, 12}, {15, 15}, true},  // inside
        {{0, 15}, {30, 15}, true},   // straight through
        {{0, 0}, {30, 30}, true},    // through the corners
        {{0, 29}, {29, 0}, true},    // the other diagonal crosses the middle
        {{0, 19}, {19, 0}, false},   // passes the top left corner outside
        {{0, 0}, {30, 0}, false},    // above
        {{0, 0}, {9, 30}, false},    // left of it, steep
        {{21, 0}, {40, 20}, false},  // right of it
        {{0, 5}, {15, 5}, false},    // ends above it
        {{19, 19}, {19, 19}, true},  // a lone point on the last pixel
        {{20, 20}, {20, 20}, false}, // one past it
        {{0, 25}, {25, 0}, true},    // cuts off the top left corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(norva::chart::segment_touches(c.a, c.b, r), c.touches)
            << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ")";
    EXPECT_FALSE(norva::chart::segment_touches({0, 0}, {5, 5}, PixelRect{0, 0, 0, 0}));
}

// A 200 x 100 area at (0, 0); the key is 50 x 40, so the corner boxes are
// x 144..193 or 6..55 and y 6..45 or 54..93.
const PixelRect kArea{0, 0, 200, 100};

TEST(KeyPlace, TheCornerTheCurvesLeaveFreeWins)
{
    struct Case {
        const char* what;
        Polyline line;
        PixelRect expected;
    };
    const PixelRect topRight{144, 6, 50, 40}, topLeft{6, 6, 50, 40}, bottomRight{144, 54, 50, 40},
        bottomLeft{6, 54, 50, 40};
    const Case cases[] = {
        {"nothing drawn: top right", {}, topRight},
        {"a rising line leaves the top left", {{0, 99}, {199, 0}}, topLeft},
        {"a falling line leaves the top right", {{0, 0}, {199, 99}}, topRight},
        {"high values leave the bottom right", {{0, 10}, {199, 10}}, bottomRight},
        {"a peak on the right, low on the left",
         {{0, 90}, {100, 90}, {180, 10}, {199, 90}},
         topLeft},
        {"high, then a drop on the right", {{0, 10}, {150, 10}, {150, 99}}, bottomLeft},
    };
    for (const Case& c : cases) {
        KeyPlacer placer(kArea, {{50, 40}});
        placer.addLine(c.line);
        const PixelRect best = placer.best();
        EXPECT_EQ(best.x, c.expected.x) << c.what;
        EXPECT_EQ(best.y, c.expected.y) << c.what;
        EXPECT_EQ(placer.bestSize(), 0u);
    }
}

TEST(KeyPlace, ASecondShapeWinsOnlyWhenItHidesLess)
{
    // A tall key of one column (40 x 88) or a flat one of two (80 x 30).
    const std::vector<KeyPlacer::Size> shapes{{40, 88}, {80, 30}};
    // Low values everywhere: the flat key at the top hides nothing, the tall
    // one hides the line wherever it stands.
    KeyPlacer low(kArea, shapes);
    low.addLine({{0, 80}, {199, 80}});
    EXPECT_EQ(low.bestSize(), 1u);
    EXPECT_EQ(low.best().y, 6);
    EXPECT_EQ(low.counts()[0], 1); // one segment under the tall key at top right

    // Nothing drawn: the first shape at its first corner.
    KeyPlacer empty(kArea, shapes);
    EXPECT_EQ(empty.bestSize(), 0u);
    EXPECT_EQ(empty.best().x, 200 - 6 - 40);

    // Symbols count one each; a one-point line counts as a symbol.
    KeyPlacer points(kArea, {{50, 40}});
    points.addPoint({150, 10}); // top right
    points.addLine({{10, 10}}); // top left
    points.addPoint({150, 60}); // bottom right
    points.addPoint({151, 61});
    EXPECT_EQ(points.counts(), (std::vector<long>{1, 1, 2, 0}));
    EXPECT_EQ(points.best().x, 6);
    EXPECT_EQ(points.best().y, 54);
}

// The kept pieces (forecasts) count first: the key hides none of them
// where it can, and the fewest where it cannot, whatever the rest costs;
// among equals the rest decides.
TEST(KeyPlace, KeptPiecesCountBeforeTheRest)
{
    const PixelRect topRight{144, 6, 50, 40}, topLeft{6, 6, 50, 40}, bottomRight{144, 54, 50, 40},
        bottomLeft{6, 54, 50, 40};
    const Polyline highAcross{{0, 10}, {199, 10}};   // both top corners
    const Polyline lowAcross{{0, 90}, {199, 90}};    // both bottom corners
    const Polyline leftColumn{{20, 0}, {20, 99}};    // both left corners
    const Polyline rightColumn{{160, 0}, {160, 99}}; // both right corners
    struct Case {
        const char* what;
        std::vector<Polyline> rest, kept;
        PixelRect expected;
    };
    const Case cases[] = {
        {"the one corner the rest leaves free holds a forecast: the next in tie order",
         {lowAcross, rightColumn},
         {{{10, 15}, {30, 30}}},
         topRight},
        {"forecasts everywhere but in the crowded top right",
         {highAcross, rightColumn, {{150, 20}, {190, 40}}},
         {lowAcross, leftColumn},
         topRight},
        {"the fewest forecasts, though the most of the rest",
         {leftColumn, {{30, 20}, {40, 30}}},
         {highAcross, rightColumn, lowAcross, {{10, 70}, {30, 80}}},
         topLeft},
        {"forecasts on top and at the bottom right: the bottom left, crowded as it is",
         {leftColumn, lowAcross},
         {highAcross, {{150, 60}, {190, 80}}},
         bottomLeft},
        {"no forecast anywhere near: the rest decides",
         {highAcross, leftColumn},
         {{{100, 50}, {105, 52}}},
         bottomRight},
    };
    for (const Case& c : cases) {
        KeyPlacer placer(kArea, {{50, 40}});
        for (const Polyline& line : c.rest)
            placer.addLine(line);
        for (const Polyline& line : c.kept)
            placer.addLine(line, true);
        const PixelRect best = placer.best();
        EXPECT_EQ(best.x, c.expected.x) << c.what;
        EXPECT_EQ(best.y, c.expected.y) << c.what;
    }
}

// A kept piece counts against a box it passes within kKeyClearance pixels
// of, since the key's frame would touch the point's mark; the rest only
// against a box it touches.
TEST(KeyPlace, KeptPiecesCountAlsoJustOutsideABox)
{
    static_assert(norva::chart::kKeyClearance == 2);
    // The top left box covers x and y 6 to 55 and 6 to 45.
    struct Case {
        PixelPoint p;
        bool kept;
        long counted; // against the top left box
    };
    const Case cases[] = {
        {{57, 20}, true, 1}, {{58, 20}, true, 0},  {{20, 4}, true, 1},
        {{20, 3}, true, 0},  {{56, 20}, false, 0}, {{55, 20}, false, 1},
    };
    for (const Case& c : cases) {
        KeyPlacer placer(kArea, {{50, 40}});
        placer.addPoint(c.p, c.kept);
        const std::vector<long>& counts = c.kept ? placer.keptCounts() : placer.counts();
        EXPECT_EQ(counts[1], c.counted) << c.p.x << "," << c.p.y << (c.kept ? " kept" : "");
        KeyPlacer lines(kArea, {{50, 40}});
        lines.addLine({c.p, c.p}, c.kept);
        const std::vector<long>& lineCounts = c.kept ? lines.keptCounts() : lines.counts();
        EXPECT_EQ(lineCounts[1], c.counted) << c.p.x << "," << c.p.y << " as a segment";
    }
}

} // namespace
