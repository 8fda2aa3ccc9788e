#pragma once

// The methods dialog: the user's choices for the analysis, the Recompute /
// Stop button, the save buttons and the progress display. Modeless, shown
// beside the main window for the whole run; it cannot be closed on its own.

#include "app/core/computation_state.h"

#include <wx/dialog.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

class GUISettings;
class wxButton;
class wxCheckBox;
class wxGauge;
class wxPanel;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxUpdateUIEvent;

namespace norva {
namespace data {
class Settings;
}
} // namespace norva

class MethodsDlg : public wxDialog {
public:
    MethodsDlg(wxWindow* parent, GUISettings* settings, wxWindowID id = 1,
               const wxString& title = "Methods", const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSTAY_ON_TOP
                   | wxDIALOG_NO_PARENT);

    // Copies every control into the record, clears the stop request and
    // returns the record.
    norva::data::Settings* getSettings();
    // "Stop" on red, the time from 0; and back to "Recompute" on light
    // grey. When the main window was asked to close meanwhile, it closes
    // now.
    void startComputation();
    void endComputation();
    // True from startComputation to endComputation.
    bool isComputing() const { return state.running(); }
    // A close of the main window: true when it may close now; otherwise it
    // closes at the end of the running computation.
    bool requestClose() { return state.requestClose(); }

    // The platform's double-click time: a click on the button this soon
    // after a click on Stop is the second half of a double click and does
    // nothing.
    std::chrono::milliseconds doubleClickTime() const;
    // The clock that times the clicks on the button and the computation
    // for the progress display: steady_clock unless set (tests set their
    // own, so that they wait on no real interval); an empty function sets
    // steady_clock again.
    using Clock = std::function<palvex::app::ComputationState::Clock::time_point()>;
    void setClock(Clock now);

    // Puts the dialog at its place beside the main window, moved as little
    // as needed to lie within `area` (screen pixels).
    void placeWithin(const wxRect& area);

    // Progress after variant `current` (from 0) of `total`; the same in the
    // search for a stand-in, without the evaluation's time estimate.
    void setGauge(int current, int total);
    void setSearchGauge(int current, int total);
    bool getInvState();

    void OnClose(wxCloseEvent& event);
    void MethodsDlgActivate(wxActivateEvent& event);
    void WxCheckBoxSecondClick(wxCommandEvent& event);
    void WxButtonRecomputeClick(wxCommandEvent& event);
    void WxButtonSelSaveClick(wxCommandEvent& event);
    void WxButtonAllSaveClick(wxCommandEvent& event);

    void WxSpinCtrlPredUpdated(wxSpinEvent& event);
    void WxSpinCtrlInvFromUpdated(wxSpinEvent& event);
    void WxSpinCtrlInvToUpdated(wxSpinEvent& event);
    void WxSpinCtrlVarsFromUpdated(wxSpinEvent& event);
    void WxSpinCtrlVarsToUpdated(wxSpinEvent& event);
    void WxSpinCtrlTrainUpdated(wxSpinEvent& event);
    void WxSpinCtrl5Updated(wxSpinEvent& event);

    void WxCheckBoxAvgUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxLinearUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxWintersUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxSecondUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrl1UpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrl2UpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrl3UpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrl4UpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxIntRuleUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxInvUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxLingUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxIndepLingUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxValueUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxDiffUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxDiff2UpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlValFromUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlValToUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlDiffFromUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlDiffToUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlDiff2FromUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlDiff2ToUpdateUI(wxUpdateUIEvent& event);
    void WxSpinCtrlTotFromUpdateUI(wxUpdateUIEvent& event);
    void wxSpinCtrlTotToUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxMultiplicativeUpdateUI(wxUpdateUIEvent& event);
    void WxCheckBoxAdditiveUpdateUI(wxUpdateUIEvent& event);

private:
    void CreateGUIControls();
    void Override();
    void LayoutControls();
    // At its place beside the main window, moved onto the display's work
    // area when it would stand partly off it.
    void placeOnDisplay();
    void bindHandlers();
    // Copies every control into the record; the stop request is cleared
    // only when clearStop.
    void copyAll(bool clearStop);
    // One control into its record field (the spin and update-UI handlers).
    void copyControl(int id);
    // The value of an input control, false when it does not exist.
    bool controlValue(int id, int& value) const;
    wxWindow* control(int id) const;
    // The gauge, the count of variants and the time label.
    void showProgress(int current, int total, const std::string& time);
    // Milliseconds since the computation started.
    long elapsedMs() const;

    GUISettings* settings;
    palvex::app::ComputationState state;
    Clock clock = palvex::app::ComputationState::Clock::now;
    palvex::app::ComputationState::Clock::time_point started = clock();

    wxPanel* WxPanel1 = nullptr;
    wxButton* WxButtonRecompute = nullptr;
    wxSpinCtrl* WxSpinCtrlPred = nullptr;
    wxCheckBox* WxCheckBoxInv = nullptr;
    wxGauge* WxGauge1 = nullptr;
    wxStaticText* WxStaticTextPreds = nullptr;
    wxStaticText* WxStaticTextTime = nullptr;
    // Every control of the panel by id, in creation order.
    std::map<int, wxWindow*> controls;
};
