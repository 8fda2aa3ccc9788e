#pragma once
// Where the chart's key goes and how it is laid out: its entries in one
// column or more, in the corner of the plot area where it hides the least
// of the curves. The painter passes every piece of curve it draws, the
// pieces the key is to keep clear of (the points of each curve from its
// keep-clear index on) apart from the rest; the candidate box that the
// fewest kept pieces come near wins, and among those the one that the
// fewest other pieces touch.
#include <cstddef>
#include <vector>

#include "app/chart/view/plot_rect.h"
#include "app/chart/view/polyline.h"

namespace norva::chart {

// Pixels between the key and the plot area's edges.
constexpr int kKeyInset = 6;
// The key lists at most this many curves.
constexpr int kKeyMaxEntries = 40;
// A kept piece this many pixels or fewer outside a box counts against it:
// the key's frame would touch the mark drawn around the point.
constexpr int kKeyClearance = 2;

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
// would hide: the kept ones and the others apart.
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
    // of one point) counts once against every box it touches, or, when
    // `kept`, against every box it comes within kKeyClearance of.
    void addLine(const Polyline& line, bool kept = false);
    // A drawn symbol.
    void addPoint(PixelPoint p, bool kept = false);

    // The candidate that the fewest kept pieces come near, of those the one
    // that the fewest other pieces touch: its size's index and its box.
    std::size_t bestSize() const;
    PixelRect best() const;

    // Every candidate in tie order, with its counts of other and of kept
    // pieces.
    const std::vector<PixelRect>& boxes() const { return boxes_; }
    const std::vector<long>& counts() const { return counts_; }
    const std::vector<long>& keptCounts() const { return keptCounts_; }

private:
    std::size_t bestIndex() const;

    std::vector<PixelRect> boxes_;
    // The boxes grown by kKeyClearance on every side.
    std::vector<PixelRect> near_;
    std::vector<long> counts_;
    std::vector<long> keptCounts_;
    // The union of the grown boxes: a piece outside it touches none.
    PixelRect span_;
};

} // namespace norva::chart
