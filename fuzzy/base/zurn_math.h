#pragma once

#include <cmath>

// Small numeric helpers of the engine, in their own namespace so that they
// never meet the forecasting code's norva::math.
namespace ZurnMath {

// x mapped linearly from [a, b] onto [c, d].
inline double linearMap(double x, double a, double b, double c, double d)
{
    return c + (x - a) / (b - a) * (d - c);
}

// x clamped to [lo, hi]; the lower bound is tested first, and a NaN x stays.
inline double bound(double lo, double x, double hi)
{
    if (lo > x)
        return lo;
    if (x > hi)
        return hi;
    return x;
}

inline double avg(double a, double b) { return (a + b) / 2; }

// The middle of [low, high]: (low + high) / 2, and low + (high - low) / 2
// where that sum would overflow (both bounds near the largest double), so
// that every finite interval has a finite middle.
inline double middle(double low, double high)
{
    const double sum = low + high;
    return std::isfinite(sum) ? sum / 2 : low + (high - low) / 2;
}

} // namespace ZurnMath
