#include "app/core/results/index_to_rgb.h"

#include <cmath>

namespace palvex {
namespace app {

void IndexToRGB(int index, int count, int base, int& r, int& g, int& b)
{
    r = g = b = 0;
    if (base < 1)
        return;
    const long long m = static_cast<long long>(base) * base * base;
    const double q = static_cast<double>(index + 1) / static_cast<double>(count + 2);
    double xd = std::floor(static_cast<double>(m) * q);
    // Indices the frame never passes (negative, or count + 2 <= 0) still
    // give a colour of the cube instead of an out-of-range conversion.
    if (!(xd >= 0.0))
        xd = 0.0;
    if (xd > static_cast<double>(m - 1))
        xd = static_cast<double>(m - 1);
    long long x = static_cast<long long>(xd);
    b = static_cast<int>(x % base);
    x /= base;
    g = static_cast<int>(x % base);
    x /= base;
    r = static_cast<int>(x % base);
}

Rgb index_to_rgb(int index, int count)
{
    int r = 0, g = 0, b = 0;
    IndexToRGB(index, count, 255, r, g, b);
    return Rgb{static_cast<unsigned char>(r), static_cast<unsigned char>(g),
               static_cast<unsigned char>(b)};
}

} // namespace app
} // namespace palvex
