/*
 * Tests the methods dialog built over a settings record with no main window behind it. The fixture
 * scrambles the record, then builds and shows the dialog, and drives it by finding controls by
 * numeric id and passing spin, update-UI and button events straight to their handlers. The tests
 * cover control ranges, labels, colours and tab order, and how construction fills the record. They
 * also check that handlers copy their control only outside startComputation/endComputation. The
 * rest covers the Recompute/Stop button, progress labels timed by an injected clock, layout,
 * placement on a display and the Stop label's contrast.
 */
#include "gui_fixture.h"

#include "app/gui/gui_settings.h"
#include "app/gui/methods_dlg.h"
#include "support/colour_contrast.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <chrono>
#include <vector>

namespace {

using norva::data::Settings;

// The dialog alone, over a settings record without a main window.
class MethodsDlgTest : public ::testing::Test {
protected:
    // The record is scrambled before the dialog is built, so every value the tests read afterwards
    // must have been written by the constructor.
    void SetUp() override
    {
        // Scrambled first: the dialog must write every field itself.
        settings.predictorCount = settings.validationLength = settings.seasonTo = -5;
        settings.invTrend = false;
        settings.linguisticOld = settings.avgTrend = true;
        // Set true so that ConstructionFillsTheRecordButNotTheStopRequest can show that
        // construction leaves it alone and only getSettings clears it.
        settings.stopRequested = true;
        dialog = new MethodsDlg(nullptr, &settings);
        dialog->Show(true);
    }
    // The dialog is deleted only here; CloseBoxLeavesTheDialogShown checks that closing never also
    // queues it on wxPendingDelete.
    void TearDown() override { delete dialog; }

    // dynamic_cast gives null for a missing id or a control of another type; the EXPECT records
    // the failure but still returns null, so callers that dereference assert first.
    template <class T> T* get(int id)
    {
        T* w = dynamic_cast<T*>(dialog->FindWindow(id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }
    // ProcessEvent runs synchronously from the control's own handler, as a real change would, so
    // the record can be checked on the next line.
    void send_spin(int id)
    {
        wxSpinEvent event(wxEVT_SPINCTRL, id);
        event.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
    void send_update_ui(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }
    void click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog->FindWindow(id));
        dialog->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }

    // Declared before the dialog, which is given this record's address in SetUp and writes into
    // it.
    GUISettings settings{nullptr};
    MethodsDlg* dialog = nullptr;
};

TEST_F(MethodsDlgTest, SpinDefaults)
{
    struct Spin {
        int id;
        const char* name;
        int min;
        int max;
        int value;
    };
    // Each row holds the id, a name used only in failure messages, then min, max and default
    // value.
    const Spin spins[] = {
        {1448, "WxSpinCtrlPred", 1, 1000, 10},    {1450, "WxSpinCtrlInvFrom", 1, 100, 1},
        {1452, "WxSpinCtrlInvTo", 1, 100, 4},     {1464, "WxSpinCtrl1", 1, 100, 1},
        {1465, "WxSpinCtrl2", 1, 100, 4},         {1467, "WxSpinCtrl3", 1, 100, 10},
        {1468, "WxSpinCtrl4", 1, 100, 2},         {1490, "WxSpinCtrlVarsFrom", 1, 100, 1},
        {1492, "WxSpinCtrlVarsTo", 1, 100, 10},   {1508, "WxSpinCtrlValFrom", 0, 4, 0},
        {1509, "WxSpinCtrlValTo", 0, 4, 4},       {1513, "WxSpinCtrlDiffFrom", 0, 4, 0},
        {1515, "WxSpinCtrlDiffTo", 0, 4, 4},      {1519, "WxSpinCtrlDiff2From", 0, 4, 0},
        {1521, "WxSpinCtrlDiff2To", 0, 4, 4},     {1525, "WxSpinCtrlTotFrom", 2, 9, 2},
        {1527, "wxSpinCtrlTotTo", 2, 9, 5},       {1538, "WxSpinCtrlTrain", 1, 1000, 12},
        {1541, "WxSpinCtrlPredict", 1, 1000, 12}, {1543, "WxSpinCtrl5", 0, 1000, 0},
    };
    for (const Spin& s : spins) {
        auto* spin = get<wxSpinCtrl>(s.id);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->GetMin(), s.min) << s.name;
        EXPECT_EQ(spin->GetMax(), s.max) << s.name;
        EXPECT_EQ(spin->GetValue(), s.value) << s.name;
        // Every spin keeps the toolkit's default window name, so the name column cannot be checked
        // against GetName.
        EXPECT_EQ(spin->GetName(), "wxSpinCtrl");
    }
}

TEST_F(MethodsDlgTest, CheckBoxesButtonsAndTexts)
{
    struct Check {
        int id;
        const char* label;
        bool on;
    };
    const Check checks[] = {
        {1459, "AvgTrend selected", false},
        {1461, "Linear", false},
        {1462, "Winters", false},
        {1463, "Second order", false},
        {1471, "Lingustic - variables (old)", false},
        {1481, "InvTrend selected", true},
        {1497, "Lingustic - variables (new)", true},
        {1498, "Lingustic - independent variables", true},
        {1500, "Value", true},
        {1501, "Difference", true},
        {1502, "2nd Diff.", true},
        {1534, "Multiplicative decomp.", true},
        {1535, "Additive decomposition", true},
    };
    for (const Check& c : checks) {
        auto* box = get<wxCheckBox>(c.id);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetLabel(), c.label);
        EXPECT_EQ(box->GetValue(), c.on) << c.label;
    }
    // Matches checkbox 1481 (InvTrend) being on by default.
    EXPECT_TRUE(dialog->getInvState());

    struct Label {
        int id;
        const char* text;
    };
    const Label buttons[] = {{1454, "Recompute"}, {1472, "Save selected"}, {1473, "Save all"}};
    for (const Label& b : buttons)
        EXPECT_EQ(get<wxButton>(b.id)->GetLabel(), b.text);

    // The two all-space labels, 1528 and 1530, are the ones ProgressDisplay later fills with the
    // count and the time.
    const Label texts[] = {
        {1447, "Number of predictors:"},
        {1449, "Season dependency from:"},
        {1451, "to:"},
        {1460, "Season"},
        {1466, "To:"},
        {1469, "To:"},
        {1470, "Period:"},
        {1482, "Trend"},
        {1483, "Trend prediction (predictions)"},
        {1491, "to:"},
        {1499, "Variables of linguistic predictor:"},
        {1503, "Total"},
        {1528, "                     "},
        {1530, "                      "},
        {1531, "Predictors:"},
        {1532, "Time:"},
        {1537, "Validation set:"},
        {1540, "Prediction values:"},
        {1544, "Testing set:"},
    };
    for (const Label& t : texts)
        EXPECT_EQ(get<wxStaticText>(t.id)->GetLabel(), t.text) << t.id;

    EXPECT_EQ(get<wxStaticText>(1482)->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(get<wxStaticText>(1483)->GetForegroundColour(), wxColour(0, 0, 255));
    EXPECT_EQ(get<wxStaticText>(1460)->GetForegroundColour(), wxColour(0, 0, 0));
    EXPECT_EQ(get<wxStaticText>(1482)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

    auto* gauge = get<wxGauge>(1496);
    EXPECT_EQ(gauge->GetRange(), 100);
    EXPECT_EQ(gauge->GetValue(), 0);
    EXPECT_EQ(dialog->GetTitle(), "Methods");
    // The same place LiesWholeOnALaptopDisplay expects before any move.
    EXPECT_EQ(dialog->GetPosition(), wxPoint(550, 50));
}

TEST_F(MethodsDlgTest, ConstructionFillsTheRecordButNotTheStopRequest)
{
    // Each value is a control's default: 10 from 1448, 12 from 1538, 12 from 1541, 0 from 1543,
    // and 4 from 1452.
    EXPECT_EQ(settings.predictorCount, 10);
    EXPECT_EQ(settings.validationLength, 12);
    EXPECT_EQ(settings.predictionLength, 12);
    EXPECT_EQ(settings.testingLength, 0);
    EXPECT_EQ(settings.seasonTo, 4);
    EXPECT_TRUE(settings.invTrend);
    EXPECT_FALSE(settings.linguisticOld);
    EXPECT_FALSE(settings.avgTrend);
    EXPECT_TRUE(settings.stopRequested);

    // getSettings returns the very record it was given and, as a side effect, clears
    // stopRequested.
    EXPECT_EQ(dialog->getSettings(), &settings);
    EXPECT_FALSE(settings.stopRequested);
}

TEST_F(MethodsDlgTest, TabOrderRunsValidationTestingPredictionValues)
{
    std::vector<int> order;
    // Children come back in creation order, which is the tab order; the testing spin 1543 stands
    // before the prediction spin 1541.
    for (wxWindow* child : dialog->FindWindow(1068)->GetChildren())
        order.push_back(child->GetId());
    const std::vector<int> expected
        = {1447, 1448, 1449, 1450, 1451, 1452, 1454, 1459, 1460, 1461, 1462, 1463, 1464, 1465, 1466,
           1467, 1468, 1469, 1470, 1471, 1472, 1473, 1481, 1482, 1483, 1490, 1491, 1492, 1493, 1494,
           1495, 1496, 1497, 1498, 1499, 1500, 1501, 1502, 1503, 1508, 1509, 1513, 1515, 1519, 1521,
           1525, 1527, 1528, 1530, 1531, 1532, 1534, 1535, 1537, 1538, 1543, 1541, 1540, 1544};
    EXPECT_EQ(order, expected);
}

TEST_F(MethodsDlgTest, CloseBoxLeavesTheDialogShown)
{
    dialog->Close();
    EXPECT_TRUE(dialog->IsShown());
    // Even a forced close, followed by flushing the delayed deletions, leaves the dialog shown and
    // unqueued.
    dialog->Close(true);
    guitest::delete_closed_windows();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(wxPendingDelete.Member(dialog));
}

TEST_F(MethodsDlgTest, HandlersCopyTheirControlOnlyBetweenComputations)
{
    get<wxSpinCtrl>(1538)->SetValue(30);
    get<wxSpinCtrl>(1543)->SetValue(6);
    get<wxCheckBox>(1461)->SetValue(true);
    get<wxSpinCtrl>(1448)->SetValue(3);

    // During a computation the spin and update-UI handlers leave validation, testing and linear
    // untouched; only the predictor count is copied.
    dialog->startComputation();
    send_spin(1538);
    send_spin(1543);
    send_update_ui(1461);
    send_spin(1448);
    EXPECT_EQ(settings.validationLength, 12);
    EXPECT_EQ(settings.testingLength, 0);
    EXPECT_FALSE(settings.linear);
    EXPECT_EQ(settings.predictorCount, 3); // read only by the drawing
    dialog->endComputation();

    // After endComputation each handler copies its own control: validation becomes 30 and linear
    // true.
    send_spin(1538);
    send_update_ui(1461);
    EXPECT_EQ(settings.validationLength, 30);
    EXPECT_TRUE(settings.linear);
    EXPECT_EQ(settings.testingLength, 0); // not sent yet

    // The prediction-values spin reaches the record only with the others.
    get<wxSpinCtrl>(1541)->SetValue(24);
    send_spin(1541);
    send_update_ui(1541);
    EXPECT_EQ(settings.predictionLength, 12);
    // getSettings copies the remaining controls, giving 24 for the prediction length and 6 for the
    // testing length set earlier.
    dialog->getSettings();
    EXPECT_EQ(settings.predictionLength, 24);
    EXPECT_EQ(settings.testingLength, 6);
}

TEST_F(MethodsDlgTest, RecomputeAndStop)
{
    auto* button = get<wxButton>(1454);
    // Without an opened file Recompute ends at once.
    click(1454);
    EXPECT_EQ(button->GetLabel(), "Recompute");
    EXPECT_EQ(button->GetBackgroundColour(), *wxLIGHT_GREY);
    EXPECT_FALSE(dialog->isComputing());
    EXPECT_FALSE(settings.stopRequested);

    dialog->startComputation();
    EXPECT_EQ(button->GetLabel(), "Stop");
    EXPECT_EQ(button->GetBackgroundColour(), *wxRED);
    // A second Stop click while computing changes nothing more; the run stays marked as computing
    // until endComputation.
    click(1454);
    click(1454); // twice is once
    EXPECT_TRUE(settings.stopRequested);
    EXPECT_TRUE(dialog->isComputing());
    dialog->endComputation();
    EXPECT_EQ(button->GetLabel(), "Recompute");
}

// After variant 9 of 1568 with 12.5 seconds elapsed on the dialog's clock;
// the search for a stand-in shows its own count without the estimate.
TEST_F(MethodsDlgTest, ProgressDisplay)
{
    // The clock starts at a default time_point and moves only when the test adds to now.
    palvex::app::ComputationState::Clock::time_point now{};
    dialog->setClock([&now] { return now; });
    dialog->startComputation();
    now += std::chrono::milliseconds(12500);
    // Elapsed time is truncated to 12 s; with variant 9 shown one-based as 10, the expected
    // estimate is 12 × 1568 / 10 = 1881.6, shown as 1881.
    dialog->setGauge(9, 1568);
    dialog->endComputation();
    auto* gauge = get<wxGauge>(1496);
    EXPECT_EQ(gauge->GetRange(), 1568);
    EXPECT_EQ(gauge->GetValue(), 9);
    EXPECT_EQ(get<wxStaticText>(1528)->GetLabel(), "10/1568");
    const wxString time = get<wxStaticText>(1530)->GetLabel();
    EXPECT_TRUE(time.StartsWith("12s of 1881s (est.), Mem: ")) << time;
    EXPECT_TRUE(time.EndsWith(" "));
    // The labels stay after the computation; the memory is a byte count.
    wxString bytes = time.Mid(26).Trim();
    unsigned long n = 0;
    EXPECT_TRUE(bytes.ToULong(&n)) << bytes;
    EXPECT_GT(n, 0ul);

    dialog->startComputation();
    now += std::chrono::milliseconds(4200);
    dialog->setSearchGauge(2, 784);
    dialog->endComputation();
    EXPECT_EQ(gauge->GetValue(), 2);
    EXPECT_EQ(get<wxStaticText>(1528)->GetLabel(), "3/784");
    EXPECT_TRUE(get<wxStaticText>(1530)->GetLabel().StartsWith("4s (stand-in search), Mem: "))
        << get<wxStaticText>(1530)->GetLabel();
}

// No control is clipped by the dialog or overlaps another, and the
// arrangement keeps which control stands beside or below which.
TEST_F(MethodsDlgTest, LayoutFitsEveryControl)
{
    wxWindow* panel = dialog->FindWindow(1068);
    // Every child of panel 1068 must lie inside the panel's client area.
    const wxRect area(wxPoint(0, 0), panel->GetClientSize());
    std::vector<wxWindow*> controls(panel->GetChildren().begin(), panel->GetChildren().end());
    for (wxWindow* w : controls) {
        const wxRect r = w->GetRect();
        EXPECT_TRUE(area.Contains(r)) << w->GetName() << " " << w->GetId();
        // The two progress labels are exempt from the best-size check because their text is
        // replaced during a run.
        if (w->GetId() != 1528 && w->GetId() != 1530) {
            EXPECT_GE(r.width, w->GetBestSize().x) << w->GetName() << " " << w->GetId();
            EXPECT_GE(r.height, w->GetBestSize().y) << w->GetName() << " " << w->GetId();
        }
        // Each pair is compared twice, once from each side, so a failure names both ids.
        for (wxWindow* other : controls) {
            if (other != w) {
                EXPECT_FALSE(r.Intersects(other->GetRect()))
                    << w->GetName() << " " << w->GetId() << " overlaps " << other->GetId();
            }
        }
    }
    EXPECT_GE(dialog->GetSize().x, 400);
    EXPECT_GE(dialog->GetSize().y, 450);

    auto rect = [&](int id) { return dialog->FindWindow(id)->GetRect(); };
    // GetRight is the last pixel, so a strict less-than lets two rects that merely touch still
    // count as side by side.
    auto leftOf = [&](int a, int b) { return rect(a).GetRight() < rect(b).GetLeft(); };
    auto above = [&](int a, int b) { return rect(a).GetBottom() < rect(b).GetTop(); };
    EXPECT_TRUE(leftOf(1459, 1481));                     // AvgTrend, InvTrend
    EXPECT_TRUE(above(1538, 1543) && above(1543, 1541)); // validation, testing, prediction
    EXPECT_TRUE(leftOf(1448, 1538));                     // lengths to the right
    EXPECT_TRUE(leftOf(1463, 1464) && leftOf(1464, 1465) && above(1464, 1468)
                && leftOf(1468, 1467)); // second order, the period under it
    EXPECT_TRUE(above(1500, 1508) && leftOf(1508, 1509) && leftOf(1509, 1513));
    EXPECT_TRUE(above(1509, 1519) && above(1502, 1519) && leftOf(1519, 1521) && leftOf(1521, 1525)
                && leftOf(1525, 1527)); // second difference, total
    EXPECT_TRUE(above(1535, 1534));     // Additive above Multiplicative
    EXPECT_TRUE(leftOf(1452, 1534));
    EXPECT_TRUE(leftOf(1473, 1454) && above(1454, 1496) && above(1496, 1530));
}

// On a laptop's 1366 x 768 display the dialog lies whole beside the main
// window; on a smaller one it moves onto the display.
TEST_F(MethodsDlgTest, LiesWholeOnALaptopDisplay)
{
    const wxRect laptop(0, 0, 1366, 768);
    const wxRect placed = dialog->GetScreenRect();
    EXPECT_EQ(placed.GetPosition(), wxPoint(550, 50));
    EXPECT_TRUE(laptop.Contains(placed)) << placed.width << " x " << placed.height;

    // 100 pixels too narrow and 20 too low at its place: it moves by that.
    const wxSize size = dialog->GetSize();
    // This display is 100 pixels too narrow and 20 too short for the dialog at (550, 50), so
    // fitting it needs a shift of exactly (−100, −20).
    const wxRect small(0, 0, 550 + size.x - 100, 50 + size.y - 20);
    dialog->placeWithin(small);
    EXPECT_EQ(dialog->GetPosition(), wxPoint(450, 30));
    EXPECT_TRUE(small.Contains(dialog->GetScreenRect()));
    // Placing within the laptop display again brings the dialog back to (550, 50), not just
    // anywhere that fits.
    dialog->placeWithin(laptop);
    EXPECT_EQ(dialog->GetPosition(), wxPoint(550, 50));
}

// Forwards the colour's 0–255 channels to the test support's luminance.
double luminance(const wxColour& c)
{
    return testsupport::relative_luminance(c.Red(), c.Green(), c.Blue());
}

// Argument order follows the helper: all of a's channels, then all of b's.
double contrast(const wxColour& a, const wxColour& b)
{
    return testsupport::contrast(a.Red(), a.Green(), a.Blue(), b.Red(), b.Green(), b.Blue());
}

// "Stop" on red has a light label, well apart from the red (the theme's
// dark one reaches about 3:1); "Recompute" gets the theme's label back.
TEST_F(MethodsDlgTest, StopReadsOnRed)
{
    auto* button = get<wxButton>(1454);
    // The themed label colour is read before any computation so its exact restoration can be
    // checked at the end.
    const wxColour themed = button->GetForegroundColour();
    dialog->startComputation();
    const wxColour label = button->GetForegroundColour();
    // The label must be lighter than the red and reach a ratio of at least 3.5 against it.
    EXPECT_GT(luminance(label), luminance(button->GetBackgroundColour()));
    EXPECT_GE(contrast(label, button->GetBackgroundColour()), 3.5)
        << label.GetAsString(wxC2S_HTML_SYNTAX).utf8_str().data();
    dialog->endComputation();
    EXPECT_EQ(button->GetForegroundColour(), themed);
}

} // namespace
