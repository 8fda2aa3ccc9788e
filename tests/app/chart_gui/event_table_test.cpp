// A parent with a static event table naming all 26 notification types, as
// the program's main frame has, receives the chart's notifications.
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "app/chart/widget/plot_ctrl.h"

namespace {

// TableFrame records, in order, the type of each chart notification that reaches it. For each
// mouse-motion notification it also records the chart's active curve index at that moment.
class TableFrame : public wxFrame {
public:
    TableFrame() : wxFrame(nullptr, wxID_ANY, "table", wxPoint(0, 0), wxSize(500, 400)) { }
    std::vector<wxEventType> seen;
    std::vector<int> activeAtMotion;

private:
    // The event table binds this single handler to all 26 notification types, so any notification
    // that reaches the frame is appended to seen.
    void OnPlotCtrl(wxPlotCtrlEvent& event)
    {
        // Skip(true) lets wx keep looking for further handlers after this one, as a frame handler
        // in the program would.
        event.Skip(true);
        seen.push_back(event.GetEventType());
        if (event.GetEventType() == wxEVT_PLOTCTRL_MOUSE_MOTION)
            activeAtMotion.push_back(event.GetPlotCtrl()->GetActiveIndex());
    }
    wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(TableFrame, wxFrame)
    EVT_PLOTCTRL_ADD_CURVE(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_DELETING_CURVE(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_DELETED_CURVE(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURVE_SEL_CHANGING(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURVE_SEL_CHANGED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_MOUSE_MOTION(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CLICKED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_DOUBLECLICKED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_POINT_CLICKED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_POINT_DOUBLECLICKED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_AREA_SEL_CREATING(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_AREA_SEL_CHANGING(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_AREA_SEL_CREATED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_VIEW_CHANGING(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_VIEW_CHANGED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURSOR_CHANGING(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURSOR_CHANGED(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_ERROR(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_BEGIN_TITLE_EDIT(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_END_TITLE_EDIT(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_BEGIN_X_LABEL_EDIT(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_END_X_LABEL_EDIT(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_BEGIN_Y_LABEL_EDIT(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_END_Y_LABEL_EDIT(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_MOUSE_FUNC_CHANGING(-1, TableFrame::OnPlotCtrl)
    EVT_PLOTCTRL_MOUSE_FUNC_CHANGED(-1, TableFrame::OnPlotCtrl)
wxEND_EVENT_TABLE()
    // clang-format on

    TEST(EventTable, NotificationsReachAParentWindowsTableThroughAnotherWindow)
{
    // The frame owns middle and plot as wx children, so frame->Destroy() at the end disposes of
    // all three and nothing is deleted by hand.
    auto* frame = new TableFrame;
    // The test passes only if the chart's notifications climb past this plain parent, which has no
    // event table, up to the frame.
    auto* middle = new wxWindow(frame, wxID_ANY); // as the splitter sits between
    auto* plot = new wxPlotCtrl(middle, -1, wxDefaultPosition, wxDefaultSize, 0x220, "wxPlotCtrl");
    plot->SetSize(0, 0, 400, 300);
    frame->Show();

    wxPlotData curve(3, true);
    // Adding the curve sends ADD_CURVE, the first entry expected in seen.
    plot->AddCurve(curve, false, true);
    wxRect area = plot->GetPlotAreaRect();
    // A synthetic motion 5 pixels inside the plot area's top-left corner lands within the area, so
    // the chart reports it as MOUSE_MOTION.
    wxMouseEvent move(wxEVT_MOTION);
    move.SetPosition(area.GetTopLeft() + wxPoint(5, 5));
    plot->GetEventHandler()->ProcessEvent(move);
    // Deleting sends DELETING_CURVE before DELETED_CURVE, the last two entries expected.
    plot->DeleteCurve(-1, true);

    EXPECT_EQ(
        frame->seen,
        (std::vector<wxEventType>{wxEVT_PLOTCTRL_ADD_CURVE, wxEVT_PLOTCTRL_MOUSE_MOTION,
                                  wxEVT_PLOTCTRL_DELETING_CURVE, wxEVT_PLOTCTRL_DELETED_CURVE}));
    // The active index is -1 at the motion. This matches seen, which holds no CURVE_SEL events, so
    // adding the curve did not make it active.
    EXPECT_EQ(frame->activeAtMotion, (std::vector<int>{-1}));
    frame->Destroy();
    // wx defers the deletion of a destroyed top-level window to idle time. ProcessIdle runs that
    // deletion before the next test starts.
    wxTheApp->ProcessIdle();
}

} // namespace
