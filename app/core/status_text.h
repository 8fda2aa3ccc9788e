#pragma once

// Status-line texts for the chart's notifications.

#include <string>

namespace palvex {
namespace app {

// Where the chart's cursor stands, when it is on a point.
struct CursorPoint {
    int curveIndex = -1;
    int dataIndex = -1;
    double x = 0;
    double y = 0;
};

// "Mouse (x y) Active index n, ", followed directly by
// "Cursor curve c, data index d, point (x y)" when the cursor is on a point.
std::string mouse_motion_text(double x, double y, int activeIndex, const CursorPoint* cursor);

// "View Changing x y" and "View Changed x y".
std::string view_changing_text(double x, double y);
std::string view_changed_text(double x, double y);

} // namespace app
} // namespace palvex
