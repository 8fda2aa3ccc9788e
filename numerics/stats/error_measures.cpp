/*
 * Distance measures between two vectors of equal size; each checks the sizes first, then makes one
 * pass over the elements.
 */
#include "numerics/stats/error_measures.h"

#include <cmath>
#include <stdexcept>

#include "numerics/core/constants.h"

namespace norva {
namespace data {

void check_distance(doubleVector const& a, doubleVector const& b)
{
    if (a.size() != b.size())
        throw std::domain_error("Sizes of vectors have to be equal.");
}

double max_difference(doubleVector const& a, doubleVector const& b)
{
    check_distance(a, b);
    // Starting at 0 makes two empty vectors give 0. A NaN difference returns at once, because d >
    // m is false for NaN and would skip it.
    double m = 0;
    for (unsigned i = 0; i < a.size(); ++i) {
        double d = std::fabs(a[i] - b[i]);
        if (std::isnan(d))
            return norva::math::real_nan;
        if (d > m)
            m = d;
    }
    return m;
}

double SSE(doubleVector const& a, doubleVector const& b)
{
    check_distance(a, b);
    double s = 0;
    for (unsigned i = 0; i < a.size(); ++i) {
        double d = a[i] - b[i];
        s += d * d;
    }
    return s;
}

double euclid_distance(doubleVector const& a, doubleVector const& b)
{
    return std::sqrt(SSE(a, b));
}

double relative_distance(doubleVector const& a, doubleVector const& b)
{
    check_distance(a, b);
    double s = 0;
    for (unsigned i = 0; i < a.size(); ++i)
        s += std::fabs((a[i] - b[i]) / ((a[i] + b[i]) / 2));
    // For two empty vectors this is 0/0, which is NaN.
    return s / a.size();
}

} // namespace data
} // namespace norva
