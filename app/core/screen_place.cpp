#include "app/core/screen_place.h"

#include <algorithm>

namespace palvex {
namespace app {

namespace {

// The start of a span of `length` wanted at `at`, moved into [lo, lo + room).
int moved_into(int at, int length, int lo, int room)
{
    const int last = lo + room - length; // the latest start that still fits
    return std::max(std::min(at, last), lo);
}

} // namespace

ScreenRect place_on(const ScreenRect& window, const ScreenRect& area)
{
    ScreenRect r = window;
    r.x = moved_into(window.x, window.width, area.x, area.width);
    r.y = moved_into(window.y, window.height, area.y, area.height);
    return r;
}

} // namespace app
} // namespace palvex
