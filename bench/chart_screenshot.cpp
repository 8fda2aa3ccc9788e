// Shows the chart with a few curves under the display (Xvfb) and saves its
// picture to PNG files:
//   chart_screenshot [folder]   ->  folder/chart_fit.png, folder/chart_zoom.png
// One curve holds NaN and infinite values (its line breaks there), one a
// huge value (its line leaves the view steeply instead of bending).
#include <cmath>
#include <cstdio>
#include <limits>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "app/chart/widget/plot_ctrl.h"
#include "app/toolkit/toolkit_run.h"

namespace {

void settle(wxWindow* window)
{
    window->Refresh();
    window->Update();
    // GTK paints on its frame clock: keep the loop turning for a while.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int i = 0; i < 50; ++i) {
        loop->DispatchTimeout(10);
        wxTheApp->ProcessIdle();
    }
}

// The chart's own picture, as its paint handler blits it (a grab of the
// screen through the toolkit comes back stale under GTK 3).
bool capture(wxPlotCtrl* plot, const wxString& path)
{
    const wxSize size = plot->GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC mem(bitmap);
        plot->DrawWholePlot(mem, size);
    }
    return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

wxPlotData curve(int n, const wxGenericPen& pen, double (*f)(int))
{
    wxPlotData data;
    data.Create(n, true);
    data.SetPen(wxPLOTPEN_NORMAL, pen);
    data.SetPen(wxPLOTPEN_SELECTED, pen);
    data.SetPen(wxPLOTPEN_ACTIVE, pen);
    for (int i = 0; i < n; ++i)
        data.SetValue(i, i, f(i));
    return data;
}

double series(int i) { return 100 + 0.5 * i + 20 * std::sin(i * M_PI / 6); }
double forecast(int i) { return series(i) + 4 * std::cos(i * 0.7); }

double gappy(int i)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    if (i >= 30 && i < 36)
        return nan;
    if (i == 60)
        return inf;
    if (i == 61)
        return -inf;
    if (i == 89 || i == 91)
        return nan; // point 90 stands alone
    return 70 + 15 * std::cos(i * M_PI / 12);
}

double spiky(int i) { return i == 100 ? 1e250 : 130 + 10 * std::sin(i * 0.3); }

} // namespace

int main(int argc, char** argv)
{
    wxString folder = argc > 1 ? wxString(argv[1]) : wxString(".");
    return run_with_toolkit("chart_screenshot", argv, [&] {
        wxInitAllImageHandlers();
        int rc = 0;
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "chart", wxPoint(0, 0), wxSize(820, 540));
        wxPlotCtrl* plot
            = new wxPlotCtrl(frame, -1, wxDefaultPosition, wxDefaultSize, 0x220, "wxPlotCtrl");
        auto pen = [](int r, int g, int b, int width) {
            return wxGenericPen(wxGenericColour(r, g, b, 255), width, wxSOLID, wxCAP_ROUND,
                                wxJOIN_ROUND);
        };
        plot->AddCurve(curve(144, pen(21, 63, 191, 1), forecast), false, true);
        plot->AddCurve(curve(120, pen(42, 127, 127, 1), gappy), false, true);
        plot->AddCurve(curve(132, pen(0, 0, 0, 2), series), false, true);
        plot->SetActiveIndex(0);
        plot->SetCursorDataIndex(0, 130);
        plot->SetShowPlotTitle(true);
        plot->SetPlotTitle("Fitted view: gaps at NaN and infinite values");
        plot->SetShowXAxisLabel(true);
        plot->SetShowYAxisLabel(true);
        plot->SetXAxisLabel("index");
        plot->SetYAxisLabel("value");
        frame->Show();
        settle(frame);
        if (!capture(plot, folder + "/chart_fit.png"))
            rc = 1;

        plot->AddCurve(curve(120, pen(200, 0, 120, 1), spiky), false, true);
        plot->SetViewRect(wxRect2DDouble(20, 40, 90, 120));
        plot->SetDrawSymbols(true);
        plot->SetDrawGrid(false);
        plot->SetPlotTitle("Zoomed view with symbols; curve 3 jumps to 1e250 at x = 100");
        settle(frame);
        if (!capture(plot, folder + "/chart_zoom.png"))
            rc = 1;
        frame->Destroy();
        return rc;
    });
}
