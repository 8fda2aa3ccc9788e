#pragma once

#include <climits>
#include <cmath>
#include <stdexcept>

namespace norva {
namespace data {

// The linear interpolation at x between the components k and k + 1 whose
// nodes lie at origin + k·h and origin + (k + 1)·h, h = period / 2, for the
// k with x in [origin + k·h, origin + (k + 1)·h). C is any source whose
// operator[](unsigned) yields a number (a vector, or a predictor that
// forecasts the components past its known ones); both components are read,
// k first. Throws std::domain_error "Period has to be positive." for a
// period that is not positive and std::out_of_range "Value out of range" for
// an x left of the origin, NaN, or too far right to be indexed.
template <class C> double inverse_f_transform(C& c, double period, double x, double origin)
{
    double h = period / 2;
    if (!(h > 0))
        throw std::domain_error("Period has to be positive.");
    double q = std::floor((x - origin) / h);
    if (!(q >= 0) || !(q < INT_MAX))
        throw std::out_of_range("Value out of range");
    int k = static_cast<int>(q);
    double l = k * h + origin;
    double r = 0;
    r += ((l + h) - x) * static_cast<double>(c[static_cast<unsigned>(k)]) / h;
    r += (x - l) * static_cast<double>(c[static_cast<unsigned>(k) + 1]) / h;
    return r;
}

} // namespace data
} // namespace norva
