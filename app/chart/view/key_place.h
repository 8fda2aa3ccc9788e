#pragma once
// Where the chart's key goes and how it is laid out: its entries in one
// column or more, in the corner of the plot area where it hides the least
// of the curves. The painter passes every piece of curve it draws; the
// candidate box that the fewest of them touch wins.
#include <cstddef>
#include <vector>

#include "app/chart/view/plot_rect.h"
#include "app/chart/view/polyline.h"

namespace norva::chart {

// Pixels between the key and the plot area's edges.
constexpr int kKeyInset = 6;
// The key lists at most this many curves.
constexpr int kKeyMaxEntries = 40;

// The key's entries in `columns` columns of at most `maxRows` rows (the
// rows the plot area has room for). When not every curve fits, a row
// below the entries says how many are left out.
struct KeyGrid {
    int columns = 1;
    int rows = 0;  // rows of entries; entry i stands in column i / rows, row i % rows
    int shown = 0; // entries listed, the first curves in order
    bool more = false;
};
KeyGrid key_grid(int curves, int columns, int maxRows);

// Whether the segment from a to b has a pixel in r (a segment of one
// point is that point).
bool segment_touches(PixelPoint a, PixelPoint b, const PixelRect& r);

// Counts the drawn pieces of curve that each candidate box of the key
// would hide.
class KeyPlacer {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // Each size in the four corners of `area`, kKeyInset inside it. The
    // order of the candidates settles a tie: the sizes in the order given,
    // each top right, top left, bottom right, bottom left.
    KeyPlacer(const PixelRect& area, const std::vector<Size>& sizes);

    // A drawn polyline: each of its segments (a lone point for a polyline
    // of one point) counts once against every box it touches.
    void addLine(const Polyline& line);
    // A drawn symbol.
    void addPoint(PixelPoint p);

    // The candidate that the fewest pieces touch: its size's index and its
    // box.
    std::size_t bestSize() const;
    PixelRect best() const;

    // Every candidate in tie order, with its count.
    const std::vector<PixelRect>& boxes() const { return boxes_; }
    const std::vector<long>& counts() const { return counts_; }

private:
    std::size_t bestIndex() const;

    std::vector<PixelRect> boxes_;
    std::vector<long> counts_;
    // The candidates' union: a piece outside it touches none.
    PixelRect span_;
};

} // namespace norva::chart
