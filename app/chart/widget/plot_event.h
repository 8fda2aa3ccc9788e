#pragma once
// The chart's notifications: one command event class with 26 types, sent
// synchronously by the chart and passed up to its parent windows. The
// "...ING" types can be vetoed (wxNotifyEvent::Veto) to refuse the change.
#include <wx/event.h>

class wxPlotCtrl;
class wxPlotData;

// What a left-button drag in the plot area does; chosen by the modifier
// keys held when the button goes down.
enum wxPlotCtrlMouse_Type {
    wxPLOTCTRL_MOUSE_NOTHING = 0,
    wxPLOTCTRL_MOUSE_ZOOM,     // no modifier: zoom to the dragged area
    wxPLOTCTRL_MOUSE_SELECT,   // shift: select the points in the area
    wxPLOTCTRL_MOUSE_DESELECT, // ctrl: unselect the points in the area
    wxPLOTCTRL_MOUSE_PAN       // shift+ctrl+alt: move the origin
};

class wxPlotCtrlEvent : public wxNotifyEvent {
public:
    wxPlotCtrlEvent(wxEventType type = wxEVT_NULL, wxWindowID id = wxID_ANY,
                    wxPlotCtrl* chart = nullptr);

    wxPlotCtrl* GetPlotCtrl() const { return chart_; }

    // The curve concerned, or -1 / nullptr; the pointer is only valid while
    // the event is handled.
    int GetCurveIndex() const { return curveIndex_; }
    wxPlotData* GetCurve() const { return curve_; }
    void SetCurve(wxPlotData* curve, int index)
    {
        curve_ = curve;
        curveIndex_ = index;
    }
    void SetCurveIndex(int index) { curveIndex_ = index; }

    // The point concerned, or -1.
    int GetCurveDataIndex() const { return dataIndex_; }
    void SetCurveDataIndex(int index) { dataIndex_ = index; }

    // Plot coordinates: of the mouse, of the point clicked, or of the view's
    // lower left corner for the view notifications.
    double GetX() const { return x_; }
    double GetY() const { return y_; }
    void SetPosition(double x, double y)
    {
        x_ = x;
        y_ = y;
    }

    // A wxPlotCtrlMouse_Type; for the mouse-function notifications the new
    // function.
    int GetMouseFunction() const { return mouseFunction_; }
    void SetMouseFunction(int function) { mouseFunction_ = function; }

    wxEvent* Clone() const override { return new wxPlotCtrlEvent(*this); }

private:
    wxPlotCtrl* chart_ = nullptr;
    wxPlotData* curve_ = nullptr;
    int curveIndex_ = -1;
    int dataIndex_ = -1;
    double x_ = 0;
    double y_ = 0;
    int mouseFunction_ = wxPLOTCTRL_MOUSE_NOTHING;
};

// A curve was appended (curve: the new one).
wxDECLARE_EVENT(wxEVT_PLOTCTRL_ADD_CURVE, wxPlotCtrlEvent);
// A curve is about to be deleted (index -1: all of them); can be vetoed.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_DELETING_CURVE, wxPlotCtrlEvent);
// A curve was deleted (index -1: all of them).
wxDECLARE_EVENT(wxEVT_PLOTCTRL_DELETED_CURVE, wxPlotCtrlEvent);
// The active curve is about to change (curve: the new one); can be vetoed.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, wxPlotCtrlEvent);
// The mouse moved over the plot area (x, y: its plot coordinates).
wxDECLARE_EVENT(wxEVT_PLOTCTRL_MOUSE_MOTION, wxPlotCtrlEvent);
// A click or double click in the plot area away from any point.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CLICKED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_DOUBLECLICKED, wxPlotCtrlEvent);
// A click or double click on a data point (curve, data index, x, y).
wxDECLARE_EVENT(wxEVT_PLOTCTRL_POINT_CLICKED, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, wxPlotCtrlEvent);
// A dragged area: started (can be vetoed), resized, released.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_AREA_SEL_CREATING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_AREA_SEL_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_AREA_SEL_CREATED, wxPlotCtrlEvent);
// The view (zoom or origin) is about to change (can be vetoed), changed.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_VIEW_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_VIEW_CHANGED, wxPlotCtrlEvent);
// The cursor is about to move (can be vetoed), moved.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURSOR_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_CURSOR_CHANGED, wxPlotCtrlEvent);
// Something the user asked could not be done; GetString() says what.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_ERROR, wxPlotCtrlEvent);
// Editing the title or an axis label (begin can be vetoed; end carries the
// new text in GetString()). This chart offers no in-place editing, so it
// never sends them; they exist for event tables that list every type.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_BEGIN_TITLE_EDIT, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_END_TITLE_EDIT, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_BEGIN_X_LABEL_EDIT, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_END_X_LABEL_EDIT, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_BEGIN_Y_LABEL_EDIT, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_END_Y_LABEL_EDIT, wxPlotCtrlEvent);
// The left-drag function is about to change (can be vetoed), changed.
wxDECLARE_EVENT(wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGING, wxPlotCtrlEvent);
wxDECLARE_EVENT(wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGED, wxPlotCtrlEvent);

typedef void (wxEvtHandler::*wxPlotCtrlEventFunction)(wxPlotCtrlEvent&);
#define wxPlotCtrlEventHandler(func) wxEVENT_HANDLER_CAST(wxPlotCtrlEventFunction, func)

#define wx__DECLARE_PLOTCTRL_EVT(evt, id, fn)                                                      \
    wx__DECLARE_EVT1(wxEVT_PLOTCTRL_##evt, id, wxPlotCtrlEventHandler(fn))

#define EVT_PLOTCTRL_ADD_CURVE(id, fn) wx__DECLARE_PLOTCTRL_EVT(ADD_CURVE, id, fn)
#define EVT_PLOTCTRL_DELETING_CURVE(id, fn) wx__DECLARE_PLOTCTRL_EVT(DELETING_CURVE, id, fn)
#define EVT_PLOTCTRL_DELETED_CURVE(id, fn) wx__DECLARE_PLOTCTRL_EVT(DELETED_CURVE, id, fn)
#define EVT_PLOTCTRL_CURVE_SEL_CHANGING(id, fn) wx__DECLARE_PLOTCTRL_EVT(CURVE_SEL_CHANGING, id, fn)
#define EVT_PLOTCTRL_CURVE_SEL_CHANGED(id, fn) wx__DECLARE_PLOTCTRL_EVT(CURVE_SEL_CHANGED, id, fn)
#define EVT_PLOTCTRL_MOUSE_MOTION(id, fn) wx__DECLARE_PLOTCTRL_EVT(MOUSE_MOTION, id, fn)
#define EVT_PLOTCTRL_CLICKED(id, fn) wx__DECLARE_PLOTCTRL_EVT(CLICKED, id, fn)
#define EVT_PLOTCTRL_DOUBLECLICKED(id, fn) wx__DECLARE_PLOTCTRL_EVT(DOUBLECLICKED, id, fn)
#define EVT_PLOTCTRL_POINT_CLICKED(id, fn) wx__DECLARE_PLOTCTRL_EVT(POINT_CLICKED, id, fn)
#define EVT_PLOTCTRL_POINT_DOUBLECLICKED(id, fn)                                                   \
    wx__DECLARE_PLOTCTRL_EVT(POINT_DOUBLECLICKED, id, fn)
#define EVT_PLOTCTRL_AREA_SEL_CREATING(id, fn) wx__DECLARE_PLOTCTRL_EVT(AREA_SEL_CREATING, id, fn)
#define EVT_PLOTCTRL_AREA_SEL_CHANGING(id, fn) wx__DECLARE_PLOTCTRL_EVT(AREA_SEL_CHANGING, id, fn)
#define EVT_PLOTCTRL_AREA_SEL_CREATED(id, fn) wx__DECLARE_PLOTCTRL_EVT(AREA_SEL_CREATED, id, fn)
#define EVT_PLOTCTRL_VIEW_CHANGING(id, fn) wx__DECLARE_PLOTCTRL_EVT(VIEW_CHANGING, id, fn)
#define EVT_PLOTCTRL_VIEW_CHANGED(id, fn) wx__DECLARE_PLOTCTRL_EVT(VIEW_CHANGED, id, fn)
#define EVT_PLOTCTRL_CURSOR_CHANGING(id, fn) wx__DECLARE_PLOTCTRL_EVT(CURSOR_CHANGING, id, fn)
#define EVT_PLOTCTRL_CURSOR_CHANGED(id, fn) wx__DECLARE_PLOTCTRL_EVT(CURSOR_CHANGED, id, fn)
#define EVT_PLOTCTRL_ERROR(id, fn) wx__DECLARE_PLOTCTRL_EVT(ERROR, id, fn)
#define EVT_PLOTCTRL_BEGIN_TITLE_EDIT(id, fn) wx__DECLARE_PLOTCTRL_EVT(BEGIN_TITLE_EDIT, id, fn)
#define EVT_PLOTCTRL_END_TITLE_EDIT(id, fn) wx__DECLARE_PLOTCTRL_EVT(END_TITLE_EDIT, id, fn)
#define EVT_PLOTCTRL_BEGIN_X_LABEL_EDIT(id, fn) wx__DECLARE_PLOTCTRL_EVT(BEGIN_X_LABEL_EDIT, id, fn)
#define EVT_PLOTCTRL_END_X_LABEL_EDIT(id, fn) wx__DECLARE_PLOTCTRL_EVT(END_X_LABEL_EDIT, id, fn)
#define EVT_PLOTCTRL_BEGIN_Y_LABEL_EDIT(id, fn) wx__DECLARE_PLOTCTRL_EVT(BEGIN_Y_LABEL_EDIT, id, fn)
#define EVT_PLOTCTRL_END_Y_LABEL_EDIT(id, fn) wx__DECLARE_PLOTCTRL_EVT(END_Y_LABEL_EDIT, id, fn)
#define EVT_PLOTCTRL_MOUSE_FUNC_CHANGING(id, fn)                                                   \
    wx__DECLARE_PLOTCTRL_EVT(MOUSE_FUNC_CHANGING, id, fn)
#define EVT_PLOTCTRL_MOUSE_FUNC_CHANGED(id, fn) wx__DECLARE_PLOTCTRL_EVT(MOUSE_FUNC_CHANGED, id, fn)
