#pragma once

namespace norva {
namespace math {

// (a + b) / 2
double avg(double const& a, double const& b);

// Maps x from [a, b] onto [c, d].
double linear_map(double const& x, double const& a, double const& b, double const& c,
                  double const& d);

// lo if lo > x, otherwise hi if x > hi, otherwise x (tested in this order).
double bound(double const& lo, double const& x, double const& hi);

// rand() modulo n; 0 when n is 0.
long random(long n);

} // namespace math
} // namespace norva
