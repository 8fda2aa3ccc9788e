/*
 * Builds, for each test, a shown frame holding a panel holding the chart, and records every chart
 * notification that reaches the frame. SetUp binds one handler per notification type on the frame.
 * That handler appends the event's fields to received, then vetoes it when its type is in vetoed.
 * The input helpers build mouse and key events by hand and pass them straight to the chart's own
 * event handler, so no real input is involved. The query helpers only read received. TearDown
 * destroys the frame and runs idle processing so the next test starts with no window left over.
 */
#include "app/chart_gui/chart_fixture.h"

#include <algorithm>
#include <cmath>

#include <wx/app.h>

const std::vector<wxEventType>& all_notification_types()
{
    static const std::vector<wxEventType> types = {
        wxEVT_PLOTCTRL_ADD_CURVE,
        wxEVT_PLOTCTRL_DELETING_CURVE,
        wxEVT_PLOTCTRL_DELETED_CURVE,
        wxEVT_PLOTCTRL_CURVE_SEL_CHANGING,
        wxEVT_PLOTCTRL_CURVE_SEL_CHANGED,
        wxEVT_PLOTCTRL_MOUSE_MOTION,
        wxEVT_PLOTCTRL_CLICKED,
        wxEVT_PLOTCTRL_DOUBLECLICKED,
        wxEVT_PLOTCTRL_POINT_CLICKED,
        wxEVT_PLOTCTRL_POINT_DOUBLECLICKED,
        wxEVT_PLOTCTRL_AREA_SEL_CREATING,
        wxEVT_PLOTCTRL_AREA_SEL_CHANGING,
        wxEVT_PLOTCTRL_AREA_SEL_CREATED,
        wxEVT_PLOTCTRL_VIEW_CHANGING,
        wxEVT_PLOTCTRL_VIEW_CHANGED,
        wxEVT_PLOTCTRL_CURSOR_CHANGING,
        wxEVT_PLOTCTRL_CURSOR_CHANGED,
        wxEVT_PLOTCTRL_ERROR,
        wxEVT_PLOTCTRL_BEGIN_TITLE_EDIT,
        wxEVT_PLOTCTRL_END_TITLE_EDIT,
        wxEVT_PLOTCTRL_BEGIN_X_LABEL_EDIT,
        wxEVT_PLOTCTRL_END_X_LABEL_EDIT,
        wxEVT_PLOTCTRL_BEGIN_Y_LABEL_EDIT,
        wxEVT_PLOTCTRL_END_Y_LABEL_EDIT,
        wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGING,
        wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGED,
    };
    return types;
}

void ChartTest::SetUp()
{
    frame = new wxFrame(nullptr, wxID_ANY, "chart test", wxPoint(0, 0), wxSize(700, 500));
    panel = new wxPanel(frame);
    plot = new wxPlotCtrl(panel, -1, wxDefaultPosition, wxDefaultSize, 0x220, "wxPlotCtrl");
    // Gives the chart a fixed 640 by 420 size rather than the default one, so the pixels that
    // pixelOf returns and that tests click fall on a known area.
    plot->SetSize(0, 0, 640, 420);
    for (wxEventType type : all_notification_types()) {
        // The lambda captures this, so received and vetoed are the fixture's own; a type passed to
        // veto() later in the test takes effect from then on.
        frame->Bind(wxEventTypeTag<wxPlotCtrlEvent>(type), [this](wxPlotCtrlEvent& e) {
            received.push_back({e.GetEventType(), e.GetCurveIndex(), e.GetCurveDataIndex(),
                                e.GetX(), e.GetY(), e.GetString().ToStdString(),
                                e.GetMouseFunction()});
            // The notification is recorded before the veto check, so a vetoed notification still
            // shows up in types() and count().
            if (std::find(vetoed.begin(), vetoed.end(), e.GetEventType()) != vetoed.end())
                e.Veto();
        });
    }
    frame->Show();
}

void ChartTest::TearDown()
{
    frame->Destroy();
    // Destroy only schedules the deletion; without the idle pass the old frame and its bound
    // handlers could outlive the test.
    wxTheApp->ProcessIdle(); // deletes the frame
}

void ChartTest::addCurve(const std::vector<double>& ys, long tag)
{
    wxPlotData data;
    // An ASSERT in this void helper returns only from addCurve, not from the test that called it.
    ASSERT_TRUE(data.Create(static_cast<int>(ys.size()), true));
    for (std::size_t i = 0; i < ys.size(); ++i)
        data.SetValue(static_cast<int>(i), static_cast<double>(i), ys[i]);
    data.SetTag(tag);
    // Appended without making it active: the second argument, when true, selects the new curve, as
    // the curves tests show.
    ASSERT_TRUE(plot->AddCurve(data, false, false));
}

std::vector<long> ChartTest::tags() const
{
    std::vector<long> out;
    // Tags come in the chart's curve order, so tests can see which curves remain after a deletion.
    for (int i = 0; i < plot->GetCurveCount(); ++i)
        out.push_back(plot->GetDataCurve(i)->GetTag());
    return out;
}

int ChartTest::count(wxEventType type) const
{
    auto ofType = [type](const Notification& n) { return n.type == type; };
    return static_cast<int>(std::count_if(received.begin(), received.end(), ofType));
}

std::vector<wxEventType> ChartTest::types() const
{
    std::vector<wxEventType> out;
    for (const Notification& n : received)
        out.push_back(n.type);
    return out;
}

const Notification* ChartTest::last(wxEventType type) const
{
    // Searches from the newest entry, so the most recent notification of the type is returned. The
    // pointer stays valid only until received grows or is cleared.
    for (auto it = received.rbegin(); it != received.rend(); ++it) {
        if (it->type == type)
            return &*it;
    }
    return nullptr;
}

void ChartTest::mouse(wxEventType type, wxPoint at, bool leftDown, bool shift, bool ctrl, bool alt)
{
    wxMouseEvent e(type);
    e.SetPosition(at);
    e.SetLeftDown(leftDown);
    e.SetShiftDown(shift);
    e.SetControlDown(ctrl);
    e.SetAltDown(alt);
    e.SetEventObject(plot);
    // The event carries the chart as its object and the chart's id, as an event from the window
    // itself would.
    e.SetId(plot->GetId());
    plot->GetEventHandler()->ProcessEvent(e);
}

void ChartTest::click(wxPoint at)
{
    mouse(wxEVT_LEFT_DOWN, at, true);
    mouse(wxEVT_LEFT_UP, at, false);
}

void ChartTest::drag(wxPoint from, wxPoint to, bool shift, bool ctrl, bool alt)
{
    mouse(wxEVT_LEFT_DOWN, from, true, shift, ctrl, alt);
    // The drag passes the midpoint, rounded toward zero by integer division: from (10,20) to
    // (15,40) gives (12,30). It then moves to the end point and releases there, keeping the left
    // button down throughout the motion.
    wxPoint mid((from.x + to.x) / 2, (from.y + to.y) / 2);
    mouse(wxEVT_MOTION, mid, true, shift, ctrl, alt);
    mouse(wxEVT_MOTION, to, true, shift, ctrl, alt);
    mouse(wxEVT_LEFT_UP, to, false, shift, ctrl, alt);
}

void ChartTest::keyDown(int code, bool shift)
{
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.m_keyCode = code;
    // Pressing Shift itself also reports Shift as held, so code that checks the modifier sees it
    // on that key's own press.
    e.SetShiftDown(shift || code == WXK_SHIFT);
    e.SetEventObject(plot);
    plot->GetEventHandler()->ProcessEvent(e);
}

void ChartTest::keyUp(int code)
{
    wxKeyEvent e(wxEVT_KEY_UP);
    e.m_keyCode = code;
    e.SetEventObject(plot);
    plot->GetEventHandler()->ProcessEvent(e);
}

void ChartTest::charKey(int code)
{
    wxKeyEvent e(wxEVT_CHAR);
    e.m_keyCode = code;
    // The char event carries the code both as key code and as Unicode character, so handlers
    // reading either one see the same key.
    e.m_uniChar = static_cast<wxChar>(code);
    e.SetEventObject(plot);
    plot->GetEventHandler()->ProcessEvent(e);
}

wxPoint ChartTest::pixelOf(double x, double y) const
{
    wxPoint2DDouble p = plot->PlotToClient(wxPoint2DDouble(x, y));
    // Rounds each coordinate to the nearest pixel, halves away from zero: a client point (100.5,
    // 40.4) becomes (101, 40).
    return wxPoint(static_cast<int>(std::lround(p.m_x)), static_cast<int>(std::lround(p.m_y)));
}
