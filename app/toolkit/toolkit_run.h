#pragma once

// Start-up and shut-down of the toolkit for the programs that run windows
// without the desktop program's application object: the window tests and
// the chart programs in bench/ (under a display such as Xvfb).

#include <functional>

// Starts the toolkit, runs body() with an active event loop, lets the windows
// it destroyed go, and shuts the toolkit down. Returns body()'s result, or 2
// when the toolkit cannot start (no display). Toolkit messages go to
// standard error. argv[0] is handed to the toolkit; the other arguments are
// the program's.
int run_with_toolkit(const char* program, char** argv, const std::function<int()>& body);
