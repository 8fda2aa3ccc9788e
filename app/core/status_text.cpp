/*
 * Turns the chart's mouse and view notifications into status-line texts; every coordinate goes
 * through g_text, so the mouse text and the two view texts format their numbers the same way.
 */
#include "app/core/status_text.h"

#include "app/core/number_text.h"

namespace palvex {
namespace app {

std::string mouse_motion_text(double x, double y, int activeIndex, const CursorPoint* cursor)
{
    std::string text = "Mouse (" + g_text(x) + " " + g_text(y) + ") Active index "
        + std::to_string(activeIndex) + ", ";
    // Without a cursor point the text stops after its trailing ", ".
    if (cursor)
        text += "Cursor curve " + std::to_string(cursor->curveIndex) + ", data index "
            + std::to_string(cursor->dataIndex) + ", point (" + g_text(cursor->x) + " "
            + g_text(cursor->y) + ")";
    return text;
}

std::string view_changing_text(double x, double y)
{
    return "View Changing " + g_text(x) + " " + g_text(y);
}

std::string view_changed_text(double x, double y)
{
    return "View Changed " + g_text(x) + " " + g_text(y);
}

} // namespace app
} // namespace palvex
