// A Recompute with the methods dialog's defaults (1568 fuzzy variants) seen
// from the window while it runs: the window is live only through the
// analysis' yields after each variant, and each yield sends the windows one
// idle event, so an idle handler looks at it once per variant, however fast
// the machine.

#include "gui_fixture.h"

#include "app/chart/widget/plot_ctrl.h"
#include "app/core/computation_state.h"
#include "app/gui/methods_dlg.h"
#include "forecasting/analysis/settings.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <vector>

namespace {

class RecomputeRunTest : public guitest::FrameTest {
protected:
    void SetUp() override
    {
        guitest::FrameTest::SetUp();
        std::ifstream in(std::string(PALVEX_TEST_DATA) + "/AirPassengers.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        frame->openSeriesFile(dir.write("AirPassengers.txt", text.str()));
        gauge = dynamic_cast<wxGauge*>(frame->methodsDialog()->FindWindow(1496));
        ASSERT_NE(gauge, nullptr);
    }

    void clickRecompute()
    {
        wxCommandEvent click(wxEVT_BUTTON, 1454);
        frame->methodsDialog()->WxButtonRecomputeClick(click);
    }

    // Runs a default Recompute; every yield of the run records the gauge's
    // value and then calls `act` with the values so far.
    template <class Act> void runWatching(Act act)
    {
        auto watch = [&](wxIdleEvent& event) {
            event.Skip();
            if (!running)
                return;
            seen.push_back(gauge->GetValue());
            act(seen);
        };
        frame->Bind(wxEVT_IDLE, watch);
        running = true;
        clickRecompute();
        running = false;
        if (!wxPendingDelete.Member(frame))
            frame->Unbind(wxEVT_IDLE, watch);
    }

    // The runs around a double click on Stop, as an idle handler sees them.
    struct DoubleStop {
        bool stopped = false;    // Stop was clicked in the first run
        bool firstEnded = false; // set by the test once that run has ended
        bool laterRun = false;   // a later click started a run
    };
    // The idle handler that fills d: it clicks Stop once the gauge has
    // moved, calling onStop just before; after the first run it stops a run
    // that a later click started.
    auto doubleStopWatch(DoubleStop& d, std::function<void()> onStop = {})
    {
        return [this, &d, onStop](wxIdleEvent& event) {
            event.Skip();
            if (d.firstEnded && frame->computing()) {
                if (!d.laterRun)
                    clickRecompute(); // the second click started a run: stop it
                d.laterRun = true;
            } else if (!d.stopped && frame->computing() && gauge->GetValue() > 0) {
                d.stopped = true;
                if (onStop)
                    onStop();
                clickRecompute();
            }
        };
    }

    wxGauge* gauge = nullptr;
    std::vector<int> seen;
    bool running = false;
};

TEST_F(RecomputeRunTest, GaugeRisesDuringTheRunAndStopEndsIt)
{
    int stoppedAt = -1;
    runWatching([&](const std::vector<int>& values) {
        // Stop once the gauge has moved on twice.
        if (stoppedAt < 0 && values.back() > 0
            && std::count_if(values.begin(), values.end(),
                             [&](int v) { return v > 0 && v < values.back(); })
                > 0) {
            stoppedAt = values.back();
            clickRecompute(); // the button reads "Stop" now
        }
    });
    ASSERT_GE(stoppedAt, 0) << "the run ended before the gauge was seen moving";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(gauge->GetRange(), 1568);
    // The variant in hand was the last one evaluated.
    EXPECT_LE(gauge->GetValue(), stoppedAt + 1);
    EXPECT_LT(gauge->GetValue(), 1567);
    EXPECT_EQ(static_cast<wxButton*>(frame->methodsDialog()->FindWindow(1454))->GetLabel(),
              "Recompute");
    EXPECT_FALSE(frame->computing());
}

TEST_F(RecomputeRunTest, ClosingTheMainWindowDuringARunEndsItAndCloses)
{
    int closedAt = -1;
    runWatching([&](const std::vector<int>& values) {
        if (closedAt < 0 && values.back() > 0) {
            closedAt = values.back();
            frame->Close();
        }
    });
    ASSERT_GE(closedAt, 0) << "the run ended before the gauge was seen moving";
    // The window waited for the run to end, which came after the variant in
    // hand, and then closed.
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    EXPECT_LE(seen.back(), closedAt + 1);
}

// A second click on Stop that reaches the queue after the run's last look
// at it (the run was drawing its results) still finds the button reading
// "Stop": it stops nothing more and starts no new run.
TEST_F(RecomputeRunTest, StopClickedTwiceActsOnce)
{
    auto* button = static_cast<wxButton*>(frame->methodsDialog()->FindWindow(1454));
    DoubleStop d;
    bool queued = false;
    frame->plot()->Bind(wxEVT_PLOTCTRL_ADD_CURVE, [&](wxPlotCtrlEvent& event) {
        event.Skip();
        if (d.stopped && !queued) {
            queued = true;
            auto* second = new wxCommandEvent(wxEVT_BUTTON, 1454);
            second->SetEventObject(button);
            button->GetEventHandler()->QueueEvent(second);
        }
    });
    auto watch = doubleStopWatch(d);
    frame->Bind(wxEVT_IDLE, watch);
    clickRecompute();
    d.firstEnded = true;
    // Whatever still waits in the queue is handled now.
    wxTheApp->ProcessPendingEvents();
    frame->Unbind(wxEVT_IDLE, watch);

    ASSERT_TRUE(d.stopped) << "the run ended before the gauge was seen moving";
    EXPECT_TRUE(queued);
    EXPECT_FALSE(d.laterRun);
    EXPECT_FALSE(frame->computing());
    EXPECT_EQ(button->GetLabel(), "Recompute");
    EXPECT_FALSE(frame->settingsRecord().stopRequested);
    EXPECT_LT(gauge->GetValue(), 1567); // the stopped run's gauge, not a new one's
}

// A person's double click on Stop: its second click comes after the
// stopped run has ended. Within the platform's double-click time it is the
// second half of the click that stopped the run and starts nothing; after
// that time it starts a new run. The dialog's clock is the test's, which
// moves only when the test moves it.
TEST_F(RecomputeRunTest, SecondClickOfADoubleClickOnStopStartsNoRun)
{
    using std::chrono::milliseconds;
    MethodsDlg* dialog = frame->methodsDialog();
    palvex::app::ComputationState::Clock::time_point now{};
    dialog->setClock([&now] { return now; });
    const milliseconds interval = dialog->doubleClickTime();
    ASSERT_GT(interval, milliseconds(150));
    struct Case {
        milliseconds after; // the second click after the click on Stop
        bool newRun;
    };
    const Case cases[] = {{milliseconds(150), false}, {interval + milliseconds(200), true}};
    for (const Case& c : cases) {
        now += std::chrono::hours(1); // the click before is long past
        DoubleStop d;
        palvex::app::ComputationState::Clock::time_point stopAt;
        auto watch = doubleStopWatch(d, [&] { stopAt = now; });
        frame->Bind(wxEVT_IDLE, watch);
        clickRecompute();
        d.firstEnded = true;
        ASSERT_TRUE(d.stopped) << "the run ended before the gauge was seen moving";
        ASSERT_FALSE(frame->computing());
        now = stopAt + c.after;
        clickRecompute();
        frame->Unbind(wxEVT_IDLE, watch);

        EXPECT_EQ(d.laterRun, c.newRun)
            << "second click " << c.after.count() << " ms after the first, double-click time "
            << interval.count() << " ms";
        EXPECT_FALSE(frame->computing());
        EXPECT_EQ(static_cast<wxButton*>(dialog->FindWindow(1454))->GetLabel(), "Recompute");
    }
}

// With only the independent linguistic family and 200 future values no
// variant can forecast them. The search for one, after the evaluation, runs
// the gauge again from the start, its time label without the evaluation's
// estimate; Stop ends it, and then no future values are written, the status
// line says, readably on the frame's width, that the search was stopped, and
// the gauge shows where the evaluation ended.
TEST_F(RecomputeRunTest, StopEndsTheSearchForAVariantThatCanForecast)
{
    MethodsDlg* dialog = frame->methodsDialog();
    static_cast<wxCheckBox*>(dialog->FindWindow(1497))->SetValue(false); // linguistic (new)
    static_cast<wxSpinCtrl*>(dialog->FindWindow(1541))->SetValue(200);   // prediction values
    auto* time = static_cast<wxStaticText*>(dialog->FindWindow(1530));
    bool evaluated = false;
    int stoppedAt = -1;
    std::size_t stopSeen = 0;
    wxString searchTime;
    runWatching([&](const std::vector<int>& values) {
        if (values.back() == gauge->GetRange() - 1)
            evaluated = true;
        else if (evaluated && stoppedAt < 0 && values.back() > 0) {
            stoppedAt = values.back();
            stopSeen = values.size();
            searchTime = time->GetLabel();
            clickRecompute(); // Stop
        }
    });
    ASSERT_TRUE(evaluated);
    ASSERT_GE(stoppedAt, 0) << "the search was never seen running";
    EXPECT_EQ(gauge->GetRange(), 784);
    EXPECT_EQ(searchTime.Find("(est.)"), wxNOT_FOUND) << searchTime;
    EXPECT_NE(searchTime.Find("s (stand-in search), Mem: "), wxNOT_FOUND) << searchTime;
    EXPECT_LE(time->GetTextExtent(searchTime).x, time->GetSize().x) << searchTime;
    // The search ended after the variant in hand; then the gauge shows the
    // evaluation's end again.
    for (std::size_t i = stopSeen; i < seen.size(); ++i) {
        if (seen[i] != gauge->GetRange() - 1) {
            EXPECT_LE(seen[i], stoppedAt + 1) << "the search went on after Stop";
        }
    }
    EXPECT_EQ(gauge->GetValue(), gauge->GetRange() - 1);
    EXPECT_FALSE(frame->computing());
    wxStatusBar* statusBar = frame->GetStatusBar();
    const wxString status = statusBar->GetStatusText(0);
    const wxString key = "Search stopped: no future values were written";
    EXPECT_TRUE(status.StartsWith(key)) << status;
    // What it came to stands within the status field of the 500-pixel frame.
    EXPECT_EQ(frame->GetSize().x, 500);
    wxRect field;
    ASSERT_TRUE(statusBar->GetFieldRect(0, field));
    const int room = field.width > 0 ? field.width : frame->GetClientSize().x;
    EXPECT_LT(statusBar->GetTextExtent(key).x, room - 20) << room;
    const std::string best = dir.read("AirPassengers.txt_best.txt");
    EXPECT_NE(best.find("original validation data from 132 to 143"), std::string::npos) << best;
    EXPECT_EQ(best.find("predicted data"), std::string::npos) << best;
}

// The same choices: a close of the main window during the evaluation stops
// it after the variant in hand and ends the run there, without a search for
// a variant that forecasts in place of the best one; then the window goes.
TEST_F(RecomputeRunTest, ClosingDuringTheEvaluationEndsTheRunWithoutTheSearch)
{
    MethodsDlg* dialog = frame->methodsDialog();
    static_cast<wxCheckBox*>(dialog->FindWindow(1497))->SetValue(false); // linguistic (new)
    static_cast<wxSpinCtrl*>(dialog->FindWindow(1541))->SetValue(200);   // prediction values
    int closedAt = -1;
    std::size_t closeSeen = 0;
    runWatching([&](const std::vector<int>& values) {
        if (closedAt < 0 && values.back() >= 3) {
            closedAt = values.back();
            closeSeen = values.size();
            frame->Close();
        } else if (closedAt >= 0) {
            frame->Close(); // a search would be running: close again to end it
        }
    });
    ASSERT_GE(closedAt, 0) << "the run ended before the gauge was seen moving";
    // A search would show its own progress, from the second variant in
    // ranking order on.
    for (std::size_t i = closeSeen; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], closedAt) << "the run went on after the close";
    EXPECT_EQ(gauge->GetValue(), closedAt);
    EXPECT_TRUE(wxPendingDelete.Member(frame));
}

// A new number of predictors that waits in the queue when the run draws
// its results is drawn once the run has ended.
TEST_F(RecomputeRunTest, NumberOfPredictorsChangedAtTheEndIsDrawn)
{
    auto* count = static_cast<wxSpinCtrl*>(frame->methodsDialog()->FindWindow(1448));
    bool queued = false;
    frame->plot()->Bind(wxEVT_PLOTCTRL_ADD_CURVE, [&](wxPlotCtrlEvent& event) {
        event.Skip();
        if (!queued) {
            queued = true;
            count->SetValue(4);
            auto* spin = new wxSpinEvent(wxEVT_SPINCTRL, 1448);
            spin->SetEventObject(count);
            count->GetEventHandler()->QueueEvent(spin);
        }
    });
    MethodsDlg* dialog = frame->methodsDialog();
    static_cast<wxCheckBox*>(dialog->FindWindow(1461))->SetValue(true);  // Linear
    static_cast<wxCheckBox*>(dialog->FindWindow(1497))->SetValue(false); // linguistic (new)
    static_cast<wxCheckBox*>(dialog->FindWindow(1498))->SetValue(false); // independent
    clickRecompute();
    EXPECT_TRUE(queued);
    EXPECT_EQ(frame->settingsRecord().predictorCount, 4);
    EXPECT_EQ(frame->plot()->GetCurveCount(), 4 + 1);
}

} // namespace
