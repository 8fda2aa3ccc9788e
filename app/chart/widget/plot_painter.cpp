/*
 * Draws one chart state in a fixed order of layers: the grey background and white plot area, the
 * grid, the curves (clipped to the plot area, active one last), the cursor mark, the frame, ticks
 * with labels, the axis labels, the title and finally the key. The key's candidate layouts are
 * measured before any curve is drawn, so that a KeyPlacer exists while the curves are drawn and is
 * told each line and symbol they draw. After that it picks the box that draw_key fills.
 * Antialiasing is turned off for very large point counts and restored before returning. Scratch
 * vectors live in paint_chart and are reused by every draw_curve call.
 */
#include "app/chart/widget/plot_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "app/chart/view/key_place.h"
#include "app/chart/view/polyline.h"
#include "app/chart/view/ticks.h"
#include "app/chart/view/view_transform.h"

namespace norva::chart {

namespace {

const wxColour kGridColour(225, 225, 225);
const wxColour kFrameColour(128, 128, 128);
const wxColour kCursorColour(200, 0, 0);
constexpr int kSymbolHalf = 2;   // symbols are squares of 2 * half + 1 pixels
constexpr int kSelectedHalf = 3; // selected points are marked a bit larger
constexpr int kKeySample = 24;   // length of the line sample in the key
// Above this many points the curves are drawn without antialiasing, which
// more than halves the time of a full redraw.
constexpr std::size_t kAntialiasLimit = 200000;

// Falls back to the stock black pen when the curve has no usable pen of the asked type, so a curve
// is always drawn with some valid pen.
wxPen curve_pen(const wxPlotData& data, int type)
{
    const wxGenericPen& pen = data.GetPen(type);
    if (pen.IsOk())
        return pen.GetPen();
    return *wxBLACK_PEN;
}

// Resizes the output instead of clearing and appending, so a vector reused for every piece of
// every curve keeps its capacity.
void to_wx(const Polyline& line, std::vector<wxPoint>& out)
{
    out.resize(line.size());
    for (std::size_t i = 0; i < line.size(); ++i)
        out[i] = wxPoint(line[i].x, line[i].y);
}

// Draws one curve; every piece drawn is also told to the key's placer.
void draw_curve(wxDC& dc, const PaintState& s, const PaintCurve& c, bool active,
                const ViewTransform& t, std::vector<Polyline>& lines, std::vector<wxPoint>& points,
                std::vector<VisiblePoint>& visible, KeyPlacer* placer)
{
    const wxPlotData& data = *c.data;
    const std::size_t n = data.GetXData().size();
    const double* xs = data.GetXData().data();
    const double* ys = data.GetYData().data();
    wxPen pen = curve_pen(data, active ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
    // The margin handed to build_polylines and visible_points: pen width plus the selected mark's
    // half plus 2, e.g. 1 + 3 + 2 = 6 for a 1-pixel pen, so it exceeds the largest mark drawn
    // here.
    const int margin = pen.GetWidth() + kSelectedHalf + 2;
    dc.SetPen(pen);

    // The points from keepFrom on are told to the key's placer apart from
    // the rest; the segment into the first of them goes with the rest.
    const int keepClearFrom = data.GetKeepClearFrom();
    // A negative keep-clear index means no point is kept clear, giving keepFrom = n; larger values
    // are clamped to n. E.g. n = 10 and keepClearFrom = 7 give keepFrom = 7.
    const std::size_t keepFrom
        = keepClearFrom < 0 ? n : std::min(n, static_cast<std::size_t>(keepClearFrom));
    KeyPlacer* linePlacer = placer;
    // Only when some points are kept clear and lines are drawn is the curve split for the placer:
    // points 0 to keepFrom (one extra, so the joining segment is included) as ordinary lines, the
    // rest flagged true. With n = 10 and keepFrom = 7 the first call gets 8 points, the second 3.
    if (placer && keepFrom < n && (s.drawLines || s.drawSpline)) {
        lines.clear();
        build_polylines(xs, ys, std::min(n, keepFrom + 1), t, margin, lines);
        for (const Polyline& line : lines)
            placer->addLine(line);
        lines.clear();
        build_polylines(xs + keepFrom, ys + keepFrom, n - keepFrom, t, margin, lines);
        for (const Polyline& line : lines)
            placer->addLine(line, true);
        linePlacer = nullptr; // the drawn lines below are told already
    }

    // Lines and splines are drawn from the same polylines; build_polylines may split one curve
    // into several pieces.
    if (s.drawLines || s.drawSpline) {
        lines.clear();
        build_polylines(xs, ys, n, t, margin, lines);
        for (const Polyline& line : lines) {
            if (linePlacer)
                linePlacer->addLine(line);
            if (line.size() == 1) {
                // A lone value between gaps: a dot as wide as the pen.
                int r = std::max(1, pen.GetWidth() / 2);
                dc.SetBrush(wxBrush(pen.GetColour()));
                dc.DrawCircle(line[0].x, line[0].y, r);
                continue;
            }
            to_wx(line, points);
            // A spline needs three or more points; a two-point piece is drawn as a straight line.
            if (s.drawSpline && points.size() >= 3)
                dc.DrawSpline(static_cast<int>(points.size()), points.data());
            else
                dc.DrawLines(static_cast<int>(points.size()), points.data());
        }
    }

    // A missing selection vector, or one holding no 1, means there are no selection marks to draw.
    const bool anySelected
        = c.selected && std::find(c.selected->begin(), c.selected->end(), 1) != c.selected->end();
    if (!s.drawSymbols && !anySelected)
        return;
    visible.clear();
    // Computed once and shared by the symbol pass and the selection pass below.
    visible_points(xs, ys, n, t, margin, visible);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (s.drawSymbols) {
        for (const VisiblePoint& p : visible) {
            // A symbol is flagged for the placer when its index lies in the kept-clear tail.
            if (placer)
                placer->addPoint(p.pixel, p.index >= keepFrom);
            // With kSymbolHalf = 2 this is a 5 by 5 square centred on the point's pixel.
            dc.DrawRectangle(p.pixel.x - kSymbolHalf, p.pixel.y - kSymbolHalf, 2 * kSymbolHalf + 1,
                             2 * kSymbolHalf + 1);
        }
    }
    if (anySelected) {
        wxPen sel = curve_pen(data, wxPLOTPEN_SELECTED);
        dc.SetPen(sel);
        dc.SetBrush(wxBrush(sel.GetColour()));
        for (const VisiblePoint& p : visible) {
            // The selection vector may be shorter than the data; points past its end count as
            // unselected.
            if (p.index < c.selected->size() && (*c.selected)[p.index])
                dc.DrawRectangle(p.pixel.x - kSelectedHalf, p.pixel.y - kSelectedHalf,
                                 2 * kSelectedHalf + 1, 2 * kSelectedHalf + 1);
        }
    }
}

// The key's candidate layouts (one to kKeyColumns columns of entries) and
// their sizes, measured before the curves are drawn so that its place can
// be chosen while they are.
struct KeyShape {
    // grids[i] and sizes[i] describe the same candidate; the index the placer chooses selects both
    // in draw_key.
    std::vector<KeyGrid> grids;
    std::vector<KeyPlacer::Size> sizes;
    // Height of one key row: the font's character height plus 2 pixels.
    int lineH = 0;
    // Width of one column of entries, the same for every column.
    int columnW = 0;
};

constexpr int kKeyColumns = 3;

KeyShape measure_key(wxDC& dc, const PaintState& s)
{
    KeyShape k;
    const PixelRect& area = s.layout.area;
    const int count = static_cast<int>(s.curves.size());
    if (count == 0)
        return k;
    k.lineH = dc.GetCharHeight() + 2;
    // How many rows fit in the plot area's height inside the insets, never less than 1.
    const int maxRows = std::max(1, (area.height - 2 * kKeyInset) / k.lineH);
    int textW = 0;
    // The column width comes from the widest of the first kKeyMaxEntries labels only.
    for (int i = 0; i < std::min(count, kKeyMaxEntries); ++i)
        textW = std::max(
            textW, dc.GetTextExtent(key_label(*s.curves[static_cast<std::size_t>(i)].data, i)).x);
    // Sample line, 6 pixels of gap, widest label, 8 pixels of spacing; e.g. a 60-pixel label gives
    // 24 + 6 + 60 + 8 = 98.
    k.columnW = kKeySample + 6 + textW + 8;
    for (int columns = 1; columns <= kKeyColumns; ++columns) {
        const KeyGrid g = key_grid(count, columns, maxRows);
        if (columns > 1 && g.rows == k.grids.back().rows)
            break; // no shorter than the one before
        // When entries are left out, the "... N more" line must fit too, so the box is at least
        // that wide.
        const int moreW
            = g.more ? dc.GetTextExtent(wxString::Format("... %d more", count - g.shown)).x + 8 : 0;
        const int width = std::max(columns * k.columnW, moreW);
        // The one-column layout is kept even when too wide, so there is at least one candidate
        // whenever there are curves; a wider layout that overflows ends the search.
        if (columns > 1 && width > area.width - 2 * kKeyInset)
            break;
        k.grids.push_back(g);
        // Height is the rows plus one row for the "more" line, plus 6 pixels; e.g. 4 rows of 16
        // pixels with more gives 5 * 16 + 6 = 86.
        k.sizes.push_back({width, (g.rows + (g.more ? 1 : 0)) * k.lineH + 6});
    }
    return k;
}

void draw_key(wxDC& dc, const PaintState& s, const KeyShape& k, std::size_t shape,
              const PixelRect& box)
{
    const KeyGrid& g = k.grids[shape];
    dc.SetPen(wxPen(kFrameColour));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(box.x, box.y, box.width, box.height);
    wxFont bold = s.font.Bold();
    const int lineH = k.lineH;
    for (int i = 0; i < g.shown; ++i) {
        const wxPlotData& data = *s.curves[static_cast<std::size_t>(i)].data;
        // The active curve's entry uses its active pen and a bold font, as on the plot.
        const bool active = i == s.active;
        // Entries fill column by column: entry i goes to column i / rows and row i % rows; with 4
        // rows, entry 5 is column 1, row 1.
        const int x0 = box.x + (i / g.rows) * k.columnW;
        // y is the vertical centre of the row, starting 3 pixels below the box's top.
        const int y = box.y + 3 + (i % g.rows) * lineH + lineH / 2;
        dc.SetPen(curve_pen(data, active ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL));
        dc.DrawLine(x0 + 4, y, x0 + 4 + kKeySample, y);
        dc.SetFont(active ? bold : s.font);
        dc.DrawText(key_label(data, i), x0 + kKeySample + 10, y - lineH / 2 + 1);
    }
    dc.SetFont(s.font);
    // The "more" line goes below the last row, in the row measure_key reserved for it.
    if (g.more)
        dc.DrawText(wxString::Format("... %d more", static_cast<int>(s.curves.size()) - g.shown),
                    box.x + 4, box.y + 3 + g.rows * lineH + 1);
}

} // namespace

// Bold and 1.25 times the chart font's size.
wxFont title_font(const wxFont& font) { return font.Bold().Scaled(1.25f); }

wxString key_label(const wxPlotData& data, int index)
{
    // The fallback numbers curves by their position in the curve list, starting at 0.
    return data.GetName().empty() ? wxString::Format("Curve %d", index) : data.GetName();
}

PixelRect paint_chart(wxDC& dc, const wxSize& size, const PaintState& s)
{
    const PixelRect& area = s.layout.area;
    const ViewTransform t(s.view, area);
    // The total point count across all curves decides whether antialiasing is turned off.
    std::size_t totalPoints = 0;
    for (const PaintCurve& c : s.curves)
        totalPoints += c.data->GetXData().size();
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    // The old mode is kept so it can be restored at the end; without a graphics context the mode
    // is left alone.
    const wxAntialiasMode oldMode = gc ? gc->GetAntialiasMode() : wxANTIALIAS_DEFAULT;
    if (gc && totalPoints > kAntialiasLimit)
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetFont(s.font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(240, 240, 240)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(area.x, area.y, area.width, area.height);

    const Ticks xt = nice_ticks(s.view.xmin, s.view.xmax, tick_target(area.width, kXTickSpacing));
    const Ticks yt = nice_ticks(s.view.ymin, s.view.ymax, tick_target(area.height, kYTickSpacing));

    if (s.drawGrid) {
        dc.SetPen(wxPen(kGridColour));
        for (double v : xt.values) {
            int px = static_cast<int>(std::lround(t.toPixelX(v)));
            dc.DrawLine(px, area.y, px, area.bottom());
        }
        for (double v : yt.values) {
            int py = static_cast<int>(std::lround(t.toPixelY(v)));
            dc.DrawLine(area.x, py, area.right(), py);
        }
    }

    // Measured before the curves are drawn, so the placer can be fed while they are drawn.
    const KeyShape key = s.showKey ? measure_key(dc, s) : KeyShape();
    std::optional<KeyPlacer> placer;
    // With the key hidden or no curves there are no sizes, hence no placer and no key.
    if (!key.sizes.empty())
        placer.emplace(area, key.sizes);
    KeyPlacer* const place = placer ? &*placer : nullptr;

    {
        // Curves and cursor are clipped to the plot area; the clipper ends with this block, so the
        // frame and labels outside are drawn unclipped.
        wxDCClipper clip(dc, wxRect(area.x, area.y, area.width, area.height));
        std::vector<Polyline> lines;
        std::vector<wxPoint> points;
        std::vector<VisiblePoint> visible;
        // The active curve last, so that it lies on top.
        for (std::size_t i = 0; i < s.curves.size(); ++i) {
            if (static_cast<int>(i) != s.active)
                draw_curve(dc, s, s.curves[i], false, t, lines, points, visible, place);
        }
        // An active index out of range draws nothing extra, as the loop above has drawn every
        // curve then.
        if (s.active >= 0 && s.active < static_cast<int>(s.curves.size()))
            draw_curve(dc, s, s.curves[static_cast<std::size_t>(s.active)], true, t, lines, points,
                       visible, place);

        // A non-finite cursor position cannot be rounded to a pixel, so no mark is drawn.
        if (s.cursorValid && std::isfinite(s.cursorX) && std::isfinite(s.cursorY)) {
            int px = static_cast<int>(std::lround(t.toPixelX(s.cursorX)));
            int py = static_cast<int>(std::lround(t.toPixelY(s.cursorY)));
            dc.SetPen(wxPen(kCursorColour, 2));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawCircle(px, py, 5);
        }
    }

    // The frame is drawn after the curves so that lines running along the edge do not cover it.
    dc.SetPen(wxPen(kFrameColour));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(area.x, area.y, area.width, area.height);

    dc.SetPen(*wxBLACK_PEN);
    if (s.showXAxis) {
        // Starts far to the left so that the first label is always drawn.
        int lastRight = area.x - 1000000;
        for (double v : xt.values) {
            int px = static_cast<int>(std::lround(t.toPixelX(v)));
            dc.DrawLine(px, area.bottom(), px, area.bottom() + kTickLength);
            wxString text = format_tick(v, xt.step);
            wxSize ext = dc.GetTextExtent(text);
            // Labels are centred under their tick; a label that would start within 6 pixels of the
            // last drawn label's right edge is skipped, its tick mark still drawn.
            int left = px - ext.x / 2;
            if (left < lastRight + 6)
                continue; // would overlap the label before
            dc.DrawText(text, left, area.bottom() + kTickLength);
            lastRight = left + ext.x;
        }
    }
    if (s.showYAxis) {
        for (double v : yt.values) {
            int py = static_cast<int>(std::lround(t.toPixelY(v)));
            dc.DrawLine(area.x - kTickLength, py, area.x, py);
            wxString text = format_tick(v, yt.step);
            wxSize ext = dc.GetTextExtent(text);
            // Right-aligned 2 pixels left of the tick mark and centred on it vertically.
            dc.DrawText(text, area.x - kTickLength - 2 - ext.x, py - ext.y / 2);
        }
    }
    if (s.showXLabel) {
        const PixelRect& r = s.layout.xLabel;
        wxSize ext = dc.GetTextExtent(s.xLabel);
        dc.DrawText(s.xLabel, r.x + (r.width - ext.x) / 2, r.y);
    }
    if (s.showYLabel) {
        const PixelRect& r = s.layout.yLabel;
        wxSize ext = dc.GetTextExtent(s.yLabel);
        // Turned by 90 degrees, so its text runs from its lower end, placed at r.y + (height +
        // text width) / 2 to centre it in the label box.
        dc.DrawRotatedText(s.yLabel, r.x, r.y + (r.height + ext.x) / 2, 90);
    }
    if (s.showTitle) {
        const PixelRect& r = s.layout.title;
        dc.SetFont(title_font(s.font));
        wxSize ext = dc.GetTextExtent(s.title);
        dc.DrawText(s.title, r.x + (r.width - ext.x) / 2, r.y);
        // The normal font is restored for the key drawn next.
        dc.SetFont(s.font);
    }
    PixelRect keyBox{0, 0, 0, 0};
    if (placer) {
        // The key is drawn last, above everything else, in the box the placer chose.
        keyBox = placer->best();
        draw_key(dc, s, key, placer->bestSize(), keyBox);
    }
    if (gc)
        gc->SetAntialiasMode(oldMode);
    return keyBox;
}

} // namespace norva::chart
