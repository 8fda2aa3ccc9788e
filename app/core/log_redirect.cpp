#include "app/core/log_redirect.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace palvex {
namespace app {

namespace {

std::ofstream out;
// std::clog's own buffer, saved while the program's static data is set up
// (<iostream> makes sure the standard streams exist by then).
std::streambuf* const orig = std::clog.rdbuf();

void redirect_into(const char* path)
{
    if (out.is_open())
        out.close();
    out.clear();
    out.open(path, std::ios::out | std::ios::trunc);
    std::clog.rdbuf(out.rdbuf());
}

} // namespace

void initialize() { redirect_into("log.txt"); }

void finalize()
{
    std::clog.rdbuf(orig);
    if (out.is_open())
        out.close();
}

std::string initialize(int argc, char** argv)
{
    if (argc <= 1 || argv == nullptr) {
        usage();
        std::exit(0);
    }
    if (argc > 2)
        redirect_into(argv[2]);
    return argv[1] ? std::string(argv[1]) : std::string();
}

void usage()
{
    std::cout << "usage:\n"
              << "Morvik.exe input_file [output_file]\n";
    std::cout.flush();
}

} // namespace app
} // namespace palvex
