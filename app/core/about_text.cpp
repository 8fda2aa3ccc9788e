/*
 * Builds the texts that name the program: the main window's title, the About box caption and the
 * About message, which joins the toolkit version and system description with fixed help on the
 * keys and mouse actions.
 */
#include "app/core/about_text.h"

namespace palvex {
namespace app {

const char* const program_title = "Palvex ver.0.4";

// The caption is the title with "About " put before it.
std::string about_caption() { return std::string("About ") + program_title; }

// Only the two arguments vary; the rest of the message, including the help lines, is fixed text.
std::string about_message(const std::string& toolkitVersion, const std::string& osDescription)
{
    // The name follows "the" without a blank, as the box has always shown it.
    return "Welcome to " + toolkitVersion + "!\n\nThis is the" + std::string(program_title)
        + "\n running under " + osDescription
        + ".\n\n Plot controls:\n\n"
          "Move origin: Scrollbars, left-mouse drag on axis labels, arrow keys,\n"
          "shift+ctrl+alt and left mouse drag.\n"
          "Zoom plot: Select area with mouse or [qwe|asd|zxc] keys, where 's' fits plot.\n"
          "Select curve: shift key cycles through them.\n"
          "Delete curve: delete key.\n"
          "Select points: shift + left mouse drag to select area.\n"
          "Unselect points: ctrl + left mouse drag to select area.\n"
          "Move cursor: Select point w/ left mouse button, move forward and,\n"
          "backwards using ',<' or '.>' keys.\n";
}

} // namespace app
} // namespace palvex
