// Times the chart with 1000 curves of 1000 points under a display (Xvfb):
//   chart_paint_bench [curves] [points]
// Reports the time to add the curves, to draw the whole picture (what a
// redraw after a change costs), to repaint from the cached picture and to
// handle a mouse move with the crosshair (what moving over a drawn chart
// costs), and to handle a click (a hit test over every point).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "app/chart/widget/plot_ctrl.h"
#include "app/toolkit/toolkit_run.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void send_mouse(wxPlotCtrl* plot, wxEventType type, wxPoint at)
{
    wxMouseEvent e(type);
    e.SetPosition(at);
    e.SetLeftDown(type == wxEVT_LEFT_DOWN);
    e.SetEventObject(plot);
    plot->GetEventHandler()->ProcessEvent(e);
}

} // namespace

int main(int argc, char** argv)
{
    const int curves = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int points = argc > 2 ? std::atoi(argv[2]) : 1000;
    return run_with_toolkit("chart_paint_bench", argv, [&] {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(820, 540));
        wxPlotCtrl* plot = new wxPlotCtrl(frame, -1);
        plot->SetSize(0, 0, 800, 500);
        frame->Show();

        std::mt19937 rng(42);
        std::normal_distribution<double> step(0, 1);
        auto start = Clock::now();
        for (int c = 0; c < curves; ++c) {
            wxPlotData data(points, true);
            double y = 100;
            for (int i = 0; i < points; ++i) {
                y += step(rng);
                data.SetValue(i, i, i % 97 == 13 ? NAN : y); // a few gaps
            }
            plot->AddCurve(data, false, true);
        }
        const double addMs = ms_since(start);

        const wxSize size = plot->GetClientSize();
        wxBitmap bitmap(size);
        const int draws = 5;
        start = Clock::now();
        for (int i = 0; i < draws; ++i) {
            wxMemoryDC dc(bitmap);
            plot->DrawWholePlot(dc, size);
        }
        const double drawMs = ms_since(start) / draws;

        // A paint while the picture is cached: the backing bitmap is copied
        // and the crosshair drawn over it.
        wxBitmap screen(size);
        start = Clock::now();
        for (int i = 0; i < 100; ++i) {
            wxMemoryDC dc(screen);
            dc.DrawBitmap(bitmap, 0, 0);
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawLine(0, i, size.x, i);
            dc.DrawLine(i, 0, i, size.y);
        }
        const double cachedMs = ms_since(start) / 100;

        plot->SetCrossHairCursor(true);
        const wxRect area = plot->GetPlotAreaRect();
        const int moves = 1000;
        start = Clock::now();
        for (int i = 0; i < moves; ++i)
            send_mouse(plot, wxEVT_MOTION,
                       wxPoint(area.x + i % area.width, area.y + (i * 7) % area.height));
        const double moveUs = ms_since(start) * 1000 / moves;

        start = Clock::now();
        const wxPoint at(area.x + area.width / 2, area.y + area.height / 2);
        send_mouse(plot, wxEVT_LEFT_DOWN, at);
        send_mouse(plot, wxEVT_LEFT_UP, at);
        const double clickMs = ms_since(start);

        std::printf("%d curves x %d points, picture %dx%d\n", curves, points, size.x, size.y);
        std::printf("add curves        %9.1f ms\n", addMs);
        std::printf("draw picture      %9.1f ms\n", drawMs);
        std::printf("cached repaint    %9.1f ms (bitmap copy + crosshair)\n", cachedMs);
        std::printf("mouse move        %9.1f us (event handling, crosshair on)\n", moveUs);
        std::printf("click (hit test)  %9.1f ms\n", clickMs);
        frame->Destroy();
        return 0;
    });
}
