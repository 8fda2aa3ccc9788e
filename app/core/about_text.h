#pragma once

// Title and texts of the main window and its About box.

#include <string>

namespace palvex {
namespace app {

// "Palvex ver.0.4": the main window's title.
extern const char* const program_title;

// "About Palvex ver.0.4".
std::string about_caption();

// The About message, naming the toolkit and the operating system.
std::string about_message(const std::string& osDescription);

} // namespace app
} // namespace palvex
