// What the user does with the chart: mouse, keys and scroll bars.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <wx/dc.h>

#include "app/chart/view/hit_test.h"
#include "app/chart/view/scroll_mapping.h"
#include "app/chart/view/view_ops.h"
#include "app/chart/view/view_transform.h"
#include "app/chart/widget/plot_ctrl.h"

using norva::chart::PixelRect;
using norva::chart::PlotRect;
using norva::chart::ViewTransform;

namespace {

// Each zoom key passes this factor or its inverse (about 0.667) to zoom_view, so pressing 'd' and
// then 'a' passes factors whose product is 1.
constexpr double kZoomStep = 1.5;  // one zoom key press
// PanByFraction scales this by the view size, so with a view 20 units wide one arrow press moves
// it by 2 units.
constexpr double kPanStep = 0.1;   // one arrow key press, of the view
// A press becomes a drag only after moving more than this in x or y, and a zoom rectangle needs at
// least this many pixels on both sides.
constexpr int kDragThreshold = 3;  // pixels before a press becomes a drag
// Radii are in client pixels, because HitPoint and HitLine receive the mouse position in pixels.
constexpr double kPointRadius = 5; // a click this near a point hits it
constexpr double kLineRadius = 4;  // a click this near a line hits it

// Keeps a pixel inside r, up to right() - 1 and bottom() - 1; a drag that ends left of the plot
// area at x = 10, with r.x = 50, is treated as ending at x = 50.
wxPoint clamp_to(const PixelRect& r, const wxPoint& p)
{
    return wxPoint(std::clamp(p.x, r.x, r.right() - 1), std::clamp(p.y, r.y, r.bottom() - 1));
}

} // namespace

// --- Actions -----------------------------------------------------------------

void wxPlotCtrl::ZoomBy(double fx, double fy)
{
    // Zooms about the centre of the current view, so the point at the middle of the plot stays
    // where it is.
    const PlotRect& view = View();
    PlotRect zoomed;
    // When zoom_view refuses the result, the view is left as it is and the parents get an ERROR
    // event instead of a view change.
    if (!norva::chart::zoom_view(view, fx, fy, view.centreX(), view.centreY(), zoomed)) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ERROR, active_);
        event.SetString("Cannot zoom in any further");
        Send(event);
        return;
    }
    // fit is false, so after a zoom the view no longer follows the curves as they come and go.
    ApplyView(zoomed, false, true);
}

// fx and fy are fractions of the view's own size: with x running from 0 to 10, fx = 0.1 shifts the
// view by 1 unit along x.
void wxPlotCtrl::PanByFraction(double fx, double fy)
{
    const PlotRect& view = View();
    ApplyView(norva::chart::pan_view(view, fx * view.width(), fy * view.height()), false, true);
}

// Returns early on a zero move so that no view events are sent for a motion that changed nothing.
void wxPlotCtrl::PanByPixels(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return;
    // dx is negated so the plot moves with the mouse; dy keeps its sign because client y grows
    // downward while plot y grows upward.
    ViewTransform t(View(), CurrentLayout().area);
    // The plot follows the mouse: dragging right shows what lies left.
    ApplyView(norva::chart::pan_view(View(), -dx * t.plotPerPixelX(), dy * t.plotPerPixelY()),
              false, true);
}

// With no active curve it picks curve 0; otherwise it wraps, so with 3 curves and curve 2 active
// the next is 0. A vetoed change keeps the current curve.
void wxPlotCtrl::CycleActiveCurve()
{
    const int n = GetCurveCount();
    if (n == 0)
        return;
    SetActiveIndex(active_ < 0 ? 0 : (active_ + 1) % n, true);
}

// Does nothing while the cursor is not valid, because GetDataCurve(-1) gives nullptr.
void wxPlotCtrl::MoveCursor(int step)
{
    const wxPlotData* data = GetDataCurve(cursorCurve_);
    if (!data)
        return;
    const std::vector<double>& xs = data->GetXData();
    const std::vector<double>& ys = data->GetYData();
    // Steps over points with a non-finite x or y and stops at either end without wrapping: from
    // index 4 with point 5 NaN, step 1 lands on 6. When no finite point is left in that direction,
    // the cursor stays put.
    for (int i = cursorIndex_ + step; i >= 0 && i < data->GetCount(); i += step) {
        if (std::isfinite(xs[static_cast<std::size_t>(i)])
            && std::isfinite(ys[static_cast<std::size_t>(i)])) {
            SetCursorDataIndex(cursorCurve_, i, true);
            return;
        }
    }
}

// Checks the active curve first, then the others from last to first; only a strictly nearer point
// replaces a hit, so ties go to the active curve, then to the higher index.
bool wxPlotCtrl::HitPoint(double px, double py, int& curve, int& index) const
{
    ViewTransform t(View(), CurrentLayout().area);
    curve = -1;
    index = -1;
    // best is read only once curve >= 0, so its starting value never decides a hit.
    double best = 0;
    // The active curve lies on top, so it wins a tie.
    auto consider = [&](int c) {
        const wxPlotData& d = curves_[static_cast<std::size_t>(c)]->data;
        norva::chart::PointHit hit = norva::chart::nearest_point(
            d.GetXData().data(), d.GetYData().data(), d.GetXData().size(), t, px, py, kPointRadius);
        // A negative hit.index means no point of this curve lies within kPointRadius.
        if (hit.index >= 0 && (curve < 0 || hit.distance < best)) {
            curve = c;
            index = static_cast<int>(hit.index);
            best = hit.distance;
        }
    };
    if (active_ >= 0)
        consider(active_);
    for (int c = GetCurveCount() - 1; c >= 0; --c) {
        if (c != active_)
            consider(c);
    }
    return curve >= 0;
}

// Without lines or a spline drawn there is nothing to click on, so no curve is hit.
int wxPlotCtrl::HitLine(double px, double py) const
{
    if (!drawLines_ && !drawSpline_)
        return -1;
    ViewTransform t(View(), CurrentLayout().area);
    int found = -1;
    // best starts at the radius, so only a line within 4 pixels can be found.
    double best = kLineRadius;
    auto consider = [&](int c) {
        const wxPlotData& d = curves_[static_cast<std::size_t>(c)]->data;
        double dist = norva::chart::distance_to_line(d.GetXData().data(), d.GetYData().data(),
                                                     d.GetXData().size(), t, px, py);
        // The first curve within reach is taken at a distance equal to the radius; later curves
        // must be strictly nearer. If the active curve and another are both 3 pixels away, the
        // active one is kept.
        if (dist <= best && (found < 0 || dist < best)) {
            found = c;
            best = dist;
        }
    };
    if (active_ >= 0)
        consider(active_);
    for (int c = GetCurveCount() - 1; c >= 0; --c) {
        if (c != active_)
            consider(c);
    }
    return found;
}

// Works on the active curve only, or on every curve when none is active. Only the picture is
// invalidated, because selection changes neither the fit nor the layout.
void wxPlotCtrl::SelectPointsIn(const PlotRect& rect, bool select)
{
    for (int c = 0; c < GetCurveCount(); ++c) {
        if (active_ >= 0 && c != active_)
            continue;
        Curve& curve = *curves_[static_cast<std::size_t>(c)];
        const std::vector<double>& xs = curve.data.GetXData();
        const std::vector<double>& ys = curve.data.GetYData();
        // Grows the flags to the data size with new points unselected, so indexes below xs.size()
        // are valid.
        curve.selected.resize(xs.size(), 0);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Points with a NaN or infinite coordinate are never selected or unselected.
            if (std::isfinite(xs[i]) && std::isfinite(ys[i])
                && rect.contains(norva::chart::clamp_coord(xs[i]),
                                 norva::chart::clamp_coord(ys[i])))
                curve.selected[i] = select ? 1 : 0;
        }
    }
    InvalidatePicture();
}

// A point hit comes before a line hit. A single click makes that point's curve active and moves
// the cursor onto it; a double click only reports the point.
void wxPlotCtrl::ClickAt(const wxPoint& pos, bool doubleClick)
{
    int curve = -1, index = -1;
    if (HitPoint(pos.x, pos.y, curve, index)) {
        if (!doubleClick) {
            if (curve != active_)
                SetActiveIndex(curve, true);
            SetCursorDataIndex(curve, index, true);
        }
        const wxPlotData* data = GetDataCurve(curve);
        // These events go to handlers that may delete curves, so the curve and index are checked
        // again before they are read.
        if (!data || index >= data->GetCount())
            return; // a handler deleted it meanwhile
        wxPlotCtrlEvent event = MakeEvent(doubleClick ? wxEVT_PLOTCTRL_POINT_DOUBLECLICKED
                                                      : wxEVT_PLOTCTRL_POINT_CLICKED,
                                          curve, index);
        event.SetPosition(data->GetXValue(index), data->GetYValue(index));
        Send(event);
        return;
    }
    // A click on a line changes the active curve. The CLICKED event then carries the click in plot
    // coordinates and the active curve as it is after that change.
    if (!doubleClick) {
        int line = HitLine(pos.x, pos.y);
        if (line >= 0 && line != active_)
            SetActiveIndex(line, true);
    }
    wxPoint2DDouble p = ClientToPlot(wxPoint2DDouble(pos.x, pos.y));
    wxPlotCtrlEvent event
        = MakeEvent(doubleClick ? wxEVT_PLOTCTRL_DOUBLECLICKED : wxEVT_PLOTCTRL_CLICKED, active_);
    event.SetPosition(p.m_x, p.m_y);
    Send(event);
}

// Shift, Ctrl and Alt together mean pan; Shift alone, or Shift with Ctrl only, means select; Ctrl
// alone means deselect; otherwise zoom. A vetoed MOUSE_FUNC_CHANGING keeps the previous function,
// and that one is returned.
int wxPlotCtrl::ChooseMouseFunction(const wxMouseEvent& e)
{
    int wanted = wxPLOTCTRL_MOUSE_ZOOM;
    if (e.ShiftDown() && e.ControlDown() && e.AltDown())
        wanted = wxPLOTCTRL_MOUSE_PAN;
    else if (e.ShiftDown())
        wanted = wxPLOTCTRL_MOUSE_SELECT;
    else if (e.ControlDown())
        wanted = wxPLOTCTRL_MOUSE_DESELECT;
    if (wanted != mouseFunction_) {
        wxPoint2DDouble p = ClientToPlot(wxPoint2DDouble(e.GetX(), e.GetY()));
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGING, active_);
        event.SetMouseFunction(wanted);
        event.SetPosition(p.m_x, p.m_y);
        if (Send(event)) {
            mouseFunction_ = wanted;
            wxPlotCtrlEvent changed = MakeEvent(wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGED, active_);
            changed.SetMouseFunction(wanted);
            changed.SetPosition(p.m_x, p.m_y);
            Send(changed);
        }
    }
    return mouseFunction_;
}

// Refreshes only after an area drag, because only that drag has a dashed rectangle on screen to
// erase.
void wxPlotCtrl::CancelDrag()
{
    const bool area = drag_ == Drag::Area;
    drag_ = Drag::None;
    if (HasCapture())
        ReleaseMouse();
    if (area)
        Refresh(false);
}

void wxPlotCtrl::FinishDrag(const wxPoint& pos)
{
    // drag_ is copied first because CancelDrag resets it to None.
    const Drag drag = drag_;
    CancelDrag();
    if (drag != Drag::Area)
        return; // panning was applied while moving
    const PixelRect& area = CurrentLayout().area;
    // Both corners are clamped into the plot area, so a drag that ends outside the window still
    // gives a rectangle inside the view.
    const wxPoint a = clamp_to(area, dragStart_);
    const wxPoint b = clamp_to(area, pos);
    ViewTransform t(View(), area);
    const PlotRect rect = t.plotRectFromPixels(a.x, a.y, b.x, b.y);

    wxPoint2DDouble p = ClientToPlot(wxPoint2DDouble(b.x, b.y));
    // AREA_SEL_CREATED is sent for every finished area drag, even one too thin to zoom into.
    wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_AREA_SEL_CREATED, active_);
    event.SetMouseFunction(dragFunction_);
    event.SetPosition(p.m_x, p.m_y);
    Send(event);

    if (dragFunction_ == wxPLOTCTRL_MOUSE_ZOOM) {
        // A drag 100 pixels wide but 2 pixels high is ignored; 3 pixels on each side is enough.
        if (std::abs(b.x - a.x) < kDragThreshold || std::abs(b.y - a.y) < kDragThreshold)
            return; // too thin to zoom into
        if (!norva::chart::is_allowed_view(rect)) {
            wxPlotCtrlEvent error = MakeEvent(wxEVT_PLOTCTRL_ERROR, active_);
            error.SetString("Cannot zoom in any further");
            Send(error);
            return;
        }
        ApplyView(rect, false, true);
    } else if (dragFunction_ == wxPLOTCTRL_MOUSE_SELECT
               || dragFunction_ == wxPLOTCTRL_MOUSE_DESELECT) {
        SelectPointsIn(rect, dragFunction_ == wxPLOTCTRL_MOUSE_SELECT);
    }
}

// --- Mouse -------------------------------------------------------------------

void wxPlotCtrl::OnMouse(wxMouseEvent& e)
{
    const wxEventType type = e.GetEventType();
    const wxPoint pos = e.GetPosition();
    // The layout is fetched once, and every hit test in this event uses its plot area.
    const norva::chart::ChartLayout& layout = CurrentLayout();
    const bool inArea = layout.area.contains(pos.x, pos.y);

    if (type == wxEVT_LEAVE_WINDOW || type == wxEVT_ENTER_WINDOW) {
        // Leaving the window erases the cross hair; entering changes nothing until the first
        // motion.
        if (type == wxEVT_LEAVE_WINDOW && mouseInArea_) {
            mouseInArea_ = false;
            if (crossHairCursor_)
                Refresh(false);
        }
        e.Skip();
        return;
    }

    // The mouse function is chosen at the press and kept for the whole drag. A press on tick
    // labels starts an axis drag only while that axis is shown.
    if (type == wxEVT_LEFT_DOWN) {
        SetFocus();
        shiftAlone_ = false;
        dragStart_ = dragLast_ = mousePos_ = pos;
        if (inArea) {
            dragFunction_ = ChooseMouseFunction(e);
            drag_ = Drag::Pending;
        } else if (showXAxis_ && layout.xAxis.contains(pos.x, pos.y)) {
            drag_ = Drag::AxisX;
        } else if (showYAxis_ && layout.yAxis.contains(pos.x, pos.y)) {
            drag_ = Drag::AxisY;
        } else {
            drag_ = Drag::None;
        }
        // Capturing keeps motion and button-up events coming when the mouse leaves the window
        // during a drag.
        if (drag_ != Drag::None && !HasCapture())
            CaptureMouse();
        e.Skip(); // lets the toolkit give the focus
        return;
    }

    // A double click drops any drag begun by its first press and reports a double click, not a
    // click.
    if (type == wxEVT_LEFT_DCLICK) {
        shiftAlone_ = false;
        CancelDrag();
        if (inArea)
            ClickAt(pos, true);
        return;
    }

    if (type == wxEVT_LEFT_UP) {
        // Still Pending means the mouse never moved past the threshold, so the release counts as a
        // click, but only inside the plot area.
        if (drag_ == Drag::Pending) {
            CancelDrag();
            if (inArea)
                ClickAt(pos, false);
        } else if (drag_ != Drag::None) {
            FinishDrag(pos);
        }
        return;
    }

    if (type != wxEVT_MOTION) {
        e.Skip();
        return;
    }

    // The old state lets the cross hair be erased on the first motion outside the area.
    const bool wasInArea = mouseInArea_;
    mousePos_ = pos;
    mouseInArea_ = inArea;

    if (drag_ != Drag::None && !e.LeftIsDown())
        CancelDrag(); // the button went up where we did not see it
    switch (drag_) {
    // Starting at (100, 100), a motion to (104, 101) moves 4 > 3 pixels, so the drag begins.
    // dragLast_ still equals dragStart_, so the first pan covers the whole move since the press.
    case Drag::Pending:
        if (std::abs(pos.x - dragStart_.x) > kDragThreshold
            || std::abs(pos.y - dragStart_.y) > kDragThreshold) {
            if (dragFunction_ == wxPLOTCTRL_MOUSE_PAN) {
                drag_ = Drag::Pan;
                PanByPixels(pos.x - dragLast_.x, pos.y - dragLast_.y);
                dragLast_ = pos;
            } else if (dragFunction_ != wxPLOTCTRL_MOUSE_NOTHING) {
                wxPoint2DDouble p = ClientToPlot(wxPoint2DDouble(dragStart_.x, dragStart_.y));
                wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_AREA_SEL_CREATING, active_);
                event.SetMouseFunction(dragFunction_);
                event.SetPosition(p.m_x, p.m_y);
                // A veto of AREA_SEL_CREATING drops the drag. With MOUSE_NOTHING the press stays
                // Pending until release.
                if (Send(event))
                    drag_ = Drag::Area;
                else
                    CancelDrag();
            }
        }
        break;
    case Drag::Area: {
        wxPoint2DDouble p = ClientToPlot(wxPoint2DDouble(pos.x, pos.y));
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_AREA_SEL_CHANGING, active_);
        event.SetMouseFunction(dragFunction_);
        event.SetPosition(p.m_x, p.m_y);
        // The CHANGING result is ignored; the repaint redraws the rectangle to the new mouse
        // position.
        Send(event);
        Refresh(false);
        break;
    }
    // Each pan moves by the motion since the last event, so the plot stays under the mouse.
    case Drag::Pan:
        PanByPixels(pos.x - dragLast_.x, pos.y - dragLast_.y);
        dragLast_ = pos;
        break;
    // An x axis drag uses only horizontal motion, and a y axis drag only vertical motion.
    case Drag::AxisX:
        PanByPixels(pos.x - dragLast_.x, 0);
        dragLast_ = pos;
        break;
    case Drag::AxisY:
        PanByPixels(0, pos.y - dragLast_.y);
        dragLast_ = pos;
        break;
    case Drag::None:
        break;
    }

    if (inArea) {
        wxPoint2DDouble p = ClientToPlot(wxPoint2DDouble(pos.x, pos.y));
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_MOUSE_MOTION, active_);
        event.SetPosition(p.m_x, p.m_y);
        Send(event);
    }
    // Repaints while inside the area, and once more on leaving it, so the cross hair follows or
    // disappears.
    if (crossHairCursor_ && (inArea || wasInArea))
        Refresh(false);
}

// Capture is already gone, so the drag is dropped without ReleaseMouse, and the repaint erases any
// rectangle.
void wxPlotCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    drag_ = Drag::None;
    Refresh(false);
}

// --- Keys --------------------------------------------------------------------

void wxPlotCtrl::OnKeyDown(wxKeyEvent& e)
{
    const int key = e.GetKeyCode();
    // Any other key, a left press or a double click clears shiftAlone_, so Shift used as a
    // modifier does not cycle curves.
    if (key == WXK_SHIFT) {
        // Shift pressed and released with nothing else selects the next curve.
        shiftAlone_ = !e.ControlDown() && !e.AltDown();
        e.Skip();
        return;
    }
    shiftAlone_ = false;
    if (e.ControlDown() || e.AltDown()) {
        e.Skip(); // for the menu accelerators (Alt-X, Ctrl-O)
        return;
    }
    switch (key) {
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        // DeleteCurve sends its events, so a handler can veto the deletion.
        if (active_ >= 0)
            DeleteCurve(active_, true);
        return;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        PanByFraction(-kPanStep, 0);
        return;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        PanByFraction(kPanStep, 0);
        return;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        PanByFraction(0, kPanStep);
        return;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        PanByFraction(0, -kPanStep);
        return;
    default:
        e.Skip(); // letters and punctuation arrive as characters
    }
}

void wxPlotCtrl::OnKeyUp(wxKeyEvent& e)
{
    // Cycles only when nothing disarmed the flag between the Shift press and its release.
    if (e.GetKeyCode() == WXK_SHIFT && shiftAlone_) {
        shiftAlone_ = false;
        CycleActiveCurve();
    }
    e.Skip();
}

void wxPlotCtrl::OnChar(wxKeyEvent& e)
{
    // The letter keys act only without Alt or Ctrl: Alt-X is the menu's exit.
    if (e.ControlDown() || e.AltDown()) {
        e.Skip();
        return;
    }
    // Falls back to the key code when the event has no Unicode character.
    int c = e.GetUnicodeKey();
    if (c == WXK_NONE)
        c = e.GetKeyCode();
    // std::tolower is called only for ASCII values, so 'Q' acts like 'q'; values outside unsigned
    // char would not be valid arguments to it.
    if (c > 0 && c < 128)
        c = std::tolower(c);
    const double in = kZoomStep, out = 1 / kZoomStep;
    // The keys form the grid from the header: x factor by column (out, 1, in), y factor by row
    // (in, 1, out); 'e' calls ZoomBy(1.5, 1.5).
    switch (c) {
    case 'q':
        ZoomBy(out, in);
        return;
    case 'w':
        ZoomBy(1, in);
        return;
    case 'e':
        ZoomBy(in, in);
        return;
    case 'a':
        ZoomBy(out, 1);
        return;
    case 's':
        FitView(true);
        return;
    case 'd':
        ZoomBy(in, 1);
        return;
    case 'z':
        ZoomBy(out, out);
        return;
    case 'x':
        ZoomBy(1, out);
        return;
    case 'c':
        ZoomBy(in, out);
        return;
    // Both characters of each key are accepted, so the cursor moves with or without Shift.
    case ',':
    case '<':
        MoveCursor(-1);
        return;
    case '.':
    case '>':
        MoveCursor(1);
        return;
    default:
        e.Skip();
    }
}

// --- Scroll bars ---------------------------------------------------------------

void wxPlotCtrl::OnScroll(wxScrollEvent& e)
{
    // Any scroll event not from the vertical bar is treated as horizontal.
    wxScrollBar* bar = e.GetEventObject() == vScroll_ ? vScroll_ : hScroll_;
    if (e.GetEventType() == wxEVT_SCROLL_THUMBTRACK) {
        trackedBar_ = bar;
        // With scrollOnThumbRelease_ the thumb moves freely, and the view follows only on a later
        // non-tracking event.
        if (scrollOnThumbRelease_)
            return;
    } else {
        trackedBar_ = nullptr;
    }
    const PlotRect& view = View();
    const PlotRect& ext = scrollExtent_;
    // Starts from the current view, so the other axis and the view's size stay unchanged.
    PlotRect moved = view;
    if (bar == hScroll_) {
        double w = view.width();
        moved.xmin = norva::chart::view_low_from_scroll(ext.xmin, ext.xmax, w, e.GetPosition(),
                                                        norva::chart::kScrollUnits, false);
        moved.xmax = moved.xmin + w;
    } else {
        double h = view.height();
        moved.ymin = norva::chart::view_low_from_scroll(ext.ymin, ext.ymax, h, e.GetPosition(),
                                                        norva::chart::kScrollUnits, true);
        moved.ymax = moved.ymin + h;
    }
    ApplyView(moved, false, true);
    // Scroll bars are reset only when no thumb is tracked, so the thumb under the user's drag is
    // left alone.
    if (!trackedBar_)
        UpdateScrollBars();
}

// --- Overlays ------------------------------------------------------------------

void wxPlotCtrl::DrawOverlays(wxDC& dc)
{
    const PixelRect& area = CurrentLayout().area;
    // The rectangle is drawn from the press point to the mouse, clamped like in FinishDrag: blue
    // for select, red for deselect, black otherwise.
    if (drag_ == Drag::Area) {
        wxPoint a = clamp_to(area, dragStart_), b = clamp_to(area, mousePos_);
        wxColour colour = dragFunction_ == wxPLOTCTRL_MOUSE_SELECT ? wxColour(0, 0, 200)
            : dragFunction_ == wxPLOTCTRL_MOUSE_DESELECT           ? wxColour(200, 0, 0)
                                                                   : *wxBLACK;
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SHORT_DASH));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxRect(a, b));
    }
    // The cross hair spans the whole plot area through the last mouse position.
    if (crossHairCursor_ && mouseInArea_) {
        dc.SetPen(wxPen(wxColour(90, 90, 90), 1, wxPENSTYLE_DOT));
        dc.DrawLine(area.x, mousePos_.y, area.right(), mousePos_.y);
        dc.DrawLine(mousePos_.x, area.y, mousePos_.x, area.bottom());
    }
}
