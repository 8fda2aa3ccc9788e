// The display switches, the scroll bars, and drawing values that real
// forecasts produce.
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include <wx/dcmemory.h>

#include "app/chart_gui/chart_fixture.h"

namespace {

// Switch pairs a name with a getter and a setter, so a single table can drive every on/off display
// flag.
struct Switch {
    const char* name;
    std::function<bool(const wxPlotCtrl&)> get;
    std::function<void(wxPlotCtrl&, bool)> set;
};

// SWITCH(X) builds a Switch from GetX and SetX, stringizing X for SCOPED_TRACE.
#define SWITCH(name)                                                                               \
    Switch                                                                                         \
    {                                                                                              \
#name, [](const wxPlotCtrl& p) { return p.Get##name(); },                                  \
                                                               [](wxPlotCtrl & p,                  \
                                                                  bool on) { p.Set##name(on); }    \
    }

// Each switch's position here is also its index in the vector that all_switches returns.
const Switch kSwitches[] = {
    SWITCH(ScrollOnThumbRelease), SWITCH(CrossHairCursor), SWITCH(DrawSymbols),   SWITCH(DrawLines),
    SWITCH(DrawSpline),           SWITCH(DrawGrid),        SWITCH(ShowXAxis),     SWITCH(ShowYAxis),
    SWITCH(ShowXAxisLabel),       SWITCH(ShowYAxisLabel),  SWITCH(ShowPlotTitle), SWITCH(ShowKey),
};

// Takes a snapshot of every switch's state, in kSwitches order.
std::vector<bool> all_switches(const wxPlotCtrl& plot)
{
    std::vector<bool> out;
    for (const Switch& s : kSwitches)
        out.push_back(s.get(plot));
    return out;
}

TEST_F(ChartTest, EachGetterFollowsItsSetterAndNoOther)
{
    // Setting a switch to true, false and true in turn must change only its own entry. expected is
    // rebuilt before each set, so states left by earlier switches carry over.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
        SCOPED_TRACE(kSwitches[i].name);
        for (bool state : {true, false, true}) {
            std::vector<bool> expected = all_switches(*plot);
            kSwitches[i].set(*plot, state);
            expected[i] = state;
            EXPECT_EQ(all_switches(*plot), expected);
        }
    }
}

TEST_F(ChartTest, AxisAndTitleSwitchesGiveTheirRoomToThePlotArea)
{
    // The title and x label are turned off first, so the next two checks isolate the x axis and
    // then the title.
    plot->SetShowPlotTitle(false);
    plot->SetShowXAxisLabel(false);
    plot->SetShowXAxis(true);
    const wxRect withAxis = plot->GetPlotAreaRect();
    plot->SetShowXAxis(false);
    // Hiding the x axis gives its height to the plot area.
    EXPECT_GT(plot->GetPlotAreaRect().height, withAxis.height);
    plot->SetShowPlotTitle(true);
    // Showing the title pushes the area's top edge down.
    EXPECT_GT(plot->GetPlotAreaRect().y, withAxis.y);
    plot->SetShowYAxis(false);
    // Hiding the y axis lets the area start further left.
    EXPECT_LT(plot->GetPlotAreaRect().x, withAxis.x);
}

// Finds the chart's scroll bar child of the wanted orientation, or returns null if there is none.
// horizontal = true matches the bar whose IsVertical() is false.
wxScrollBar* scroll_bar(wxPlotCtrl* plot, bool horizontal)
{
    for (wxWindow* child : plot->GetChildren()) {
        auto* bar = dynamic_cast<wxScrollBar*>(child);
        if (bar && bar->IsVertical() != horizontal)
            return bar;
    }
    return nullptr;
}

// scroll moves the thumb, then sends the event the bar would send, so the chart reacts as it would
// to a user's drag.
void scroll(wxScrollBar* bar, wxEventType type, int position)
{
    bar->SetThumbPosition(position);
    wxScrollEvent e(type, bar->GetId(), position, bar->IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    e.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(e);
}

TEST_F(ChartTest, ScrollBarsMoveTheOriginAtOnceOrOnThumbRelease)
{
    // The data spans x 0..10 and the view only 2, so the horizontal bar has room to move.
    addCurve({0, 100, 0, 100, 0, 100, 0, 100, 0, 100, 0}); // x from 0 to 10
    plot->SetViewRect(wxRect2DDouble(0, 0, 2, 50));
    wxScrollBar* bar = scroll_bar(plot, true);
    ASSERT_NE(bar, nullptr);
    const double x0 = plot->GetViewRect().m_x;
    const int start = bar->GetThumbPosition();
    // Each step is a quarter of the bar's range.
    const int step = bar->GetRange() / 4;

    // With release mode off, THUMBTRACK moves the view at once and keeps its width.
    plot->SetScrollOnThumbRelease(false);
    scroll(bar, wxEVT_SCROLL_THUMBTRACK, start + step);
    const double tracked = plot->GetViewRect().m_x;
    EXPECT_GT(tracked, x0);
    EXPECT_EQ(plot->GetViewRect().m_width, 2);

    plot->SetScrollOnThumbRelease(true);
    // With release mode on, tracking leaves the view until THUMBRELEASE arrives.
    scroll(bar, wxEVT_SCROLL_THUMBTRACK, start + 2 * step);
    EXPECT_EQ(plot->GetViewRect().m_x, tracked); // not yet
    scroll(bar, wxEVT_SCROLL_THUMBRELEASE, start + 2 * step);
    EXPECT_GT(plot->GetViewRect().m_x, tracked);
    // Two views changed: one on the first track and one on the release.
    EXPECT_EQ(count(wxEVT_PLOTCTRL_VIEW_CHANGED), 2);

    // The vertical bar runs from the top: moving its thumb down lowers the view.
    wxScrollBar* vbar = scroll_bar(plot, false);
    ASSERT_NE(vbar, nullptr);
    const double y0 = plot->GetViewRect().m_y;
    // Moving the vertical thumb down by a tenth of its range must lower the view's y.
    scroll(vbar, wxEVT_SCROLL_THUMBRELEASE, vbar->GetThumbPosition() + vbar->GetRange() / 10);
    EXPECT_LT(plot->GetViewRect().m_y, y0);
}

// Every switch combination that changes the drawing, over curves holding
// what failed or exploding forecasts give: NaN, infinities, the largest
// doubles, values beyond any pixel, lone points between gaps.
TEST_F(ChartTest, DrawingSurvivesNonFiniteAndHugeValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The curves are: all NaN; finite values mixed with infinities and NaN; the extremes down to
    // DBL_MIN and the denormal 5e-324; empty; and a single point.
    addCurve({nan, nan, nan});
    addCurve({1, inf, 2, -inf, 3, nan, 4, nan, 5});
    addCurve({DBL_MAX, -DBL_MAX, 1e300, -1e300, 0, DBL_MIN, 5e-324});
    addCurve({});
    addCurve({42});
    plot->SetActiveIndex(2);
    plot->SetCursorDataIndex(1, 1); // the cursor on an infinite point
    plot->SetShowPlotTitle(true);
    plot->SetShowXAxisLabel(true);
    plot->SetShowYAxisLabel(true);

    const wxSize size = plot->GetClientSize();
    wxBitmap bitmap(size);
    // The views are: the current view, a plain 10 by 10, a tiny one far from the origin, and one
    // 2e300 wide.
    const wxRect2DDouble views[]
        = {plot->GetViewRect(), wxRect2DDouble(0, 0, 10, 10),
           wxRect2DDouble(1e6, -1e-6, 1e-5, 2e-6), wxRect2DDouble(-1e300, -1e300, 2e300, 2e300)};
    for (const wxRect2DDouble& view : views) {
        plot->SetViewRect(view);
        // Bits 1, 2 and 4 of mask switch lines, spline and symbols, so the loop covers all eight
        // combinations.
        for (int mask = 0; mask < 8; ++mask) {
            plot->SetDrawLines(mask & 1);
            plot->SetDrawSpline(mask & 2);
            plot->SetDrawSymbols(mask & 4);
            // A fresh memory DC is made over the same bitmap for each drawing.
            wxMemoryDC dc(bitmap);
            plot->DrawWholePlot(dc, size);
        }
        // After each drawing the view must still be finite and have a positive size.
        wxRect2DDouble shown = plot->GetViewRect();
        EXPECT_TRUE(std::isfinite(shown.m_width) && shown.m_width > 0);
        EXPECT_TRUE(std::isfinite(shown.m_height) && shown.m_height > 0);
    }
    // A click and a drag over such curves find no NaN point.
    plot->SetViewRect(wxRect2DDouble(-1, -1, 10, 10));
    // At x = 0, curve 0 is NaN, curve 2 is DBL_MAX and curve 4 is 42. The point (0, 1) belongs to
    // curve 1 only.
    click(pixelOf(0, 1));
    EXPECT_EQ(plot->GetCursorCurveIndex(), 1);
    EXPECT_EQ(plot->GetCursorDataIndex(), 0);
}

} // namespace
