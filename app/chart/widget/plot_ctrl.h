#pragma once
// The chart window: curves of points drawn over axes with tick labels and a
// grid, an optional title, axis labels and key, two scroll bars, an active
// curve, a cursor on one point, and the user's mouse and key actions:
//   move origin   scroll bars, left drag on the tick labels, arrow keys,
//                 shift+ctrl+alt and left drag in the plot area;
//   zoom          left drag an area, or the keys q w e / a s d / z x c laid
//                 out as a grid: the left column zooms x out, the right
//                 column x in, the top row y in, the bottom row y out, and
//                 's' fits the view to the curves;
//   active curve  click on a curve; shift pressed and released alone
//                 selects the next one;
//   delete        the Delete key deletes the active curve;
//   points        shift + left drag selects the points in an area, ctrl +
//                 left drag unselects them (of the active curve, or of
//                 every curve when none is active);
//   cursor        a click on a point puts the cursor there; ',' or '<' and
//                 '.' or '>' move it one finite point back or forward.
// Every change the user makes is announced to the parent windows with a
// wxPlotCtrlEvent (plot_event.h).
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/scrolbar.h>
#include <wx/window.h>

#include "app/chart/data/plot_data.h"
#include "app/chart/view/data_bounds.h"
#include "app/chart/view/layout.h"
#include "app/chart/view/plot_rect.h"
#include "app/chart/widget/plot_event.h"

// Axis placement passed to the constructor: the y axis on the left and the
// x axis at the bottom, the only placement drawn.
enum {
    wxPLOTCTRL_AXIS_LEFT = 0x020,
    wxPLOTCTRL_AXIS_BOTTOM = 0x200,
    wxPLOTCTRL_DEFAULT_AXES = wxPLOTCTRL_AXIS_LEFT | wxPLOTCTRL_AXIS_BOTTOM // 0x220
};

class wxPlotCtrl : public wxWindow {
public:
    wxPlotCtrl();
    wxPlotCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long axisType = wxPLOTCTRL_DEFAULT_AXES,
               const wxString& name = "wxPlotCtrl");
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long axisType = wxPLOTCTRL_DEFAULT_AXES,
                const wxString& name = "wxPlotCtrl");
    ~wxPlotCtrl() override;

    long GetAxisType() const { return axisType_; }

    // --- Curves ------------------------------------------------------------
    // Appends a copy of `curve` (which must be IsOk()) at the end of the
    // list; with `select` it becomes the active curve. Sends ADD_CURVE (and
    // the selection notifications) when `sendEvent`; an invalid curve is
    // refused with ERROR.
    bool AddCurve(const wxPlotData& curve, bool select = false, bool sendEvent = false);
    // Deletes curve `index`, or every curve for -1; later curves move down
    // by one. Sends DELETING_CURVE (a veto keeps the curve) and
    // DELETED_CURVE when `sendEvent`. Deleting the active curve leaves no
    // active curve; the cursor goes with its curve. Deleting every curve
    // also makes the view fit the curves again. False for a bad index or a
    // veto.
    bool DeleteCurve(int index, bool sendEvent = false);
    int GetCurveCount() const { return static_cast<int>(curves_.size()); }
    // The chart's own data of curve `index` (nullptr for a bad index); call
    // Redraw() after changing it.
    wxPlotData* GetDataCurve(int index);
    const wxPlotData* GetDataCurve(int index) const;

    // The active (selected) curve, -1 when none.
    int GetActiveIndex() const { return active_; }
    wxPlotData* GetActiveDataCurve() { return GetDataCurve(active_); }
    // -1 leaves no active curve. Sends CURVE_SEL_CHANGING (can be vetoed)
    // and CURVE_SEL_CHANGED when `sendEvent` and the index changes.
    bool SetActiveIndex(int index, bool sendEvent = false);

    // Points selected with shift + drag.
    bool IsPointSelected(int curve, int index) const;
    int GetSelectedPointCount(int curve) const;

    // --- Cursor --------------------------------------------------------------
    bool IsCursorValid() const { return cursorCurve_ >= 0; }
    // The cursor's point (x, y); (0, 0) while the cursor is not valid.
    wxPoint2DDouble GetCursorPoint() const;
    int GetCursorCurveIndex() const { return cursorCurve_; }
    int GetCursorDataIndex() const { return cursorIndex_; }
    // Puts the cursor on point `index` of curve `curve`. Sends
    // CURSOR_CHANGING (can be vetoed) and CURSOR_CHANGED when `sendEvent`.
    bool SetCursorDataIndex(int curve, int index, bool sendEvent = false);
    void InvalidateCursor(bool sendEvent = false);

    // --- View ----------------------------------------------------------------
    // The plot rectangle shown: x, y of its lower left corner, width, height.
    wxRect2DDouble GetViewRect() const;
    // Shows `view` (brought inside the coordinate limits); the view then
    // stays until changed, whatever curves come. Sends VIEW_CHANGING (can be
    // vetoed) and VIEW_CHANGED when `sendEvent`.
    bool SetViewRect(const wxRect2DDouble& view, bool sendEvent = false);
    // Fits the view to the finite points of every curve and keeps fitting it
    // as curves come and go, until the view is changed.
    bool FitView(bool sendEvent = false);
    bool IsFitView() const { return fitMode_; }

    // The plot area in client pixels, and conversions between client pixels
    // and plot coordinates.
    wxRect GetPlotAreaRect() const;
    wxPoint2DDouble ClientToPlot(const wxPoint2DDouble& pixel) const;
    wxPoint2DDouble PlotToClient(const wxPoint2DDouble& point) const;

    // What a left drag in the plot area did last (wxPlotCtrlMouse_Type).
    int GetMouseFunction() const { return mouseFunction_; }

    // --- Display switches (each setter redraws) --------------------------------
    bool GetScrollOnThumbRelease() const { return scrollOnThumbRelease_; }
    bool GetCrossHairCursor() const { return crossHairCursor_; }
    bool GetDrawSymbols() const { return drawSymbols_; }
    bool GetDrawLines() const { return drawLines_; }
    bool GetDrawSpline() const { return drawSpline_; }
    bool GetDrawGrid() const { return drawGrid_; }
    bool GetShowXAxis() const { return showXAxis_; }
    bool GetShowYAxis() const { return showYAxis_; }
    bool GetShowXAxisLabel() const { return showXAxisLabel_; }
    bool GetShowYAxisLabel() const { return showYAxisLabel_; }
    bool GetShowPlotTitle() const { return showPlotTitle_; }
    bool GetShowKey() const { return showKey_; }

    void SetScrollOnThumbRelease(bool on);
    void SetCrossHairCursor(bool on);
    void SetDrawSymbols(bool on);
    void SetDrawLines(bool on);
    void SetDrawSpline(bool on);
    void SetDrawGrid(bool on);
    void SetShowXAxis(bool on);
    void SetShowYAxis(bool on);
    void SetShowXAxisLabel(bool on);
    void SetShowYAxisLabel(bool on);
    void SetShowPlotTitle(bool on);
    void SetShowKey(bool on);

    // Texts shown by the title and axis-label switches.
    const wxString& GetPlotTitle() const { return title_; }
    const wxString& GetXAxisLabel() const { return xLabel_; }
    const wxString& GetYAxisLabel() const { return yLabel_; }
    void SetPlotTitle(const wxString& text);
    void SetXAxisLabel(const wxString& text);
    void SetYAxisLabel(const wxString& text);

    // Draws everything again (after curve data changed through
    // GetDataCurve).
    void Redraw();

    // Draws the chart as it would show in a client area of `size` into dc
    // (the backing bitmap of the window; also for pictures and timing).
    void DrawWholePlot(wxDC& dc, const wxSize& size);

protected:
    wxSize DoGetBestSize() const override { return FromDIP(wxSize(400, 300)); }

private:
    struct Curve {
        wxPlotData data;
        std::vector<char> selected;      // per point; may be shorter than the data
        norva::chart::DataBounds bounds; // of the finite points, kept for fitting
    };
    enum class Drag { None, Pending, Area, Pan, AxisX, AxisY };

    bool Send(wxPlotCtrlEvent& event);
    wxPlotCtrlEvent MakeEvent(wxEventType type, int curve = -1, int dataIndex = -1);
    bool SendViewEvent(wxEventType type, const norva::chart::PlotRect& view);

    // Lazily computed state.
    void InvalidateData();    // curves came or went: refit, re-layout, repaint
    void InvalidateView();    // view changed: re-layout, repaint
    void InvalidatePicture(); // looks changed: repaint
    const norva::chart::PlotRect& DataFit() const;
    const norva::chart::PlotRect& View() const;
    const norva::chart::ChartLayout& CurrentLayout() const;
    norva::chart::ChartLayout ComputeLayout(const wxSize& size) const;
    void PlaceScrollBars() const;
    void UpdateScrollBars();
    bool ApplyView(const norva::chart::PlotRect& view, bool fit, bool sendEvent);

    // User actions.
    void ZoomBy(double fx, double fy);
    void PanByFraction(double fx, double fy);
    void PanByPixels(double dx, double dy);
    void CycleActiveCurve();
    void MoveCursor(int step);
    bool HitPoint(double px, double py, int& curve, int& index) const;
    int HitLine(double px, double py) const;
    void SelectPointsIn(const norva::chart::PlotRect& rect, bool select);
    void ClickAt(const wxPoint& pos, bool doubleClick);
    void FinishDrag(const wxPoint& pos);
    void CancelDrag();
    int ChooseMouseFunction(const wxMouseEvent& event);

    // Event handlers.
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnScroll(wxScrollEvent& event);

    void DrawOverlays(wxDC& dc);

    long axisType_ = wxPLOTCTRL_DEFAULT_AXES;
    std::vector<std::unique_ptr<Curve>> curves_;
    int active_ = -1;
    int cursorCurve_ = -1;
    int cursorIndex_ = -1;

    bool fitMode_ = true;
    norva::chart::PlotRect view_{-1, 1, -1, 1}; // the view when not fitting
    mutable norva::chart::PlotRect dataFit_;
    mutable bool dataFitValid_ = false;
    mutable norva::chart::ChartLayout layout_;
    mutable wxSize layoutSize_;
    mutable bool layoutValid_ = false;

    bool scrollOnThumbRelease_ = false;
    bool crossHairCursor_ = false;
    bool drawSymbols_ = false;
    bool drawLines_ = true;
    bool drawSpline_ = false;
    bool drawGrid_ = true;
    bool showXAxis_ = true;
    bool showYAxis_ = true;
    bool showXAxisLabel_ = false;
    bool showYAxisLabel_ = false;
    bool showPlotTitle_ = false;
    bool showKey_ = true;
    wxString title_ = "Title";
    wxString xLabel_ = "X-Axis";
    wxString yLabel_ = "Y-Axis";

    wxScrollBar* hScroll_ = nullptr;
    wxScrollBar* vScroll_ = nullptr;
    norva::chart::PlotRect scrollExtent_;
    wxScrollBar* trackedBar_ = nullptr; // its thumb is being dragged

    wxBitmap backing_;
    bool backingValid_ = false;

    int mouseFunction_ = wxPLOTCTRL_MOUSE_ZOOM;
    Drag drag_ = Drag::None;
    int dragFunction_ = wxPLOTCTRL_MOUSE_NOTHING;
    wxPoint dragStart_;
    wxPoint dragLast_;
    wxPoint mousePos_;
    bool mouseInArea_ = false;
    bool shiftAlone_ = false;
};
