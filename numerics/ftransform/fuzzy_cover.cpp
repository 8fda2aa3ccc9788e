/*
 * Evaluates triangular basis functions: getMembDeg picks the half of the node's function that
 * holds x, and each half is linear across its part and 0 outside it.
 */
#include "numerics/ftransform/fuzzy_cover.h"

namespace norva {
namespace data {

// Example a = 0, b = 2, c = 4, x = 1: the rising half over [0, 2] gives 0.5.
double FuzzyCover::getMembDeg(double a, double b, double c, double x) const
{
    if (b > x)
        return getLeftMembDeg(Interval(a, b), x);
    return getRightMembDeg(Interval(b, c), x);
}

double FuzzyTriangCover::getLeftMembDeg(Interval const& part, double x) const
{
    return part.contains(x) ? part.relative(x) : 0.0;
}

double FuzzyTriangCover::getRightMembDeg(Interval const& part, double x) const
{
    return part.contains(x) ? 1.0 - part.relative(x) : 0.0;
}

const char* FuzzyTriangCover::type() const { return "triangular"; }

} // namespace data
} // namespace norva
