#include "app/chart/widget/plot_painter.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "app/chart/view/polyline.h"
#include "app/chart/view/ticks.h"
#include "app/chart/view/view_transform.h"

namespace norva::chart {

namespace {

const wxColour kGridColour(225, 225, 225);
const wxColour kFrameColour(128, 128, 128);
const wxColour kCursorColour(200, 0, 0);
constexpr int kSymbolHalf = 2;     // symbols are squares of 2 * half + 1 pixels
constexpr int kSelectedHalf = 3;   // selected points are marked a bit larger
constexpr int kKeySample = 24;     // length of the line sample in the key
constexpr int kKeyMaxEntries = 40; // the key lists at most this many curves
// Above this many points the curves are drawn without antialiasing, which
// more than halves the time of a full redraw.
constexpr std::size_t kAntialiasLimit = 200000;

wxPen curve_pen(const wxPlotData& data, int type)
{
    const wxGenericPen& pen = data.GetPen(type);
    if (pen.IsOk())
        return pen.GetPen();
    return *wxBLACK_PEN;
}

void to_wx(const Polyline& line, std::vector<wxPoint>& out)
{
    out.resize(line.size());
    for (std::size_t i = 0; i < line.size(); ++i)
        out[i] = wxPoint(line[i].x, line[i].y);
}

void draw_curve(wxDC& dc, const PaintState& s, const PaintCurve& c, bool active,
                const ViewTransform& t, std::vector<Polyline>& lines, std::vector<wxPoint>& points,
                std::vector<VisiblePoint>& visible)
{
    const wxPlotData& data = *c.data;
    const std::size_t n = data.GetXData().size();
    const double* xs = data.GetXData().data();
    const double* ys = data.GetYData().data();
    wxPen pen = curve_pen(data, active ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL);
    const int margin = pen.GetWidth() + kSelectedHalf + 2;
    dc.SetPen(pen);

    if (s.drawLines || s.drawSpline) {
        lines.clear();
        build_polylines(xs, ys, n, t, margin, lines);
        for (const Polyline& line : lines) {
            if (line.size() == 1) {
                // A lone value between gaps: a dot as wide as the pen.
                int r = std::max(1, pen.GetWidth() / 2);
                dc.SetBrush(wxBrush(pen.GetColour()));
                dc.DrawCircle(line[0].x, line[0].y, r);
                continue;
            }
            to_wx(line, points);
            if (s.drawSpline && points.size() >= 3)
                dc.DrawSpline(static_cast<int>(points.size()), points.data());
            else
                dc.DrawLines(static_cast<int>(points.size()), points.data());
        }
    }

    const bool anySelected
        = c.selected && std::find(c.selected->begin(), c.selected->end(), 1) != c.selected->end();
    if (!s.drawSymbols && !anySelected)
        return;
    visible.clear();
    visible_points(xs, ys, n, t, margin, visible);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (s.drawSymbols) {
        for (const VisiblePoint& p : visible)
            dc.DrawRectangle(p.pixel.x - kSymbolHalf, p.pixel.y - kSymbolHalf, 2 * kSymbolHalf + 1,
                             2 * kSymbolHalf + 1);
    }
    if (anySelected) {
        wxPen sel = curve_pen(data, wxPLOTPEN_SELECTED);
        dc.SetPen(sel);
        dc.SetBrush(wxBrush(sel.GetColour()));
        for (const VisiblePoint& p : visible) {
            if (p.index < c.selected->size() && (*c.selected)[p.index])
                dc.DrawRectangle(p.pixel.x - kSelectedHalf, p.pixel.y - kSelectedHalf,
                                 2 * kSelectedHalf + 1, 2 * kSelectedHalf + 1);
        }
    }
}

void draw_key(wxDC& dc, const PaintState& s)
{
    const PixelRect& area = s.layout.area;
    const int count = static_cast<int>(s.curves.size());
    if (count == 0)
        return;
    const int lineH = dc.GetCharHeight() + 2;
    const int maxRows = std::max(1, (area.height - 12) / lineH);
    int rows = std::min({count, kKeyMaxEntries, maxRows});
    const bool more = rows < count;
    if (more && rows > 1)
        --rows; // the last row says how many are left out
    wxString moreText = wxString::Format("... %d more", count - rows);

    int textW = more ? dc.GetTextExtent(moreText).x : 0;
    for (int i = 0; i < rows; ++i)
        textW = std::max(textW, dc.GetTextExtent(wxString::Format("Curve %d", i)).x);
    const int boxW = kKeySample + 6 + textW + 8;
    const int boxH = (rows + (more ? 1 : 0)) * lineH + 6;
    const int x0 = area.right() - boxW - 6;
    const int y0 = area.y + 6;

    dc.SetPen(wxPen(kFrameColour));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x0, y0, boxW, boxH);
    wxFont bold = s.font.Bold();
    for (int i = 0; i < rows; ++i) {
        const wxPlotData& data = *s.curves[static_cast<std::size_t>(i)].data;
        const bool active = i == s.active;
        int y = y0 + 3 + i * lineH + lineH / 2;
        dc.SetPen(curve_pen(data, active ? wxPLOTPEN_ACTIVE : wxPLOTPEN_NORMAL));
        dc.DrawLine(x0 + 4, y, x0 + 4 + kKeySample, y);
        dc.SetFont(active ? bold : s.font);
        dc.DrawText(wxString::Format("Curve %d", i), x0 + kKeySample + 10, y - lineH / 2 + 1);
    }
    dc.SetFont(s.font);
    if (more)
        dc.DrawText(moreText, x0 + 4, y0 + 3 + rows * lineH + 1);
}

} // namespace

wxFont title_font(const wxFont& font) { return font.Bold().Scaled(1.25f); }

void paint_chart(wxDC& dc, const wxSize& size, const PaintState& s)
{
    const PixelRect& area = s.layout.area;
    const ViewTransform t(s.view, area);
    std::size_t totalPoints = 0;
    for (const PaintCurve& c : s.curves)
        totalPoints += c.data->GetXData().size();
    wxGraphicsContext* gc = dc.GetGraphicsContext();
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

    {
        wxDCClipper clip(dc, wxRect(area.x, area.y, area.width, area.height));
        std::vector<Polyline> lines;
        std::vector<wxPoint> points;
        std::vector<VisiblePoint> visible;
        // The active curve last, so that it lies on top.
        for (std::size_t i = 0; i < s.curves.size(); ++i) {
            if (static_cast<int>(i) != s.active)
                draw_curve(dc, s, s.curves[i], false, t, lines, points, visible);
        }
        if (s.active >= 0 && s.active < static_cast<int>(s.curves.size()))
            draw_curve(dc, s, s.curves[static_cast<std::size_t>(s.active)], true, t, lines, points,
                       visible);

        if (s.cursorValid && std::isfinite(s.cursorX) && std::isfinite(s.cursorY)) {
            int px = static_cast<int>(std::lround(t.toPixelX(s.cursorX)));
            int py = static_cast<int>(std::lround(t.toPixelY(s.cursorY)));
            dc.SetPen(wxPen(kCursorColour, 2));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawCircle(px, py, 5);
        }
    }

    dc.SetPen(wxPen(kFrameColour));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(area.x, area.y, area.width, area.height);

    dc.SetPen(*wxBLACK_PEN);
    if (s.showXAxis) {
        int lastRight = area.x - 1000000;
        for (double v : xt.values) {
            int px = static_cast<int>(std::lround(t.toPixelX(v)));
            dc.DrawLine(px, area.bottom(), px, area.bottom() + kTickLength);
            wxString text = format_tick(v, xt.step);
            wxSize ext = dc.GetTextExtent(text);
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
        dc.DrawRotatedText(s.yLabel, r.x, r.y + (r.height + ext.x) / 2, 90);
    }
    if (s.showTitle) {
        const PixelRect& r = s.layout.title;
        dc.SetFont(title_font(s.font));
        wxSize ext = dc.GetTextExtent(s.title);
        dc.DrawText(s.title, r.x + (r.width - ext.x) / 2, r.y);
        dc.SetFont(s.font);
    }
    if (s.showKey)
        draw_key(dc, s);
    if (gc)
        gc->SetAntialiasMode(oldMode);
}

} // namespace norva::chart
