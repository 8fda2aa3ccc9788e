#pragma once

#include <iosfwd>

namespace norva {
namespace math {

// The closed interval [lo, hi]. Nothing enforces lo <= hi.
struct Interval {
    double lo;
    double hi;

    Interval() : lo(0), hi(0) { }
    Interval(double lo_, double hi_) : lo(lo_), hi(hi_) { }

    double width() const;
    // lo <= x <= hi; false for NaN.
    bool contains(double x) const;
    // (x - lo) / width(), without range check.
    double relative(double x) const;
    // x clamped into the interval with norva::math::bound.
    double bound(double x) const;
    // A pseudo-random point of the interval (uses rand()).
    double randomValue() const;
};

// Orders by the lower ends only.
bool operator<(Interval const& a, Interval const& b);

// Writes "<lo; hi>" in the stream's number format.
std::ostream& operator<<(std::ostream& os, Interval const& i);

} // namespace math
} // namespace norva
