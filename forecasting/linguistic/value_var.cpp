/*
 * Reads the bound series at t + shift, with the valid times cut so that t + shift stays within [0,
 * series end). setValue returns x as it is, since the variable is the series value itself.
 */
#include "forecasting/linguistic/value_var.h"

#include "forecasting/series/serie.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace norva {
namespace data {

ValueVar::ValueVar(int s) : shift(s) { }

void ValueVar::setData(Serie* s) { serie = s; }

int ValueVar::begin() const { return std::max(0, -shift); }

int ValueVar::end() const
{
    if (!serie)
        throw std::logic_error("Variable " + signature() + " is bound to no series.");
    // Clamping to INT_MAX keeps the result an int. Example: end 10 and shift 2 give 8; shift -2
    // gives begin 2 and end 10.
    const long long n = std::min<long long>(serie->end(), INT_MAX);
    // A shift beyond the data leaves no valid time: end() stays at begin().
    return int(shift > 0 ? std::max<long long>(n - shift, 0) : n);
}

double ValueVar::getValue(int t)
{
    const int first = begin();
    const int last = end();
    if (t < first || t >= last)
        throw_time_out_of_range(t, first, last);
    return (*serie)[unsigned(t + shift)];
}

double ValueVar::setValue(int, double x) { return x; }

std::string ValueVar::signature() const { return "S(t" + shift_text(shift) + ")"; }

// The inverse of t + shift: index 12 with shift 1 is time 11.
int ValueVar::getIndexOfTime(int i) const { return i - shift; }

std::string shift_text(int shift)
{
    if (shift == 0)
        return std::string();
    return (shift > 0 ? "+" : "") + std::to_string(shift);
}

} // namespace data
} // namespace norva
