/*
 * Checks place_on, which moves a window rectangle onto a display area by as little as needed and
 * keeps its size. Each case gives a window, an area and the expected top-left corner, and the loop
 * compares all four fields.
 */
#include "app/core/screen_place.h"

#include <gtest/gtest.h>

namespace {

using palvex::app::ScreenRect;

TEST(ScreenPlace, AWindowMovesOntoTheAreaAsLittleAsNeeded)
{
    struct Case {
        const char* what;
        ScreenRect window, area;
        int x, y;
    };
    const ScreenRect laptop{0, 0, 1366, 768};
    // For "too far right", 550 + 1020 = 1570 is 204 past 1366, so x becomes 346. A window wider
    // than the area goes to the area's left edge instead.
    const Case cases[] = {
        {"fits where it is", {550, 50, 572, 671}, laptop, 550, 50},
        {"fits exactly", {550, 50, 816, 718}, laptop, 550, 50},
        {"too far right: moves left", {550, 50, 1020, 592}, laptop, 346, 50},
        {"too low: moves up", {550, 50, 572, 740}, laptop, 550, 28},
        {"a panel at the top: moves down", {550, 50, 572, 600}, {0, 64, 1366, 704}, 550, 64},
        {"left of a second display", {550, 50, 400, 450}, {1366, 0, 1920, 1080}, 1366, 50},
        {"wider than the area: its left edge", {550, 50, 1400, 600}, laptop, 0, 50},
        {"taller than the area: its top edge", {550, 50, 572, 800}, {0, 30, 1366, 738}, 550, 30},
    };
    for (const Case& c : cases) {
        const ScreenRect r = palvex::app::place_on(c.window, c.area);
        EXPECT_EQ(r.x, c.x) << c.what;
        EXPECT_EQ(r.y, c.y) << c.what;
        EXPECT_EQ(r.width, c.window.width) << c.what;
        EXPECT_EQ(r.height, c.window.height) << c.what;
    }
}

} // namespace
