/*
 * Implements a wxWidgets chart control that holds curves, a view and a cursor, and paints them
 * through a cached bitmap. Deleting curves and changing the active curve, cursor or view can be
 * announced by a changing event that a handler may refuse, then a changed event. Cached state is
 * dropped in a chain: InvalidateData clears the data fit, InvalidateView the layout and scroll bar
 * state, InvalidatePicture the bitmap. OnPaint rebuilds only what is stale, redraws the chart into
 * the backing bitmap when needed and draws overlays on top of it.
 */
#include "app/chart/widget/plot_ctrl.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "app/chart/view/data_bounds.h"
#include "app/chart/view/scroll_mapping.h"
#include "app/chart/view/ticks.h"
#include "app/chart/view/view_ops.h"
#include "app/chart/view/view_transform.h"
#include "app/chart/widget/plot_painter.h"

using norva::chart::ChartLayout;
using norva::chart::PlotRect;
using norva::chart::ViewTransform;

namespace {

// The rectangle's origin is taken as the low corner in both directions, so m_y maps to ymin,
// matching to_wx_rect below.
PlotRect to_plot_rect(const wxRect2DDouble& r)
{
    return {r.m_x, r.m_x + r.m_width, r.m_y, r.m_y + r.m_height};
}

wxRect2DDouble to_wx_rect(const PlotRect& r)
{
    return wxRect2DDouble(r.xmin, r.ymin, r.width(), r.height());
}

} // namespace

wxPlotCtrl::wxPlotCtrl() = default;

wxPlotCtrl::wxPlotCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long axisType, const wxString& name)
{
    Create(parent, id, pos, size, axisType, name);
}

bool wxPlotCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long axisType, const wxString& name)
{
    // Set before the window is created so that OnPaint alone paints the background and no erase
    // step runs under the backing bitmap.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, pos, size,
                          wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE, name))
        return false;
    axisType_ = axisType;
    hScroll_ = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    vScroll_ = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    const wxEventTypeTag<wxScrollEvent> scrollTypes[]
        = {wxEVT_SCROLL_TOP,        wxEVT_SCROLL_BOTTOM,      wxEVT_SCROLL_LINEUP,
           wxEVT_SCROLL_LINEDOWN,   wxEVT_SCROLL_PAGEUP,      wxEVT_SCROLL_PAGEDOWN,
           wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE};
    // Every listed scroll event of both bars goes to the one OnScroll handler.
    for (wxScrollBar* bar : {hScroll_, vScroll_}) {
        for (const auto& type : scrollTypes)
            bar->Bind(type, &wxPlotCtrl::OnScroll, this);
    }
    Bind(wxEVT_PAINT, &wxPlotCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &wxPlotCtrl::OnSize, this);
    const wxEventTypeTag<wxMouseEvent> mouseTypes[]
        = {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP,      wxEVT_LEFT_DCLICK,
           wxEVT_MOTION,    wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW};
    for (const auto& type : mouseTypes)
        Bind(type, &wxPlotCtrl::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &wxPlotCtrl::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &wxPlotCtrl::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &wxPlotCtrl::OnKeyUp, this);
    Bind(wxEVT_CHAR, &wxPlotCtrl::OnChar, this);
    // Needs both bars to exist; sets their ranges and thumbs from the current view.
    UpdateScrollBars();
    return true;
}

wxPlotCtrl::~wxPlotCtrl()
{
    if (HasCapture())
        ReleaseMouse();
    // The scroll bars go first, while their handlers still have a chart.
    DestroyChildren();
    // With the pointers null, PlaceScrollBars and UpdateScrollBars return early for any call made
    // after this point.
    hScroll_ = vScroll_ = nullptr;
}

// --- Notifications ---------------------------------------------------------

bool wxPlotCtrl::Send(wxPlotCtrlEvent& event)
{
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
    // The changing senders treat false as a refusal and abandon the change; the changed senders
    // ignore the result.
    return event.IsAllowed();
}

wxPlotCtrlEvent wxPlotCtrl::MakeEvent(wxEventType type, int curve, int dataIndex)
{
    wxPlotCtrlEvent event(type, GetId(), this);
    // GetDataCurve gives null for an index outside the list, such as -1, so such events carry no
    // curve.
    event.SetCurve(GetDataCurve(curve), curve);
    event.SetCurveDataIndex(dataIndex);
    return event;
}

bool wxPlotCtrl::SendViewEvent(wxEventType type, const PlotRect& view)
{
    wxPlotCtrlEvent event = MakeEvent(type, active_);
    // The event carries the view's lower-left corner, xmin and ymin, as its position.
    event.SetPosition(view.xmin, view.ymin);
    return Send(event);
}

// --- Curves ----------------------------------------------------------------

bool wxPlotCtrl::AddCurve(const wxPlotData& curve, bool select, bool sendEvent)
{
    if (!curve.IsOk()) {
        if (sendEvent) {
            wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ERROR);
            event.SetString("Invalid curve: it was never created");
            Send(event);
        }
        return false;
    }
    auto entry = std::make_unique<Curve>();
    entry->data = curve;
    // Bounds are taken once here; edits made later through GetDataCurve stay unseen until Redraw
    // recomputes them.
    entry->bounds.add(curve.GetXData().data(), curve.GetYData().data(), curve.GetXData().size());
    curves_.push_back(std::move(entry));
    const int index = GetCurveCount() - 1;
    InvalidateData();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_ADD_CURVE, index);
        Send(event);
    }
    // A handler of the add event may have deleted curves, so the index is checked again before
    // selecting.
    if (select && index < GetCurveCount())
        SetActiveIndex(index, sendEvent);
    return true;
}

bool wxPlotCtrl::DeleteCurve(int index, bool sendEvent)
{
    // Index -1 removes every curve: one deleting event that can refuse, then the drag, active
    // curve and cursor are reset and the view returns to fitting the data.
    if (index == -1) {
        if (curves_.empty())
            return true;
        if (sendEvent) {
            wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_DELETING_CURVE, -1);
            if (!Send(event))
                return false;
        }
        CancelDrag();
        curves_.clear();
        active_ = -1;
        cursorCurve_ = cursorIndex_ = -1;
        fitMode_ = true;
        InvalidateData();
        if (sendEvent) {
            wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_DELETED_CURVE, -1);
            Send(event);
        }
        return true;
    }
    if (index < 0 || index >= GetCurveCount())
        return false;
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_DELETING_CURVE, index);
        // A handler may have changed the list; only go on with the same one.
        const Curve* target = curves_[static_cast<std::size_t>(index)].get();
        if (!Send(event) || index >= GetCurveCount()
            || curves_[static_cast<std::size_t>(index)].get() != target)
            return false;
    }
    // Indices above the removed one shift down by one: removing curve 1 turns active curve 3 into
    // 2, and a cursor on curve 1 is dropped.
    curves_.erase(curves_.begin() + index);
    if (active_ == index)
        active_ = -1;
    else if (active_ > index)
        --active_;
    if (cursorCurve_ == index)
        cursorCurve_ = cursorIndex_ = -1;
    else if (cursorCurve_ > index)
        --cursorCurve_;
    InvalidateData();
    if (sendEvent) {
        // The curve no longer exists, so the event is built without one and carries only the old
        // index.
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_DELETED_CURVE);
        event.SetCurveIndex(index);
        Send(event);
    }
    return true;
}

wxPlotData* wxPlotCtrl::GetDataCurve(int index)
{
    if (index < 0 || index >= GetCurveCount())
        return nullptr;
    return &curves_[static_cast<std::size_t>(index)]->data;
}

const wxPlotData* wxPlotCtrl::GetDataCurve(int index) const
{
    if (index < 0 || index >= GetCurveCount())
        return nullptr;
    return &curves_[static_cast<std::size_t>(index)]->data;
}

bool wxPlotCtrl::SetActiveIndex(int index, bool sendEvent)
{
    // -1 clears the active curve; any other value must name an existing curve.
    if (index < -1 || index >= GetCurveCount())
        return false;
    if (index == active_)
        return true;
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, index);
        // The handler may have removed curves, so the index is checked against the list again.
        if (!Send(event) || index >= GetCurveCount())
            return false;
    }
    active_ = index;
    InvalidatePicture();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED, index);
        Send(event);
    }
    return true;
}

bool wxPlotCtrl::IsPointSelected(int curve, int index) const
{
    if (curve < 0 || curve >= GetCurveCount() || index < 0)
        return false;
    const std::vector<char>& sel = curves_[static_cast<std::size_t>(curve)]->selected;
    return static_cast<std::size_t>(index) < sel.size() && sel[static_cast<std::size_t>(index)];
}

int wxPlotCtrl::GetSelectedPointCount(int curve) const
{
    if (curve < 0 || curve >= GetCurveCount())
        return 0;
    const std::vector<char>& sel = curves_[static_cast<std::size_t>(curve)]->selected;
    return static_cast<int>(std::count(sel.begin(), sel.end(), 1));
}

// --- Cursor ----------------------------------------------------------------

wxPoint2DDouble wxPlotCtrl::GetCursorPoint() const
{
    const wxPlotData* data = GetDataCurve(cursorCurve_);
    // Without a valid cursor the origin is returned; DrawWholePlot reads it only after
    // IsCursorValid.
    if (!data || cursorIndex_ < 0 || cursorIndex_ >= data->GetCount())
        return wxPoint2DDouble(0, 0);
    return data->GetPoint(cursorIndex_);
}

bool wxPlotCtrl::SetCursorDataIndex(int curve, int index, bool sendEvent)
{
    const wxPlotData* data = GetDataCurve(curve);
    if (!data || index < 0 || index >= data->GetCount())
        return false;
    // Asking for the cursor it already has succeeds without sending events.
    if (curve == cursorCurve_ && index == cursorIndex_)
        return true;
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGING, curve, index);
        event.SetPosition(data->GetXValue(index), data->GetYValue(index));
        if (!Send(event))
            return false;
        // A handler may have deleted or changed curves, so the data is fetched again and the index
        // rechecked before use.
        data = GetDataCurve(curve);
        if (!data || index >= data->GetCount())
            return false;
    }
    cursorCurve_ = curve;
    cursorIndex_ = index;
    InvalidatePicture();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGED, curve, index);
        event.SetPosition(data->GetXValue(index), data->GetYValue(index));
        Send(event);
    }
    return true;
}

void wxPlotCtrl::InvalidateCursor(bool sendEvent)
{
    if (!IsCursorValid())
        return;
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGING);
        if (!Send(event))
            return;
    }
    cursorCurve_ = cursorIndex_ = -1;
    InvalidatePicture();
    if (sendEvent) {
        wxPlotCtrlEvent event = MakeEvent(wxEVT_PLOTCTRL_CURSOR_CHANGED);
        Send(event);
    }
}

// --- View --------------------------------------------------------------------

const PlotRect& wxPlotCtrl::DataFit() const
{
    // The fit is filled lazily from the per-curve bounds and kept until InvalidateData clears the
    // flag; the const method writes the cache.
    if (!dataFitValid_) {
        norva::chart::DataBounds bounds;
        for (const auto& c : curves_)
            bounds.merge(c->bounds);
        dataFit_ = norva::chart::fit_rect(bounds);
        dataFitValid_ = true;
    }
    return dataFit_;
}

const PlotRect& wxPlotCtrl::View() const { return fitMode_ ? DataFit() : view_; }

wxRect2DDouble wxPlotCtrl::GetViewRect() const { return to_wx_rect(View()); }

bool wxPlotCtrl::ApplyView(const PlotRect& requested, bool fit, bool sendEvent)
{
    const PlotRect view = fit ? DataFit() : norva::chart::limit_view(requested);
    // Nothing happens and no event is sent when the mode and the resulting view are both
    // unchanged.
    if (fit == fitMode_ && view == View())
        return true;
    if (sendEvent && !SendViewEvent(wxEVT_PLOTCTRL_VIEW_CHANGING, view))
        return false;
    fitMode_ = fit;
    // view_ is stored even in fit mode, where View() returns the data fit instead.
    view_ = view;
    InvalidateView();
    if (sendEvent)
        SendViewEvent(wxEVT_PLOTCTRL_VIEW_CHANGED, View());
    return true;
}

bool wxPlotCtrl::SetViewRect(const wxRect2DDouble& view, bool sendEvent)
{
    PlotRect r = to_plot_rect(view);
    // Non-finite corners are refused outright; finite ones are brought inside the limits by
    // limit_view in ApplyView.
    if (!std::isfinite(r.xmin) || !std::isfinite(r.xmax) || !std::isfinite(r.ymin)
        || !std::isfinite(r.ymax))
        return false;
    return ApplyView(r, false, sendEvent);
}

bool wxPlotCtrl::FitView(bool sendEvent) { return ApplyView(DataFit(), true, sendEvent); }

wxRect wxPlotCtrl::GetPlotAreaRect() const
{
    const norva::chart::PixelRect& a = CurrentLayout().area;
    return wxRect(a.x, a.y, a.width, a.height);
}

wxPoint2DDouble wxPlotCtrl::ClientToPlot(const wxPoint2DDouble& pixel) const
{
    ViewTransform t(View(), CurrentLayout().area);
    return wxPoint2DDouble(t.toPlotX(pixel.m_x), t.toPlotY(pixel.m_y));
}

wxPoint2DDouble wxPlotCtrl::PlotToClient(const wxPoint2DDouble& point) const
{
    ViewTransform t(View(), CurrentLayout().area);
    return wxPoint2DDouble(t.toPixelX(point.m_x), t.toPixelY(point.m_y));
}

// --- Layout and scroll bars ----------------------------------------------------

ChartLayout wxPlotCtrl::ComputeLayout(const wxSize& size) const
{
    norva::chart::LayoutInput in;
    in.width = size.x;
    in.height = size.y;
    in.showTitle = showPlotTitle_;
    in.showXAxis = showXAxis_;
    in.showYAxis = showYAxis_;
    in.showXLabel = showXAxisLabel_;
    in.showYLabel = showYAxisLabel_;
    const wxFont font = GetFont();
    {
        int w = 0, h = 0;
        wxFont tf = norva::chart::title_font(font);
        // An empty title is measured as "X", so the title row still gets a text height.
        GetTextExtent(title_.empty() ? wxString("X") : title_, &w, &h, nullptr, nullptr, &tf);
        in.titleHeight = h;
    }
    in.labelHeight = GetCharHeight();
    in.xTickHeight = GetCharHeight();
    in.hScrollHeight = hScroll_ ? hScroll_->GetBestSize().y : 0;
    in.vScrollWidth = vScroll_ ? vScroll_->GetBestSize().x : 0;

    // The y tick labels depend on the area's height, which does not depend
    // on their width: lay out once for the height, then for the width.
    in.yTickWidth = 0;
    ChartLayout first = norva::chart::compute_layout(in);
    const PlotRect& view = View();
    norva::chart::Ticks yt = norva::chart::nice_ticks(
        view.ymin, view.ymax,
        norva::chart::tick_target(first.area.height, norva::chart::kYTickSpacing));
    // The width of "0" is the minimum, so the tick column stays wide enough when nice_ticks
    // returns no ticks.
    int widest = GetTextExtent("0").x;
    for (double v : yt.values)
        widest = std::max(widest, GetTextExtent(norva::chart::format_tick(v, yt.step)).x);
    in.yTickWidth = widest;
    return norva::chart::compute_layout(in);
}

const ChartLayout& wxPlotCtrl::CurrentLayout() const
{
    const wxSize size = GetClientSize();
    // The layout is rebuilt whenever it was invalidated or the client size differs from the one it
    // was computed for, and each rebuild also places the scroll bars.
    if (!layoutValid_ || size != layoutSize_) {
        layout_ = ComputeLayout(size);
        layoutSize_ = size;
        layoutValid_ = true;
        PlaceScrollBars();
    }
    return layout_;
}

void wxPlotCtrl::PlaceScrollBars() const
{
    if (!hScroll_ || !vScroll_)
        return;
    auto place = [](wxScrollBar* bar, const norva::chart::PixelRect& r) {
        // A zero-sized layout rectangle still becomes a one-pixel bar.
        wxRect want(r.x, r.y, std::max(r.width, 1), std::max(r.height, 1));
        if (bar->GetRect() != want)
            bar->SetSize(want);
    };
    place(hScroll_, layout_.hScroll);
    place(vScroll_, layout_.vScroll);
}

void wxPlotCtrl::UpdateScrollBars()
{
    if (!hScroll_ || !vScroll_)
        return;
    const PlotRect& view = View();
    // The extent unites the data fit with the view, since scroll_state expects an extent that
    // holds the view.
    scrollExtent_ = norva::chart::united(DataFit(), view);
    const PlotRect& e = scrollExtent_;
    // The bar being dragged is left alone, so its thumb is not set back while its own scroll
    // events change the view.
    if (trackedBar_ != hScroll_) {
        auto s = norva::chart::scroll_state(e.xmin, e.xmax, view.xmin, view.xmax,
                                            norva::chart::kScrollUnits, false);
        hScroll_->SetScrollbar(s.position, s.thumb, s.range, s.thumb);
    }
    if (trackedBar_ != vScroll_) {
        auto s = norva::chart::scroll_state(e.ymin, e.ymax, view.ymin, view.ymax,
                                            norva::chart::kScrollUnits, true);
        vScroll_->SetScrollbar(s.position, s.thumb, s.range, s.thumb);
    }
}

// --- Invalidation and painting ----------------------------------------------------

void wxPlotCtrl::InvalidateData()
{
    dataFitValid_ = false;
    InvalidateView();
}

void wxPlotCtrl::InvalidateView()
{
    layoutValid_ = false;
    // The bars are reset at once, not at paint time, so they follow every view change.
    UpdateScrollBars();
    InvalidatePicture();
}

void wxPlotCtrl::InvalidatePicture()
{
    backingValid_ = false;
    // Refresh(false) skips the background erase, which the backing bitmap covers completely.
    Refresh(false);
}

void wxPlotCtrl::Redraw()
{
    // The data may have changed through GetDataCurve.
    for (auto& c : curves_) {
        // Each curve's bounds are reset before adding, otherwise old extremes would stay in the
        // merged fit.
        c->bounds = norva::chart::DataBounds();
        c->bounds.add(c->data.GetXData().data(), c->data.GetYData().data(),
                      c->data.GetXData().size());
    }
    InvalidateData();
}

void wxPlotCtrl::DrawWholePlot(wxDC& dc, const wxSize& size)
{
    norva::chart::PaintState s;
    s.curves.reserve(curves_.size());
    for (const auto& c : curves_)
        s.curves.push_back({&c->data, &c->selected});
    s.active = active_;
    s.view = View();
    // The cached layout belongs to the client size; any other size gets a layout computed just for
    // this call.
    s.layout = size == GetClientSize() ? CurrentLayout() : ComputeLayout(size);
    s.drawSymbols = drawSymbols_;
    s.drawLines = drawLines_;
    s.drawSpline = drawSpline_;
    s.drawGrid = drawGrid_;
    s.showXAxis = showXAxis_;
    s.showYAxis = showYAxis_;
    s.showXLabel = showXAxisLabel_;
    s.showYLabel = showYAxisLabel_;
    s.showTitle = showPlotTitle_;
    s.showKey = showKey_;
    s.title = title_;
    s.xLabel = xLabel_;
    s.yLabel = yLabel_;
    s.cursorValid = IsCursorValid();
    if (s.cursorValid) {
        wxPoint2DDouble p = GetCursorPoint();
        s.cursorX = p.m_x;
        s.cursorY = p.m_y;
    }
    s.font = GetFont();
    norva::chart::paint_chart(dc, size, s);
}

void wxPlotCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    // An empty client area has nothing to paint and no usable bitmap size.
    if (size.x <= 0 || size.y <= 0)
        return;
    // Called for its side effect: a stale layout is rebuilt and the scroll bars placed before
    // drawing.
    CurrentLayout();
    // The chart is redrawn into backing_ only when marked stale or when the size changed;
    // otherwise the existing bitmap is copied. Overlays go straight to the window on each paint
    // and never enter the bitmap.
    if (!backingValid_ || !backing_.IsOk() || backing_.GetSize() != size) {
        if (!backing_.IsOk() || backing_.GetSize() != size)
            backing_.Create(size);
        wxMemoryDC mdc(backing_);
        DrawWholePlot(mdc, size);
        backingValid_ = true;
    }
    dc.DrawBitmap(backing_, 0, 0);
    DrawOverlays(dc);
}

void wxPlotCtrl::OnSize(wxSizeEvent& event)
{
    // Clearing the flag forces a rebuild even when the size looks unchanged; Skip lets wxWidgets
    // run its own size handling too.
    layoutValid_ = false;
    CurrentLayout();
    InvalidatePicture();
    event.Skip();
}

// --- Display switches --------------------------------------------------------------

void wxPlotCtrl::SetScrollOnThumbRelease(bool on)
{
    scrollOnThumbRelease_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetCrossHairCursor(bool on)
{
    crossHairCursor_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetDrawSymbols(bool on)
{
    drawSymbols_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetDrawLines(bool on)
{
    drawLines_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetDrawSpline(bool on)
{
    drawSpline_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetDrawGrid(bool on)
{
    drawGrid_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetShowXAxis(bool on)
{
    showXAxis_ = on;
    // Axes, axis labels, the title and their texts change the layout, so they go through
    // InvalidateView; switches that only change drawing, such as symbols or the key, just
    // invalidate the picture.
    InvalidateView();
}

void wxPlotCtrl::SetShowYAxis(bool on)
{
    showYAxis_ = on;
    InvalidateView();
}

void wxPlotCtrl::SetShowXAxisLabel(bool on)
{
    showXAxisLabel_ = on;
    InvalidateView();
}

void wxPlotCtrl::SetShowYAxisLabel(bool on)
{
    showYAxisLabel_ = on;
    InvalidateView();
}

void wxPlotCtrl::SetShowPlotTitle(bool on)
{
    showPlotTitle_ = on;
    InvalidateView();
}

void wxPlotCtrl::SetShowKey(bool on)
{
    showKey_ = on;
    InvalidatePicture();
}

void wxPlotCtrl::SetPlotTitle(const wxString& text)
{
    // ComputeLayout measures the title text, so changing it can change the plot area's height.
    title_ = text;
    InvalidateView();
}

void wxPlotCtrl::SetXAxisLabel(const wxString& text)
{
    xLabel_ = text;
    InvalidateView();
}

void wxPlotCtrl::SetYAxisLabel(const wxString& text)
{
    yLabel_ = text;
    InvalidateView();
}
