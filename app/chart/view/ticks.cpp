/*
 * Chooses evenly spaced round tick values over a range and formats them as labels. nice_ticks
 * divides the range by the wanted count, rounds that raw step up to 1, 2 or 5 times a power of
 * ten, and lists the step's multiples inside the range. format_tick then uses the same step to
 * choose decimals or significant digits.
 */
#include "app/chart/view/ticks.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace norva::chart {

namespace {

constexpr int kMaxTicks = 1000;

double nice_step(double raw)
{
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double norm = raw / magnitude;
    // Example: raw 0.37 gives magnitude 0.1 and norm 3.7, which rounds up to 5, so the step is
    // 0.5.
    double factor = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10;
    return factor * magnitude;
}

} // namespace

Ticks nice_ticks(double lo, double hi, int maxCount)
{
    Ticks ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) || !std::isfinite(hi - lo))
        return ticks;
    maxCount = std::clamp(maxCount, 1, kMaxTicks);
    double raw = (hi - lo) / maxCount;
    if (!std::isnormal(raw))
        return ticks;
    double step = nice_step(raw);
    if (!std::isfinite(step) || step <= 0)
        return ticks;
    // Each tick is computed from its own multiple, so no error accumulates.
    double first = std::ceil(lo / step);
    // A slack relative to the step keeps ticks that land a rounding error outside [lo, hi].
    double slack = step * 1e-9;
    for (int k = 0; k <= kMaxTicks; ++k) {
        double v = (first + k) * step;
        if (v > hi + slack)
            break;
        if (v < lo - slack)
            continue;
        ticks.values.push_back(v);
    }
    ticks.step = step;
    return ticks;
}

std::string format_tick(double value, double step)
{
    if (!std::isfinite(value))
        return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
    if (std::isfinite(step) && step > 0 && std::abs(value) < step * 1e-6)
        return "0";
    std::ostringstream out;
    out.imbue(std::locale::classic());
    double mag = std::abs(value);
    bool useExponent = mag >= 1e7 || (step > 0 && step < 1e-4) || !(step > 0);
    if (!useExponent) {
        // Decimals follow the step: step 0.2 gives floor(log10 0.2) = -1, so one decimal, and any
        // step of 1 or more gives none.
        int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        out << std::fixed << std::setprecision(decimals) << value;
    } else {
        // Enough significant digits to tell neighbouring ticks apart.
        int digits = 1;
        if (step > 0 && mag > 0) {
            // Digits span from the value's leading digit down to the step's: value 1.23e7 with
            // step 1e5 gives 7 - 5 + 1 = 3, printed as 1.23e+07.
            digits = static_cast<int>(std::floor(std::log10(mag) + 1e-9)
                                      - std::floor(std::log10(step) + 1e-9))
                + 1;
            digits = std::clamp(digits, 1, 17);
        }
        out << std::scientific << std::setprecision(digits - 1) << value;
    }
    std::string s = out.str();
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1); // no "-0"
    return s;
}

} // namespace norva::chart
