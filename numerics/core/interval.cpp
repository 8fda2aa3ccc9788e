#include "numerics/core/interval.h"

#include <cstdlib>
#include <ostream>

#include "numerics/core/scalar_functions.h"

namespace norva {
namespace math {

double Interval::width() const { return hi - lo; }

bool Interval::contains(double x) const { return lo <= x && x <= hi; }

double Interval::relative(double x) const { return (x - lo) / width(); }

double Interval::bound(double x) const { return norva::math::bound(lo, x, hi); }

double Interval::randomValue() const
{
    // Scaled by the runtime's own maximum so the whole interval is reached.
    return lo + width() * (std::rand() / static_cast<double>(RAND_MAX));
}

bool operator<(Interval const& a, Interval const& b) { return a.lo < b.lo; }

std::ostream& operator<<(std::ostream& os, Interval const& i)
{
    return os << "<" << i.lo << "; " << i.hi << ">";
}

} // namespace math
} // namespace norva
