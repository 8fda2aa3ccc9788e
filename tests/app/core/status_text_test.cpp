/*
 * Pins the exact status-bar and about-box strings built by the text helpers. Numbers print in a
 * short general form with six significant digits, so 1e6 shows as 1e+06 and 1234567 as
 * 1.23457e+06. The cursor part appears only when a cursor point is given. The long about message
 * is checked at its head, its tail and one block in between.
 */
#include "app/core/about_text.h"
#include "app/core/status_text.h"

#include <gtest/gtest.h>

namespace {

using namespace palvex::app;

TEST(StatusText, MouseMotion)
{
    EXPECT_EQ(mouse_motion_text(1.5, -2, -1, nullptr), "Mouse (1.5 -2) Active index -1, ");
    // As the expected text shows, the fields give curve 0, data index 3 and point (3 129.5).
    const CursorPoint cursor{0, 3, 3, 129.5};
    EXPECT_EQ(mouse_motion_text(0.25, 1e6, 0, &cursor),
              "Mouse (0.25 1e+06) Active index 0, Cursor curve 0, data index 3, point (3 129.5)");
}

TEST(StatusText, ViewChanges)
{
    EXPECT_EQ(view_changing_text(1, 2.5), "View Changing 1 2.5");
    // 1234567 has more than six significant digits, so it switches to exponent form and is rounded
    // to 1.23457e+06.
    EXPECT_EQ(view_changed_text(-0.125, 1234567), "View Changed -0.125 1.23457e+06");
}

TEST(AboutText, CaptionAndMessage)
{
    EXPECT_STREQ(program_title, "Palvex ver.0.4");
    EXPECT_EQ(about_caption(), "About Palvex ver.0.4");
    const std::string m = about_message("wxWidgets 3.2.2", "Linux 6.1 x86_64");
    // "thePalvex" has no space; the check pins the text exactly as it is built.
    const std::string head = "Welcome to wxWidgets 3.2.2!\n\nThis is thePalvex ver.0.4\n running "
                             "under Linux 6.1 x86_64.\n\n"
                             " Plot controls:\n\nMove origin: Scrollbars, left-mouse drag on axis "
                             "labels, arrow keys,\n";
    EXPECT_EQ(m.substr(0, head.size()), head);
    const std::string tail = "Unselect points: ctrl + left mouse drag to select area.\n"
                             "Move cursor: Select point w/ left mouse button, move forward and,\n"
                             "backwards using ',<' or '.>' keys.\n";
    // Guards the substr below, which would throw std::out_of_range if the message were shorter
    // than the tail.
    ASSERT_GE(m.size(), tail.size());
    EXPECT_EQ(m.substr(m.size() - tail.size()), tail);
    EXPECT_NE(
        m.find("\nZoom plot: Select area with mouse or [qwe|asd|zxc] keys, where 's' fits plot.\n"
               "Select curve: shift key cycles through them.\nDelete curve: delete key.\n"
               "Select points: shift + left mouse drag to select area.\n"),
        std::string::npos);
    // A percent sign in the system's name stays as it is.
    EXPECT_NE(about_message("wx%s", "50%s")
                  .find("wx%s!\n\nThis is thePalvex ver.0.4\n running under 50%s."),
              std::string::npos);
}

} // namespace
