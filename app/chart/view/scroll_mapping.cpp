/*
 * Maps a view's place inside a scrollable extent onto scroll bar units and back. scroll_state
 * scales the view's offset and width by range over the extent's width. view_low_from_scroll undoes
 * that scaling for a thumb position, measuring from the extent's upper end when reversed.
 */
#include "app/chart/view/scroll_mapping.h"

#include <algorithm>
#include <cmath>

namespace norva::chart {

ScrollState scroll_state(double totalLo, double totalHi, double viewLo, double viewHi, int units,
                         bool reversed)
{
    ScrollState s;
    s.range = std::max(units, 1);
    double total = totalHi - totalLo;
    // A zero, negative, NaN or overflowing extent width gives a thumb as long as the whole bar at
    // position 0, so there is nothing to scroll.
    if (!(total > 0) || !std::isfinite(total)) {
        s.thumb = s.range;
        return s;
    }
    double thumb = (viewHi - viewLo) / total * s.range;
    double start = (reversed ? totalHi - viewHi : viewLo - totalLo) / total * s.range;
    if (!std::isfinite(thumb) || !std::isfinite(start)) {
        s.thumb = s.range;
        return s;
    }
    s.thumb = std::clamp(static_cast<int>(std::lround(thumb)), 1, s.range);
    s.position = std::clamp(static_cast<int>(std::lround(start)), 0, s.range - s.thumb);
    return s;
}

double view_low_from_scroll(double totalLo, double totalHi, double viewWidth, int position,
                            int units, bool reversed)
{
    double total = totalHi - totalLo;
    double offset = static_cast<double>(position) / std::max(units, 1) * total;
    return reversed ? totalHi - offset - viewWidth : totalLo + offset;
}

} // namespace norva::chart
