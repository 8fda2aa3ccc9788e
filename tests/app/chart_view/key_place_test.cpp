// Where the chart's key goes: its grid of entries, which pieces of curve a
// box would hide, and the candidate that hides the fewest.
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

} // namespace
