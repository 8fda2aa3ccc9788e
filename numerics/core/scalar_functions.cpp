#include "numerics/core/scalar_functions.h"

#include <cstdlib>

namespace norva {
namespace math {

double avg(double const& a, double const& b) { return (a + b) / 2; }

double linear_map(double const& x, double const& a, double const& b, double const& c,
                  double const& d)
{
    return (x - a) / (b - a) * (d - c) + c;
}

double bound(double const& lo, double const& x, double const& hi)
{
    if (lo > x)
        return lo;
    if (x > hi)
        return hi;
    return x;
}

long random(long n)
{
    if (n == 0)
        return 0; // no range to draw from; avoids a division by zero
    return static_cast<long>(std::rand()) % n;
}

} // namespace math
} // namespace norva
