#pragma once
// Draws one state of the chart onto a device context: background, title,
// grid, curves, cursor mark, axes with tick labels, axis labels and key.
// The window decides what to draw; this only draws it.
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

#include "app/chart/data/plot_data.h"
#include "app/chart/view/layout.h"
#include "app/chart/view/plot_rect.h"

namespace norva::chart {

struct PaintCurve {
    const wxPlotData* data = nullptr;
    const std::vector<char>* selected = nullptr; // per point, may be short
};

struct PaintState {
    std::vector<PaintCurve> curves;
    int active = -1;
    PlotRect view;
    ChartLayout layout;
    bool drawSymbols = false;
    bool drawLines = true;
    bool drawSpline = false;
    bool drawGrid = true;
    bool showXAxis = true;
    bool showYAxis = true;
    bool showXLabel = false;
    bool showYLabel = false;
    bool showTitle = false;
    bool showKey = true;
    wxString title;
    wxString xLabel;
    wxString yLabel;
    bool cursorValid = false;
    double cursorX = 0;
    double cursorY = 0;
    wxFont font;
};

// The font of the title, made from the chart's font.
wxFont title_font(const wxFont& font);

// A curve's entry in the key: its name, or "Curve <index>" without one.
wxString key_label(const wxPlotData& data, int index);

// Draws the chart; returns where the key went (in the corner of the plot
// area where it hides the least of the curves), an empty rectangle when no
// key was drawn.
PixelRect paint_chart(wxDC& dc, const wxSize& size, const PaintState& state);

} // namespace norva::chart
