#pragma once

// How far apart two colours are to the eye: the ratio of their relative
// luminances (sRGB, each lightened by 0.05), 1 for equal colours and 21 for
// black on white. Tests measure a drawn colour against its background
// with it.

#include <algorithm>
#include <cmath>

namespace testsupport {

inline double relative_luminance(int r, int g, int b)
{
    const auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The colours as (red, green, blue), each 0 ... 255.
inline double contrast(int r1, int g1, int b1, int r2, int g2, int b2)
{
    const double a = relative_luminance(r1, g1, b1), b = relative_luminance(r2, g2, b2);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace testsupport
