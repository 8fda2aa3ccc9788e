#pragma once

// Where a window goes so that the user sees all of it: its wanted place,
// moved onto the display's work area when it would stand partly off it.

namespace palvex {
namespace app {

// A rectangle in screen pixels: top-left corner, width, height.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window's rectangle moved left and up (or right and down) as little
// as needed to lie inside `area`. A window wider or taller than the area
// starts at the area's left or top edge, so that its title and first
// controls stay reachable. The size never changes.
ScreenRect place_on(const ScreenRect& window, const ScreenRect& area);

} // namespace app
} // namespace palvex
