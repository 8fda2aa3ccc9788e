#include "app/gui/methods_dlg.h"

#include "app/core/methods_controls.h"
#include "app/core/methods_values.h"
#include "app/core/progress_text.h"
#include "app/gui/corvane_frame.h"
#include "app/gui/gui_settings.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

using palvex::app::ControlKind;
using palvex::app::ControlSpec;
namespace ids = palvex::app::ids;

wxBEGIN_EVENT_TABLE(MethodsDlg, wxDialog) EVT_CLOSE(MethodsDlg::OnClose) EVT_ACTIVATE(
    MethodsDlg::MethodsDlgActivate) EVT_SPINCTRL(1543, MethodsDlg::WxSpinCtrl5Updated)
    EVT_SPINCTRL(1538, MethodsDlg::WxSpinCtrlTrainUpdated) EVT_SPINCTRL(
        1492,
        MethodsDlg::WxSpinCtrlVarsToUpdated) EVT_SPINCTRL(1490,
                                                          MethodsDlg::WxSpinCtrlVarsFromUpdated)
        EVT_SPINCTRL(1452, MethodsDlg::WxSpinCtrlInvToUpdated) EVT_SPINCTRL(
            1450,
            MethodsDlg::WxSpinCtrlInvFromUpdated) EVT_SPINCTRL(1448,
                                                               MethodsDlg::WxSpinCtrlPredUpdated)
            EVT_UPDATE_UI(1535, MethodsDlg::WxCheckBoxAdditiveUpdateUI) EVT_UPDATE_UI(
                1534,
                MethodsDlg::
                    WxCheckBoxMultiplicativeUpdateUI) EVT_UPDATE_UI(1527,
                                                                    MethodsDlg::
                                                                        wxSpinCtrlTotToUpdateUI)
                EVT_UPDATE_UI(1525, MethodsDlg::WxSpinCtrlTotFromUpdateUI) EVT_UPDATE_UI(
                    1521,
                    MethodsDlg::
                        WxSpinCtrlDiff2ToUpdateUI) EVT_UPDATE_UI(1519,
                                                                 MethodsDlg::
                                                                     WxSpinCtrlDiff2FromUpdateUI)
                    EVT_UPDATE_UI(1515, MethodsDlg::WxSpinCtrlDiffToUpdateUI) EVT_UPDATE_UI(
                        1513,
                        MethodsDlg::
                            WxSpinCtrlDiffFromUpdateUI) EVT_UPDATE_UI(1509,
                                                                      MethodsDlg::
                                                                          WxSpinCtrlValToUpdateUI)
                        EVT_UPDATE_UI(1508, MethodsDlg::WxSpinCtrlValFromUpdateUI) EVT_UPDATE_UI(
                            1502,
                            MethodsDlg::
                                WxCheckBoxDiff2UpdateUI) EVT_UPDATE_UI(1501,
                                                                       MethodsDlg::
                                                                           WxCheckBoxDiffUpdateUI)
                            EVT_UPDATE_UI(1500, MethodsDlg::WxCheckBoxValueUpdateUI) EVT_UPDATE_UI(
                                1498,
                                MethodsDlg::
                                    WxCheckBoxIndepLingUpdateUI) EVT_UPDATE_UI(1497,
                                                                               MethodsDlg::
                                                                                   WxCheckBoxLingUpdateUI)
                                EVT_UPDATE_UI(1481, MethodsDlg::WxCheckBoxInvUpdateUI) EVT_UPDATE_UI(
                                    1471, MethodsDlg::WxCheckBoxIntRuleUpdateUI)
                                    EVT_UPDATE_UI(1468, MethodsDlg::WxSpinCtrl4UpdateUI) EVT_UPDATE_UI(
                                        1467,
                                        MethodsDlg::
                                            WxSpinCtrl3UpdateUI) EVT_UPDATE_UI(1465,
                                                                               MethodsDlg::
                                                                                   WxSpinCtrl2UpdateUI)
                                        EVT_UPDATE_UI(1464, MethodsDlg::WxSpinCtrl1UpdateUI)
                                            EVT_UPDATE_UI(1463,
                                                          MethodsDlg::WxCheckBoxSecondUpdateUI)
                                                EVT_UPDATE_UI(1462,
                                                              MethodsDlg::WxCheckBoxWintersUpdateUI)
                                                    EVT_UPDATE_UI(
                                                        1461, MethodsDlg::WxCheckBoxLinearUpdateUI)
                                                        EVT_UPDATE_UI(
                                                            1459, MethodsDlg::WxCheckBoxAvgUpdateUI)
                                                            EVT_BUTTON(
                                                                1473,
                                                                MethodsDlg::WxButtonAllSaveClick)
                                                                EVT_BUTTON(1472,
                                                                           MethodsDlg::
                                                                               WxButtonSelSaveClick)
                                                                    EVT_BUTTON(
                                                                        1454,
                                                                        MethodsDlg::
                                                                            WxButtonRecomputeClick)
                                                                        EVT_CHECKBOX(
                                                                            1463,
                                                                            MethodsDlg::
                                                                                WxCheckBoxSecondClick)
                                                                            wxEND_EVENT_TABLE()

                                                                                namespace
{

    const wxPoint dialogPosition(550, 50);
    const wxSize dialogSize(400, 450);
    constexpr int gap = 6; // between neighbouring controls
    constexpr int centre = wxALIGN_CENTER_VERTICAL;

    wxWindow* create_control(wxWindow * panel, const ControlSpec& c)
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
            return new wxStaticLine(panel, c.id, wxDefaultPosition, wxSize(370, -1),
                                    wxLI_HORIZONTAL, c.name);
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
        if (c.emphasised) {
            label->SetForegroundColour(wxColour(c.colour.r, c.colour.g, c.colour.b));
            label->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                                  false, "", wxFONTENCODING_DEFAULT));
        }
        return label;
    }

} // namespace

MethodsDlg::MethodsDlg(wxWindow* parent, GUISettings* settings, wxWindowID id,
                       const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"), settings(settings)
{
    CreateGUIControls();
}

wxWindow* MethodsDlg::control(int id) const
{
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

void MethodsDlg::CreateGUIControls()
{
    WxPanel1 = new wxPanel(this, ids::panel, wxPoint(0, 0), wxSize(399, 405),
                           wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    for (const ControlSpec& c : palvex::app::methods_controls())
        controls[c.id] = create_control(WxPanel1, c);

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
    copyAll(false);
    SetPosition(dialogPosition);
}

void MethodsDlg::Override()
{
    for (const ControlSpec& c : palvex::app::methods_controls()) {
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

// The arrangement of the controls: which stands beside or below which.
// Sizes follow the platform's controls, so nothing is clipped or overlapped.
void MethodsDlg::LayoutControls()
{
    auto row = [&](std::initializer_list<int> idList, int spacing = gap) {
        auto* box = new wxBoxSizer(wxHORIZONTAL);
        bool first = true;
        for (int id : idList) {
            if (!first)
                box->AddSpacer(spacing);
            box->Add(control(id), 0, centre);
            first = false;
        }
        return box;
    };

    auto* top = new wxBoxSizer(wxVERTICAL);
    const int side = wxLEFT | wxRIGHT;
    top->AddSpacer(gap);
    top->Add(control(1482), 0, side, 12);
    top->AddSpacer(gap);
    top->Add(row({1459, 1481}, 16), 0, side, 12);
    top->AddSpacer(gap);
    top->Add(control(1493), 0, wxEXPAND | side, 10);
    top->AddSpacer(gap);

    // Left the choices of the base forecasters, right the three lengths.
    auto* lengths = new wxFlexGridSizer(3, gap, 2 * gap);
    lengths->Add(control(1483), 0, centre);
    lengths->Add(control(1537), 0, centre);
    lengths->Add(control(1538), 0, centre);
    lengths->Add(row({1447, 1448}), 0, centre);
    lengths->Add(control(1544), 0, centre);
    lengths->Add(control(1543), 0, centre);
    lengths->Add(control(1461), 0, centre);
    lengths->Add(control(1540), 0, centre);
    lengths->Add(control(1541), 0, centre);
    lengths->Add(control(1462), 0, centre);
    lengths->AddSpacer(0);
    lengths->AddSpacer(0);
    top->Add(lengths, 0, side, 12);
    top->AddSpacer(gap);

    top->Add(row({1463, 1464, 1466, 1465, 1470, 1468, 1469, 1467}), 0, side, 12);
    top->AddSpacer(gap);
    top->Add(row({1471, 1490, 1491, 1492}), 0, side, 12);
    top->AddSpacer(gap);
    top->Add(control(1497), 0, side, 12);
    top->AddSpacer(gap);
    top->Add(row({1498, 1499}, 12), 0, side, 12);
    top->AddSpacer(gap);

    // The kinds of linguistic input variables with their lag ranges below.
    auto* lags = new wxFlexGridSizer(4, gap, 3 * gap);
    for (int id : {1500, 1501, 1502, 1503})
        lags->Add(control(id), 0, centre);
    lags->Add(row({1508, 1509}, 4));
    lags->Add(row({1513, 1515}, 4));
    lags->Add(row({1519, 1521}, 4));
    lags->Add(row({1525, 1527}, 4));
    top->Add(lags, 0, side, 14);
    top->AddSpacer(gap);
    top->Add(control(1494), 0, wxEXPAND | side, 10);
    top->AddSpacer(gap);

    // Season dependency left, the two decompositions right.
    auto* season = new wxFlexGridSizer(2, gap, 4 * gap);
    season->Add(control(1460), 0, centre);
    season->Add(control(1535), 0, centre);
    season->Add(row({1449, 1450, 1451, 1452}), 0, centre);
    season->Add(control(1534), 0, centre);
    top->Add(season, 0, side, 12);
    top->AddSpacer(gap);
    top->Add(control(1495), 0, wxEXPAND | side, 10);
    top->AddSpacer(gap);

    auto* buttons = row({1472, 1473}, 10);
    buttons->AddStretchSpacer();
    buttons->Add(control(1454), 0, centre);
    top->Add(buttons, 0, wxEXPAND | side, 12);
    top->AddSpacer(gap);
    top->Add(control(1496), 0, wxEXPAND | side, 12);
    top->AddSpacer(gap);

    // Room for the longest texts the progress display writes.
    WxStaticTextPreds->SetMinSize(WxStaticTextPreds->GetTextExtent("000000/000000 "));
    WxStaticTextTime->SetMinSize(
        WxStaticTextTime->GetTextExtent("000000s of 0000000s (est.), Mem: 00000000000 "));
    auto* progress = new wxBoxSizer(wxHORIZONTAL);
    progress->Add(control(1531), 0, centre);
    progress->AddSpacer(4);
    progress->Add(WxStaticTextPreds, 0, centre);
    progress->AddSpacer(gap);
    progress->Add(control(1532), 0, centre);
    progress->AddSpacer(4);
    progress->Add(WxStaticTextTime, 1, centre);
    top->Add(progress, 0, wxEXPAND | side, 12);
    top->AddSpacer(2 * gap);

    WxPanel1->SetSizer(top);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(WxPanel1, 1, wxEXPAND);
    SetSizer(outer);
    // The panel's size at creation is a least size; its controls may need more.
    const wxSize needed = top->GetMinSize();
    WxPanel1->SetMinSize(wxSize(std::max(needed.x, 399), std::max(needed.y, 405)));
    Fit();
    const wxSize fitted = GetSize();
    SetSize(wxSize(std::max(fitted.x, dialogSize.x), std::max(fitted.y, dialogSize.y)));
    SetMinSize(fitted);
}

bool MethodsDlg::controlValue(int id, int& value) const
{
    wxWindow* w = control(id);
    if (!w)
        return false;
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

void MethodsDlg::copyAll(bool clearStop)
{
    if (!settings)
        return;
    palvex::app::MethodsValues values = palvex::app::MethodsValues::effective_defaults();
    for (const ControlSpec& c : palvex::app::methods_controls()) {
        int v = 0;
        if (c.isInput() && controlValue(c.id, v))
            values.set(c.id, v);
    }
    palvex::app::copy_into(values, *settings);
    if (clearStop)
        settings->stopRequested = false;
}

void MethodsDlg::copyControl(int id)
{
    int value = 0;
    if (settings && controlValue(id, value))
        palvex::app::store_control_value(id, value, *settings, state.running());
}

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
    stopWatch.Start(0);
}

void MethodsDlg::endComputation()
{
    WxButtonRecompute->SetLabel("Recompute");
    WxButtonRecompute->SetBackgroundColour(*wxLIGHT_GREY);
    if (state.end() && settings && settings->frame)
        settings->frame->Close(true);
}

void MethodsDlg::setGauge(int current, int total)
{
    const int range = std::max(total, 1);
    WxGauge1->SetRange(range);
    WxGauge1->SetValue(std::clamp(current, 0, range));
    WxStaticTextPreds->SetLabel(palvex::app::predictors_text(current, total));
    WxStaticTextTime->SetLabel(
        palvex::app::time_text(stopWatch.Time(), current, total, palvex::app::working_set_bytes()));
    Update();
    // A native gauge places its bar only when the toolkit next lays the
    // window out, after the immediate repaint above, which drew the old bar.
    // Asked for again, it is drawn at the new value when events are next
    // handled (the analysis yields after every variant).
    WxGauge1->Refresh();
}

bool MethodsDlg::getInvState() { return WxCheckBoxInv->GetValue(); }

// The dialog stays for the whole run: closing it does nothing.
void MethodsDlg::OnClose(wxCloseEvent&) { }

// Nothing of the dialog's own; the toolkit still restores the focus.
void MethodsDlg::MethodsDlgActivate(wxActivateEvent& event) { event.Skip(); }

void MethodsDlg::WxCheckBoxSecondClick(wxCommandEvent&) { }

void MethodsDlg::WxButtonRecomputeClick(wxCommandEvent&)
{
    if (!settings)
        return;
    if (state.running()) {
        settings->stopRequested = true;
        return;
    }
    getSettings();
    startComputation();
    if (settings->frame)
        settings->frame->Recompute();
    settings->stopRequested = false;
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
    copyControl(ids::predictorCount);
    // A running computation draws with the new number when it ends.
    if (!state.running() && settings && settings->frame)
        settings->frame->UpdateGraph();
}

// Each handler copies its own control into the record.
#define PALVEX_COPY_HANDLER(handler, eventType, id)                                                \
    void MethodsDlg::handler(eventType&) { copyControl(id); }

PALVEX_COPY_HANDLER(WxSpinCtrlInvFromUpdated, wxSpinEvent, 1450)
PALVEX_COPY_HANDLER(WxSpinCtrlInvToUpdated, wxSpinEvent, 1452)
PALVEX_COPY_HANDLER(WxSpinCtrlVarsFromUpdated, wxSpinEvent, 1490)
PALVEX_COPY_HANDLER(WxSpinCtrlVarsToUpdated, wxSpinEvent, 1492)
PALVEX_COPY_HANDLER(WxSpinCtrlTrainUpdated, wxSpinEvent, 1538)
PALVEX_COPY_HANDLER(WxSpinCtrl5Updated, wxSpinEvent, 1543)

PALVEX_COPY_HANDLER(WxCheckBoxAvgUpdateUI, wxUpdateUIEvent, 1459)
PALVEX_COPY_HANDLER(WxCheckBoxLinearUpdateUI, wxUpdateUIEvent, 1461)
PALVEX_COPY_HANDLER(WxCheckBoxWintersUpdateUI, wxUpdateUIEvent, 1462)
PALVEX_COPY_HANDLER(WxCheckBoxSecondUpdateUI, wxUpdateUIEvent, 1463)
PALVEX_COPY_HANDLER(WxSpinCtrl1UpdateUI, wxUpdateUIEvent, 1464)
PALVEX_COPY_HANDLER(WxSpinCtrl2UpdateUI, wxUpdateUIEvent, 1465)
PALVEX_COPY_HANDLER(WxSpinCtrl3UpdateUI, wxUpdateUIEvent, 1467)
PALVEX_COPY_HANDLER(WxSpinCtrl4UpdateUI, wxUpdateUIEvent, 1468)
PALVEX_COPY_HANDLER(WxCheckBoxIntRuleUpdateUI, wxUpdateUIEvent, 1471)
PALVEX_COPY_HANDLER(WxCheckBoxInvUpdateUI, wxUpdateUIEvent, 1481)
PALVEX_COPY_HANDLER(WxCheckBoxLingUpdateUI, wxUpdateUIEvent, 1497)
PALVEX_COPY_HANDLER(WxCheckBoxIndepLingUpdateUI, wxUpdateUIEvent, 1498)
PALVEX_COPY_HANDLER(WxCheckBoxValueUpdateUI, wxUpdateUIEvent, 1500)
PALVEX_COPY_HANDLER(WxCheckBoxDiffUpdateUI, wxUpdateUIEvent, 1501)
PALVEX_COPY_HANDLER(WxCheckBoxDiff2UpdateUI, wxUpdateUIEvent, 1502)
PALVEX_COPY_HANDLER(WxSpinCtrlValFromUpdateUI, wxUpdateUIEvent, 1508)
PALVEX_COPY_HANDLER(WxSpinCtrlValToUpdateUI, wxUpdateUIEvent, 1509)
PALVEX_COPY_HANDLER(WxSpinCtrlDiffFromUpdateUI, wxUpdateUIEvent, 1513)
PALVEX_COPY_HANDLER(WxSpinCtrlDiffToUpdateUI, wxUpdateUIEvent, 1515)
PALVEX_COPY_HANDLER(WxSpinCtrlDiff2FromUpdateUI, wxUpdateUIEvent, 1519)
PALVEX_COPY_HANDLER(WxSpinCtrlDiff2ToUpdateUI, wxUpdateUIEvent, 1521)
PALVEX_COPY_HANDLER(WxSpinCtrlTotFromUpdateUI, wxUpdateUIEvent, 1525)
PALVEX_COPY_HANDLER(wxSpinCtrlTotToUpdateUI, wxUpdateUIEvent, 1527)
PALVEX_COPY_HANDLER(WxCheckBoxMultiplicativeUpdateUI, wxUpdateUIEvent, 1534)
PALVEX_COPY_HANDLER(WxCheckBoxAdditiveUpdateUI, wxUpdateUIEvent, 1535)

#undef PALVEX_COPY_HANDLER
