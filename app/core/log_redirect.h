#pragma once

// The standard log stream (std::clog) of the desktop program goes into
// "log.txt" in the working folder for the program's life.

#include <string>

namespace palvex {
namespace app {

// Opens "log.txt" for writing (truncated) and points std::clog at it. A
// file that cannot be created leaves std::clog writing into a closed file
// stream, which drops everything quietly.
void initialize();

// Gives std::clog back the buffer it had when the program started.
void finalize();

// Command-line start: with nothing after the program name it prints the
// usage text and ends the process with status 0; with an output file named
// (argv[2]) it redirects std::clog into that file, truncated. Returns the
// input file (argv[1]).
std::string initialize(int argc, char** argv);

// Writes the usage text to standard output.
void usage();

} // namespace app
} // namespace palvex
