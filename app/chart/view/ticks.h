#pragma once
// Tick positions at round numbers (1, 2 or 5 times a power of ten) and
// their labels.
#include <string>
#include <vector>

namespace norva::chart {

struct Ticks {
    double step = 0;            // distance between neighbouring ticks
    std::vector<double> values; // ascending, inside [lo, hi]
};

// At most about `maxCount` ticks (at least one step) between lo and hi.
// An empty or non-finite range gives no ticks.
Ticks nice_ticks(double lo, double hi, int maxCount);

// The label of a tick: as many decimals as the step needs, an exponent form
// for very large or very small numbers, "0" for a value that is zero up to
// rounding. Independent of the process locale.
std::string format_tick(double value, double step);

} // namespace norva::chart

namespace norva::chart {

// Spacing in pixels that the chart aims at between ticks along each axis.
constexpr int kXTickSpacing = 80;
constexpr int kYTickSpacing = 40;

// How many ticks to ask nice_ticks for along `pixels` of axis.
inline int tick_target(int pixels, int spacing)
{
    return pixels / spacing > 2 ? pixels / spacing : 2;
}

} // namespace norva::chart
