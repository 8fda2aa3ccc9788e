#pragma once

// Title and texts of the main window and its About box.

#include <string>

namespace palvex {
namespace app {

// "Palvex ver.0.4": the main window's title.
extern const char* const program_title;

// "About Palvex ver.0.4".
std::string about_caption();

// The About message, naming the toolkit the program runs on (its version
// string, such as "wxWidgets 3.2.2") and the operating system.
std::string about_message(const std::string& toolkitVersion, const std::string& osDescription);

} // namespace app
} // namespace palvex
