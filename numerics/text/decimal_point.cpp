#include "numerics/text/decimal_point.h"

#include <cstdio>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace norva {

char global_decimal_point = ',';

void set_decimal_separator(std::ios_base& s, char c)
{
    // Based on the classic locale rather than the global one, so neither
    // grouping nor anything else of the process locale reaches the stream.
    s.imbue(std::locale(std::locale::classic(), new custom_decimal_separator<char>(c, 0)));
}

std::istream& operator>>(std::istream& is, decimal_point p)
{
    set_decimal_separator(is, p.value());
    return is;
}

std::ostream& operator<<(std::ostream& os, decimal_point p)
{
    set_decimal_separator(os, p.value());
    return os;
}

char decimal_separator() { return global_decimal_point; }

void decimal_separator(char c) { global_decimal_point = c; }

std::string append_spaces_to_width(std::string s, unsigned width)
{
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

std::string remove_spaces(std::string s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

namespace {

// Reads one key from standard input; without echo and line buffering when
// it is a terminal.
void read_one_key()
{
    const int fd = STDIN_FILENO;
    termios saved{};
    const bool terminal = isatty(fd) && tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(fd, TCSANOW, &raw);
    }
    unsigned char key = 0;
    const ssize_t got = read(fd, &key, 1);
    (void)got; // end of input or an error ends the wait as well
    if (terminal)
        tcsetattr(fd, TCSANOW, &saved);
}

} // namespace

void press_any_key()
{
    std::cout << "\nPress any key to continue..." << std::flush;
    read_one_key();
    std::cout << "\n\n" << std::flush;
    std::cin.clear();
}

} // namespace norva
