/*
 * Builds the methods dialog from the control table, binds each control's events to member handlers
 * looked up by name, and keeps the shared settings record in step with what the controls show.
 * Construction runs in a fixed order: create every control into the id map, bind the handlers,
 * apply the effective ranges and values, lay the panel out, copy all values into the record, then
 * place the dialog on a display. The Recompute button runs the frame's computation inside its own
 * click handler, with its label turned to Stop. Clicks handled while that runs only set the
 * record's stop request. The analysis reports progress through setGauge and setSearchGauge, which
 * redraw the gauge and the two labels at once.
 */
#include "app/gui/methods_dlg.h"

#include "app/core/computation_failure.h"
#include "app/core/methods_controls.h"
#include "app/core/methods_values.h"
#include "app/core/progress_text.h"
#include "app/core/screen_place.h"
#include "app/gui/corvane_frame.h"
#include "app/gui/gui_settings.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/gbsizer.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using palvex::app::ControlDef;
using palvex::app::ControlKind;
using palvex::app::CopyOn;
namespace ids = palvex::app::ids;

namespace {

const wxPoint dialogPosition(550, 50);
const wxSize dialogSize(400, 450);
constexpr int gap = 6;    // between the groups of controls
constexpr int rowGap = 4; // between the rows of a group

// Makes one control of the table on the panel with the table's id and name. Spin controls get
// their range and initial value. Check boxes are ticked when initial is nonzero. Gauges start
// empty with a range of c.maximum. Static texts, and any kind not handled by the switch, fall
// through to the label code after it. The caller owns nothing here: the panel parents every
// control.
wxWindow* create_control(wxWindow* panel, const ControlDef& c)
{
    const wxString text = wxString::FromUTF8(c.text);
    switch (c.kind) {
    case ControlKind::SpinCtrl:
        return new wxSpinCtrl(panel, c.id, wxString::Format("%d", c.initial), wxDefaultPosition,
                              wxDefaultSize, wxSP_ARROW_KEYS, c.minimum, c.maximum, c.initial,
                              "wxSpinCtrl");
    case ControlKind::CheckBox: {
        auto* box = new wxCheckBox(panel, c.id, text, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, c.name);
        box->SetValue(c.initial != 0);
        return box;
    }
    case ControlKind::Button:
        return new wxButton(panel, c.id, text, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, c.name);
    case ControlKind::StaticLine:
        return new wxStaticLine(panel, c.id, wxDefaultPosition, wxSize(370, -1), wxLI_HORIZONTAL,
                                c.name);
    case ControlKind::Gauge: {
        auto* gauge = new wxGauge(panel, c.id, c.maximum, wxDefaultPosition, wxSize(366, 16),
                                  wxGA_HORIZONTAL, wxDefaultValidator, c.name);
        gauge->SetRange(c.maximum);
        gauge->SetValue(0);
        return gauge;
    }
    case ControlKind::StaticText:
        break;
    }
    // The two progress labels keep the width the layout gives them.
    const long style
        = (c.id == ids::predictorsText || c.id == ids::timeText) ? wxST_NO_AUTORESIZE : 0;
    auto* label
        = new wxStaticText(panel, c.id, text, wxDefaultPosition, wxDefaultSize, style, c.name);
    // Only emphasised labels get the table's colour and a bold 10-point font; the others keep the
    // theme's look.
    if (c.emphasised) {
        label->SetForegroundColour(wxColour(c.colour.r, c.colour.g, c.colour.b));
        label->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                              "", wxFONTENCODING_DEFAULT));
    }
    return label;
}

// The handlers that only copy their own control into the record, by the
// names the control table gives them.
#define PALVEX_COPY_HANDLERS(X)                                                                    \
    X(WxSpinCtrlInvFromUpdated, wxSpinEvent)                                                       \
    X(WxSpinCtrlInvToUpdated, wxSpinEvent)                                                         \
    X(WxSpinCtrlVarsFromUpdated, wxSpinEvent)                                                      \
    X(WxSpinCtrlVarsToUpdated, wxSpinEvent)                                                        \
    X(WxSpinCtrlTrainUpdated, wxSpinEvent)                                                         \
    X(WxSpinCtrl5Updated, wxSpinEvent)                                                             \
    X(WxCheckBoxAvgUpdateUI, wxUpdateUIEvent)                                                      \
    X(WxCheckBoxLinearUpdateUI, wxUpdateUIEvent)                                                   \
    X(WxCheckBoxWintersUpdateUI, wxUpdateUIEvent)                                                  \
    X(WxCheckBoxSecondUpdateUI, wxUpdateUIEvent)                                                   \
    X(WxSpinCtrl1UpdateUI, wxUpdateUIEvent)                                                        \
    X(WxSpinCtrl2UpdateUI, wxUpdateUIEvent)                                                        \
    X(WxSpinCtrl3UpdateUI, wxUpdateUIEvent)                                                        \
    X(WxSpinCtrl4UpdateUI, wxUpdateUIEvent)                                                        \
    X(WxCheckBoxIntRuleUpdateUI, wxUpdateUIEvent)                                                  \
    X(WxCheckBoxInvUpdateUI, wxUpdateUIEvent)                                                      \
    X(WxCheckBoxLingUpdateUI, wxUpdateUIEvent)                                                     \
    X(WxCheckBoxIndepLingUpdateUI, wxUpdateUIEvent)                                                \
    X(WxCheckBoxValueUpdateUI, wxUpdateUIEvent)                                                    \
    X(WxCheckBoxDiffUpdateUI, wxUpdateUIEvent)                                                     \
    X(WxCheckBoxDiff2UpdateUI, wxUpdateUIEvent)                                                    \
    X(WxSpinCtrlValFromUpdateUI, wxUpdateUIEvent)                                                  \
    X(WxSpinCtrlValToUpdateUI, wxUpdateUIEvent)                                                    \
    X(WxSpinCtrlDiffFromUpdateUI, wxUpdateUIEvent)                                                 \
    X(WxSpinCtrlDiffToUpdateUI, wxUpdateUIEvent)                                                   \
    X(WxSpinCtrlDiff2FromUpdateUI, wxUpdateUIEvent)                                                \
    X(WxSpinCtrlDiff2ToUpdateUI, wxUpdateUIEvent)                                                  \
    X(WxSpinCtrlTotFromUpdateUI, wxUpdateUIEvent)                                                  \
    X(wxSpinCtrlTotToUpdateUI, wxUpdateUIEvent)                                                    \
    X(WxCheckBoxMultiplicativeUpdateUI, wxUpdateUIEvent)                                           \
    X(WxCheckBoxAdditiveUpdateUI, wxUpdateUIEvent)

// Every handler the table can name, with the event it takes.
struct NamedHandler {
    // The member function's name as written in the class, matched as a string against the names
    // the table builds. Exactly one of the three pointers is set, and which one it is tells the
    // event type the handler takes.
    const char* name;
    void (MethodsDlg::*spin)(wxSpinEvent&) = nullptr;
    void (MethodsDlg::*updateUI)(wxUpdateUIEvent&) = nullptr;
    void (MethodsDlg::*command)(wxCommandEvent&) = nullptr;
};

// The three overloads of named pick the pointer slot by overload resolution on the handler's event
// type. So one macro can fill the table whatever the handler takes.
NamedHandler named(const char* name, void (MethodsDlg::*h)(wxSpinEvent&))
{
    NamedHandler n{name};
    n.spin = h;
    return n;
}

NamedHandler named(const char* name, void (MethodsDlg::*h)(wxUpdateUIEvent&))
{
    NamedHandler n{name};
    n.updateUI = h;
    return n;
}

NamedHandler named(const char* name, void (MethodsDlg::*h)(wxCommandEvent&))
{
    NamedHandler n{name};
    n.command = h;
    return n;
}

// Turns the handler's name into its string with #handler, so the table key and the member can
// never be spelled differently.
#define PALVEX_NAMED(handler, eventType) named(#handler, &MethodsDlg::handler),

// Linear search of a table built once, on the first call. An unknown name gives nullptr, which the
// caller reports. The copy handlers come from the same macro list that defines them at the end of
// the file, so the table and the definitions always agree.
const NamedHandler* find_handler(const std::string& name)
{
    // clang-format off
    static const NamedHandler handlers[] = {
        PALVEX_COPY_HANDLERS(PALVEX_NAMED)
        PALVEX_NAMED(WxSpinCtrlPredUpdated, wxSpinEvent)
        PALVEX_NAMED(WxButtonRecomputeClick, wxCommandEvent)
        PALVEX_NAMED(WxButtonSelSaveClick, wxCommandEvent)
        PALVEX_NAMED(WxButtonAllSaveClick, wxCommandEvent)
        PALVEX_NAMED(WxCheckBoxSecondClick, wxCommandEvent)
    };
    // clang-format on
    for (const NamedHandler& h : handlers)
        if (name == h.name)
            return &h;
    return nullptr;
}

#undef PALVEX_NAMED

} // namespace

// settings may be null. Every handler and copy checks for it before touching the record or the
// frame.
MethodsDlg::MethodsDlg(wxWindow* parent, GUISettings* settings, wxWindowID id,
                       const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"), settings(settings)
{
    CreateGUIControls();
}

// nullptr for an id that was never created. Callers that cast the result assume the table holds
// that id.
wxWindow* MethodsDlg::control(int id) const
{
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

void MethodsDlg::CreateGUIControls()
{
    WxPanel1 = new wxPanel(this, ids::panel, wxPoint(0, 0), wxSize(399, 405),
                           wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    // A repeated id in the table would overwrite its map entry, and the earlier control would stay
    // on the panel but out of the map.
    for (const ControlDef& c : palvex::app::methods_controls())
        controls[c.id] = create_control(WxPanel1, c);
    // Binding comes before Override and copyAll. A spin handler bound here may therefore already
    // see values set during construction.
    bindHandlers();

    // The cached pointers are static_casts on the table's kinds. They are valid only if each id's
    // kind in the table is the class cast to.
    WxButtonRecompute = static_cast<wxButton*>(control(ids::recompute));
    WxSpinCtrlPred = static_cast<wxSpinCtrl*>(control(ids::predictorCount));
    WxCheckBoxInv = static_cast<wxCheckBox*>(control(ids::invTrend));
    WxGauge1 = static_cast<wxGauge*>(control(ids::gauge));
    WxStaticTextPreds = static_cast<wxStaticText*>(control(ids::predictorsText));
    WxStaticTextTime = static_cast<wxStaticText*>(control(ids::timeText));

    SetTitle("Methods");
    SetIcon(wxNullIcon);
    Override();
    LayoutControls();
    // false keeps the stop request as it stands; only getSettings clears it.
    copyAll(false);
    placeOnDisplay();
}

void MethodsDlg::placeOnDisplay()
{
    // Takes the display that holds the dialog's intended top-left corner. When no display does, it
    // falls back to display 0, so the dialog still lands on a real work area.
    const int index = wxDisplay::GetFromPoint(dialogPosition);
    const wxRect area
        = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    placeWithin(area);
}

// Passes the dialog's rectangle at dialogPosition with its current size, plus the area, to
// place_on, and moves to the corner it returns. It must run after the layout has fixed the size.
void MethodsDlg::placeWithin(const wxRect& area)
{
    const wxSize size = GetSize();
    const palvex::app::ScreenRect placed
        = palvex::app::place_on({dialogPosition.x, dialogPosition.y, size.x, size.y},
                                {area.x, area.y, area.width, area.height});
    SetPosition(wxPoint(placed.x, placed.y));
}

// Moves each spin control and check box from its initial table value to its effective one. Range
// and value are set only where they differ from what the control already has. Check boxes are
// always set. Then the tab order is adjusted by the table's pairs, each control moved after its
// partner.
void MethodsDlg::Override()
{
    for (const ControlDef& c : palvex::app::methods_controls()) {
        if (c.kind == ControlKind::SpinCtrl) {
            auto* spin = static_cast<wxSpinCtrl*>(control(c.id));
            if (c.effectiveMinimum != c.minimum || c.effectiveMaximum != c.maximum)
                spin->SetRange(c.effectiveMinimum, c.effectiveMaximum);
            if (spin->GetValue() != c.effectiveValue)
                spin->SetValue(c.effectiveValue);
        } else if (c.kind == ControlKind::CheckBox) {
            static_cast<wxCheckBox*>(control(c.id))->SetValue(c.effectiveValue != 0);
        }
    }
    for (const auto& [moved, after] : palvex::app::methods_tab_moves())
        control(moved)->MoveAfterInTabOrder(control(after));
}

// The arrangement of the table: a column of groups, each a grid whose cells
// follow the platform's control sizes, so nothing is clipped or overlapped.
void MethodsDlg::LayoutControls()
{
    const std::vector<palvex::app::LayoutGroup>& groups = palvex::app::methods_layout_groups();
    // One grid per layout group, indexed like the groups vector. A cell's group number selects its
    // grid, and grids.at throws std::out_of_range for a number outside the groups.
    std::vector<wxGridBagSizer*> grids;
    for (const palvex::app::LayoutGroup& g : groups)
        grids.push_back(new wxGridBagSizer(rowGap, g.columnGap));
    for (const ControlDef& c : palvex::app::methods_controls()) {
        const palvex::app::Cell& cell = c.cell;
        // A filling cell expands across its span, while others are centred vertically. The lead
        // becomes a left border of that many pixels. Example: lead 12 adds wxLEFT with border 12.
        int flags = cell.fill ? int(wxEXPAND) : int(wxALIGN_CENTER_VERTICAL);
        if (cell.right)
            flags |= wxALIGN_RIGHT;
        if (cell.lead > 0)
            flags |= wxLEFT;
        grids.at(static_cast<std::size_t>(cell.group))
            ->Add(control(c.id), wxGBPosition(cell.row, cell.column), wxGBSpan(1, cell.span), flags,
                  cell.lead);
    }

    // Room for the longest texts the progress display writes.
    WxStaticTextPreds->SetMinSize(WxStaticTextPreds->GetTextExtent("000000/000000 "));
    WxStaticTextTime->SetMinSize(
        WxStaticTextTime->GetTextExtent("000000s of 0000000s (est.), Mem: 00000000000 "));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->AddSpacer(gap);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const palvex::app::LayoutGroup& g = groups[i];
        // Each group gets its margin on both sides. A group with a growable column also expands to
        // the panel's width, so that column takes the extra room.
        int flags = wxLEFT | wxRIGHT;
        if (g.growColumn >= 0) {
            grids[i]->AddGrowableCol(static_cast<std::size_t>(g.growColumn));
            flags |= wxEXPAND;
        }
        top->Add(grids[i], 0, flags, g.margin);
        // The last group is followed by twice the gap, which leaves room below the final row.
        top->AddSpacer(i + 1 == groups.size() ? 2 * gap : gap);
    }

    WxPanel1->SetSizer(top);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(WxPanel1, 1, wxEXPAND);
    SetSizer(outer);
    // The panel's size at creation is a least size; its controls may need more.
    const wxSize needed = top->GetMinSize();
    // The panel grows beyond its creation size of 399×405 only where its sizer needs more.
    WxPanel1->SetMinSize(wxSize(std::max(needed.x, 399), std::max(needed.y, 405)));
    Fit();
    const wxSize fitted = GetSize();
    // The dialog is at least dialogSize. The minimum is the fitted size, so the user cannot shrink
    // it below what the controls need. Example: fitted 420×430 gives size 420×450 and minimum
    // 420×430.
    SetSize(wxSize(std::max(fitted.x, dialogSize.x), std::max(fitted.y, dialogSize.y)));
    SetMinSize(fitted);
}

// Binds each control's events to the handlers the table names; the dialog's
// own close and activation go to theirs.
void MethodsDlg::bindHandlers()
{
    // Closing and activation are bound for the dialog itself, with no id, unlike the control
    // handlers below.
    Bind(wxEVT_CLOSE_WINDOW, &MethodsDlg::OnClose, this);
    Bind(wxEVT_ACTIVATE, &MethodsDlg::MethodsDlgActivate, this);
    for (const ControlDef& c : palvex::app::methods_controls()) {
        // A name that is missing from the table, or that is present with the wrong event type for
        // copyOn, leaves the control unbound. wxFAIL_MSG then asserts in debug builds.
        if (c.copyOn != CopyOn::Nothing) {
            const std::string name = palvex::app::copy_handler_name(c);
            const NamedHandler* h = find_handler(name);
            if (c.copyOn == CopyOn::SpinUpdated && h && h->spin)
                Bind(wxEVT_SPINCTRL, h->spin, this, c.id);
            else if (c.copyOn == CopyOn::UpdateUI && h && h->updateUI)
                Bind(wxEVT_UPDATE_UI, h->updateUI, this, c.id);
            else
                wxFAIL_MSG("no handler " + name);
        }
        // A control can have both a copy handler and a click handler. Check boxes take
        // wxEVT_CHECKBOX; every other clicked control takes wxEVT_BUTTON.
        if (c.clicked) {
            const std::string name = palvex::app::click_handler_name(c);
            const NamedHandler* h = find_handler(name);
            if (h && h->command)
                Bind(c.kind == ControlKind::CheckBox ? wxEVT_CHECKBOX : wxEVT_BUTTON, h->command,
                     this, c.id);
            else
                wxFAIL_MSG("no handler " + name);
        }
    }
}

bool MethodsDlg::controlValue(int id, int& value) const
{
    wxWindow* w = control(id);
    if (!w)
        return false;
    // Only spin controls and check boxes have a value. A check box reads as 1 or 0. Buttons,
    // labels, lines and gauges give false, and value is left untouched.
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(w)) {
        value = spin->GetValue();
        return true;
    }
    if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
        value = box->GetValue() ? 1 : 0;
        return true;
    }
    return false;
}

// Starts from the effective defaults, so any input control without a readable value keeps its
// default in the record. The whole set is written at once by copy_into. With no record it does
// nothing.
void MethodsDlg::copyAll(bool clearStop)
{
    if (!settings)
        return;
    palvex::app::MethodsValues values = palvex::app::MethodsValues::effective_defaults();
    for (const ControlDef& c : palvex::app::methods_controls()) {
        int v = 0;
        if (c.isInput() && controlValue(c.id, v))
            values.set(c.id, v);
    }
    palvex::app::copy_into(values, *settings);
    if (clearStop)
        settings->stopRequested = false;
}

// Hands store_control_value whether a computation is running, along with the id and value.
void MethodsDlg::copyControl(int id)
{
    int value = 0;
    if (settings && controlValue(id, value))
        palvex::app::store_control_value(id, value, *settings, state.running());
}

// Returns the record itself, not a copy. It is null when the dialog was made without one.
norva::data::Settings* MethodsDlg::getSettings()
{
    copyAll(true);
    return settings;
}

void MethodsDlg::startComputation()
{
    state.start();
    WxButtonRecompute->SetLabel("Stop");
    WxButtonRecompute->SetBackgroundColour(*wxRED);
    // The theme's dark label hardly reads on red; white does, also for
    // eyes that see red dark.
    WxButtonRecompute->SetForegroundColour(*wxWHITE);
    // The time origin for elapsedMs during this run.
    started = clock();
}

void MethodsDlg::endComputation()
{
    // Clicks made while the button read "Stop" may still wait in the queue
    // (a second click of a double one, say); they are handled while it
    // still does, so that they stop the computation that has just ended
    // instead of starting a new one. They change nothing more: the stop
    // request stays as the computation left it, and a number of predictors
    // changed meanwhile is drawn once the computation has ended.
    const int shown = settings ? settings->predictorCount : 0;
    // Yield runs only when there is a record and an application object. Its true argument makes a
    // nested call return at once rather than recurse.
    if (settings && wxTheApp) {
        const bool stop = settings->stopRequested;
        wxTheApp->Yield(true);
        settings->stopRequested = stop;
    }
    WxButtonRecompute->SetLabel("Recompute");
    WxButtonRecompute->SetBackgroundColour(*wxLIGHT_GREY);
    WxButtonRecompute->SetForegroundColour(wxNullColour);
    // state.end() reports whether a close of the main window was asked for during the run. In that
    // case the frame is closed instead of redrawn.
    const bool close = state.end();
    if (!settings || !settings->frame)
        return;
    if (close)
        settings->frame->Close(true);
    else if (settings->predictorCount != shown)
        settings->frame->UpdateGraph();
}

void MethodsDlg::setGauge(int current, int total)
{
    showProgress(
        current, total,
        palvex::app::time_text(elapsedMs(), current, total, palvex::app::working_set_bytes()));
}

void MethodsDlg::setSearchGauge(int current, int total)
{
    showProgress(current, total,
                 palvex::app::search_time_text(elapsedMs(), palvex::app::working_set_bytes()));
}

long MethodsDlg::elapsedMs() const
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock() - started).count());
}

void MethodsDlg::showProgress(int current, int total, const std::string& time)
{
    // The range is at least 1 and the value is clamped into 0..range, so a zero or negative total
    // never gives the gauge an empty range. Example: current 5, total 3 gives range 3 and value 3.
    // total 0 gives range 1 and value 0. The count label still gets the raw numbers.
    const int range = std::max(total, 1);
    WxGauge1->SetRange(range);
    WxGauge1->SetValue(std::clamp(current, 0, range));
    WxStaticTextPreds->SetLabel(palvex::app::predictors_text(current, total));
    WxStaticTextTime->SetLabel(wxString::FromUTF8(time));
    Update();
    // A native gauge places its bar only when the toolkit next lays the
    // window out, after the immediate repaint above, which drew the old bar.
    // Asked for again, it is drawn at the new value when events are next
    // handled (the analysis yields after every variant).
    WxGauge1->Refresh();
}

// Reads the check box directly, not the record, so it reflects a tick that has not been copied
// yet.
bool MethodsDlg::getInvState() { return WxCheckBoxInv->GetValue(); }

// The dialog stays for the whole run: closing it does nothing.
void MethodsDlg::OnClose(wxCloseEvent&) { }

// Nothing of the dialog's own; the toolkit still restores the focus.
void MethodsDlg::MethodsDlgActivate(wxActivateEvent& event) { event.Skip(); }

// Bound as the check box's click handler, but it does nothing; that control's value reaches the
// record through its update-UI handler.
void MethodsDlg::WxCheckBoxSecondClick(wxCommandEvent&) { }

void MethodsDlg::setClock(Clock now)
{
    // An empty function restores the default clock. started keeps the time point it already holds
    // until the next start.
    clock = now ? std::move(now) : Clock(palvex::app::ComputationState::Clock::now);
}

std::chrono::milliseconds MethodsDlg::doubleClickTime() const
{
    return palvex::app::double_click_time(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, this));
}

void MethodsDlg::WxButtonRecomputeClick(wxCommandEvent&)
{
    if (!settings)
        return;
    // A stopped run ends within milliseconds, well before a person's double
    // click on Stop has ended: its second click must not start a new run.
    const auto now = clock();
    // Checked before anything else. Otherwise a second click that arrives after the run has ended
    // would fall through and start a new run.
    if (state.secondClickOfStop(now, doubleClickTime()))
        return;
    if (state.running()) {
        settings->stopRequested = true;
        state.stopClicked(now);
        return;
    }
    // Copies every control and clears the stop request before the run. The analysis therefore
    // starts from what the dialog shows and is not stopped at once by a leftover request.
    getSettings();
    startComputation();
    // Whatever the analysis throws ends it here and is shown.
    const std::string failure = palvex::app::run_computation([this] {
        if (settings->frame)
            settings->frame->Recompute();
    });
    // Cleared here so that a Stop pressed during this run cannot affect the next one.
    settings->stopRequested = false;
    if (!failure.empty())
        wxLogError("%s", wxString::FromUTF8(failure));
    // Last, since it may close the main window.
    endComputation();
}

void MethodsDlg::WxButtonSelSaveClick(wxCommandEvent&)
{
    if (settings && settings->frame)
        settings->frame->SaveSel();
}

void MethodsDlg::WxButtonAllSaveClick(wxCommandEvent&)
{
    if (settings && settings->frame)
        settings->frame->SaveAll();
}

void MethodsDlg::WxSpinCtrlPredUpdated(wxSpinEvent&)
{
    // Copies the new count first; the redraw reads it from the record.
    copyControl(ids::predictorCount);
    // A running computation draws with the new number when it ends.
    if (!state.running() && settings && settings->frame)
        settings->frame->UpdateGraph();
}

// Each copies its own control, the one that sent the event, into the record.
#define PALVEX_DEFINE_COPY_HANDLER(handler, eventType)                                             \
    void MethodsDlg::handler(eventType& event) { copyControl(event.GetId()); }

// Expands to one member definition per entry of the list. Each definition copies the control whose
// id the event carries. Update-UI events arrive repeatedly while the toolkit idles, so the check
// boxes and spin controls bound to them reach the record then, not only when changed.
PALVEX_COPY_HANDLERS(PALVEX_DEFINE_COPY_HANDLER)

#undef PALVEX_DEFINE_COPY_HANDLER
#undef PALVEX_COPY_HANDLERS
