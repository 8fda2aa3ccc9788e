#pragma once

// A colour as three bytes, for window-free code that chooses colours.

namespace palvex {
namespace app {

struct Rgb {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
};

inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Rgb a, Rgb b) { return !(a == b); }

} // namespace app
} // namespace palvex
