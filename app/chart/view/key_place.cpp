/*
 * Chooses where the chart's key goes. key_grid fits the entries into columns and rows, capping
 * them at kKeyMaxEntries and leaving a row for the left-out count. KeyPlacer places each candidate
 * size in the four corners, and the caller feeds it every drawn line and symbol, each marked kept
 * or not. The placer counts how many pieces touch each box (grown boxes for kept pieces), and
 * bestIndex prefers the fewest kept hits, then the fewest other hits. Construct the placer first,
 * add every piece, then read best() and bestSize().
 */
#include "app/chart/view/key_place.h"

#include <algorithm>

namespace norva::chart {

namespace {

// Outcode of a point against the closed pixel rectangle r.
int outcode(double x, double y, const PixelRect& r)
{
    int code = 0;
    // The far edges use right() - 1 and bottom() - 1 because PixelRect's right and bottom are one
    // past the last pixel, so the test works on the last covered pixel.
    if (x < r.x)
        code |= 1;
    else if (x > r.right() - 1)
        code |= 2;
    if (y < r.y)
        code |= 4;
    else if (y > r.bottom() - 1)
        code |= 8;
    return code;
}

} // namespace

bool segment_touches(PixelPoint a, PixelPoint b, const PixelRect& r)
{
    // An empty rectangle has no pixel for any segment to touch.
    if (r.width <= 0 || r.height <= 0)
        return false;
    // Cohen-Sutherland: cut the segment at the edges it crosses until it is
    // inside the rectangle or wholly on one outer side of it.
    double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    const double left = r.x, right = r.right() - 1, top = r.y, bottom = r.bottom() - 1;
    int c0 = outcode(x0, y0, r);
    int c1 = outcode(x1, y1, r);
    // Each pass moves one outside end onto an edge line, and the count of passes is capped at
    // eight.
    for (int step = 0; step < 8; ++step) {
        if ((c0 | c1) == 0)
            return true;
        if ((c0 & c1) != 0)
            return false;
        // The first end is clipped first while it is outside; otherwise the second end is.
        const int out = c0 ? c0 : c1;
        double x = 0, y = 0;
        if (out & 8) {
            // y1 - y0 is never zero here: this end lies below the bottom, and the other end does
            // not share that bit, so their y values differ. The same reasoning holds for each
            // branch.
            x = x0 + (x1 - x0) * (bottom - y0) / (y1 - y0);
            y = bottom;
        } else if (out & 4) {
            x = x0 + (x1 - x0) * (top - y0) / (y1 - y0);
            y = top;
        } else if (out & 2) {
            y = y0 + (y1 - y0) * (right - x0) / (x1 - x0);
            x = right;
        } else {
            y = y0 + (y1 - y0) * (left - x0) / (x1 - x0);
            x = left;
        }
        if (out == c0) {
            x0 = x;
            y0 = y;
            c0 = outcode(x0, y0, r);
        } else {
            x1 = x;
            y1 = y;
            c1 = outcode(x1, y1, r);
        }
    }
    // When the cap is reached, the segment touches only if both clipped ends lie inside.
    return (c0 | c1) == 0;
}

KeyGrid key_grid(int curves, int columns, int maxRows)
{
    KeyGrid g;
    g.columns = std::max(1, columns);
    maxRows = std::max(1, maxRows);
    g.shown = std::clamp(curves, 0, kKeyMaxEntries);
    g.rows = std::min((g.shown + g.columns - 1) / g.columns, maxRows);
    g.shown = std::min(g.shown, g.rows * g.columns);
    g.more = g.shown < curves;
    // Example: 10 curves, 3 columns, maxRows 3. Rows come out as min(4, 3) = 3 and shown as 9,
    // which is fewer than 10, so more is set. One row is then given up, leaving 2 rows, 6 entries
    // and a row saying four are left out.
    if (g.more && g.rows > 1) {
        --g.rows; // for the row that says how many are left out
        g.shown = std::min(g.shown, g.rows * g.columns);
    }
    return g;
}

KeyPlacer::KeyPlacer(const PixelRect& area, const std::vector<Size>& sizes)
{
    // The bounds start inverted, so the first grown box sets them.
    int x0 = area.right(), y0 = area.bottom(), x1 = area.x, y1 = area.y;
    for (const Size& s : sizes) {
        const int left = area.x + kKeyInset;
        const int right = area.right() - kKeyInset - s.width;
        const int top = area.y + kKeyInset;
        const int bottom = area.bottom() - kKeyInset - s.height;
        for (const PixelRect& box :
             {PixelRect{right, top, s.width, s.height}, PixelRect{left, top, s.width, s.height},
              PixelRect{right, bottom, s.width, s.height},
              PixelRect{left, bottom, s.width, s.height}}) {
            boxes_.push_back(box);
            // Kept pieces are tested against these grown boxes, so passing within kKeyClearance
            // pixels of a box counts against it.
            const PixelRect grown{box.x - kKeyClearance, box.y - kKeyClearance,
                                  box.width + 2 * kKeyClearance, box.height + 2 * kKeyClearance};
            near_.push_back(grown);
            x0 = std::min(x0, grown.x);
            y0 = std::min(y0, grown.y);
            x1 = std::max(x1, grown.right());
            y1 = std::max(y1, grown.bottom());
        }
    }
    counts_.assign(boxes_.size(), 0);
    keptCounts_.assign(boxes_.size(), 0);
    // With no sizes there are no boxes, so no piece counts against anything.
    span_ = boxes_.empty() ? PixelRect{} : PixelRect{x0, y0, x1 - x0, y1 - y0};
}

void KeyPlacer::addLine(const Polyline& line, bool kept)
{
    if (line.size() == 1) {
        addPoint(line[0], kept);
        return;
    }
    const std::vector<PixelRect>& boxes = kept ? near_ : boxes_;
    std::vector<long>& counts = kept ? keptCounts_ : counts_;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PixelPoint a = line[i - 1], b = line[i];
        // Most segments are short: their bounding box settles most boxes.
        const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        // A segment whose bounding box lies outside the union of the grown boxes touches no
        // candidate.
        if (right < span_.x || left >= span_.right() || bottom < span_.y || top >= span_.bottom())
            continue;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            const PixelRect& box = boxes[k];
            if (right < box.x || left >= box.right() || bottom < box.y || top >= box.bottom())
                continue;
            // The bool from segment_touches adds one per touched box.
            counts[k] += segment_touches(a, b, box);
        }
    }
}

void KeyPlacer::addPoint(PixelPoint p, bool kept)
{
    const std::vector<PixelRect>& boxes = kept ? near_ : boxes_;
    std::vector<long>& counts = kept ? keptCounts_ : counts_;
    for (std::size_t b = 0; b < boxes.size(); ++b)
        counts[b] += boxes[b].contains(p.x, p.y);
}

std::size_t KeyPlacer::bestIndex() const
{
    // The first of equal counts wins: the tie order.
    std::size_t best = 0;
    // Kept counts are compared first, and other counts only break their ties. Equal on both, the
    // earlier box in tie order stays.
    for (std::size_t k = 1; k < boxes_.size(); ++k)
        if (keptCounts_[k] < keptCounts_[best]
            || (keptCounts_[k] == keptCounts_[best] && counts_[k] < counts_[best]))
            best = k;
    return best;
}

// There are four candidates per size, so dividing by four gives the size's index: candidate 6 is
// size 1, bottom right.
std::size_t KeyPlacer::bestSize() const { return bestIndex() / 4; }

// bestIndex returns 0 even with no boxes, so the empty case is answered first.
PixelRect KeyPlacer::best() const { return boxes_.empty() ? PixelRect{} : boxes_[bestIndex()]; }

} // namespace norva::chart
