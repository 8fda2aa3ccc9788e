#pragma once
// Scroll bar state for a view inside the extent that can be scrolled over.
// The bar counts `units` steps over the whole extent; the thumb covers the
// view.

namespace norva::chart {

// Units the chart's scroll bars count over the whole extent.
constexpr int kScrollUnits = 10000;

struct ScrollState {
    int position = 0; // first unit of the thumb
    int thumb = 1;    // thumb size in units, at least 1
    int range = 1;    // units over the whole extent
};

// Bar state for the view [viewLo, viewHi] in the extent [totalLo, totalHi]
// (the caller passes an extent that holds the view). With `reversed` the
// bar's start is the extent's upper end (a vertical bar over a y axis).
ScrollState scroll_state(double totalLo, double totalHi, double viewLo, double viewHi, int units,
                         bool reversed);

// The lower end of a view of width `viewWidth` whose thumb starts at
// `position`; the inverse of scroll_state for the same extent.
double view_low_from_scroll(double totalLo, double totalHi, double viewWidth, int position,
                            int units, bool reversed);

} // namespace norva::chart
