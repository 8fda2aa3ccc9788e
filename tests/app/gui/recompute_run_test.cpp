// A Recompute with the methods dialog's defaults (1568 fuzzy variants) seen
// from the window while it runs: the window is live only through the
// analysis' yields after each variant, and each yield sends the windows one
// idle event, so an idle handler looks at it once per variant, however fast
// the machine.

#include "gui_fixture.h"

#include "app/chart/widget/plot_ctrl.h"
#include "app/gui/methods_dlg.h"
#include "forecasting/analysis/settings.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/utils.h>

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

// A person's double click on Stop: the stopped run ends within a few
// milliseconds, so the second click comes after it, from a timer. Within
// the platform's double-click time it is the second half of the click that
// stopped the run and starts nothing; after that time it starts a new run.
TEST_F(RecomputeRunTest, SecondClickOfADoubleClickOnStopStartsNoRun)
{
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    MethodsDlg* dialog = frame->methodsDialog();
    // The classic families alone: each variant takes a moment, so the run
    // that Stop ends is over well before the second click, also in a
    // sanitizer build on a busy machine.
    static_cast<wxCheckBox*>(dialog->FindWindow(1461))->SetValue(true);  // linear
    static_cast<wxCheckBox*>(dialog->FindWindow(1497))->SetValue(false); // linguistic (new)
    static_cast<wxCheckBox*>(dialog->FindWindow(1498))->SetValue(false); // independent linguistic
    const long interval = dialog->doubleClickTime().count();
    ASSERT_GT(interval, 100);
    struct Case {
        long delay; // ms after the click on Stop
        bool newRun;
    };
    const Case cases[] = {{std::min(150L, interval - 100), false},
                          {std::min(400L, interval - 100), false},
                          {interval + 200, true}};
    for (const Case& c : cases) {
        // The click before is long past.
        wxMilliSleep(static_cast<unsigned long>(interval) + 50);
        DoubleStop d;
        bool fired = false, endedBeforeSecond = false;
        steady_clock::time_point stopAt;
        long delivered = -1;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            fired = true;
            endedBeforeSecond = d.firstEnded && !frame->computing();
            delivered = static_cast<long>(
                std::chrono::duration_cast<milliseconds>(steady_clock::now() - stopAt).count());
            clickRecompute();
        });
        auto watch = doubleStopWatch(d, [&] {
            stopAt = steady_clock::now();
            timer.StartOnce(static_cast<int>(c.delay));
        });
        frame->Bind(wxEVT_IDLE, watch);
        clickRecompute();
        d.firstEnded = true;
        for (int i = 0; i < 2000 && !fired; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(2);
        }
        frame->Unbind(wxEVT_IDLE, watch);

        ASSERT_TRUE(d.stopped) << "the run ended before the gauge was seen moving";
        ASSERT_TRUE(fired);
        ASSERT_TRUE(endedBeforeSecond) << "the stopped run took longer than " << c.delay << " ms";
        if (!c.newRun) {
            ASSERT_LT(delivered, interval) << "the timer came too late";
        }
        EXPECT_EQ(d.laterRun, c.newRun) << "second click " << delivered << " ms after the first, "
                                        << "double-click time " << interval << " ms";
        EXPECT_FALSE(frame->computing());
        EXPECT_EQ(static_cast<wxButton*>(dialog->FindWindow(1454))->GetLabel(), "Recompute");
    }
}

// With only the independent linguistic family and 200 future values no
// variant can forecast them. The search for one, after the evaluation, runs
// the gauge again from the start; Stop ends it, and then no future values
// are written, the status line says that the search was stopped, and the
// gauge shows where the evaluation ended.
TEST_F(RecomputeRunTest, StopEndsTheSearchForAVariantThatCanForecast)
{
    MethodsDlg* dialog = frame->methodsDialog();
    static_cast<wxCheckBox*>(dialog->FindWindow(1497))->SetValue(false); // linguistic (new)
    static_cast<wxSpinCtrl*>(dialog->FindWindow(1541))->SetValue(200);   // prediction values
    bool evaluated = false;
    int stoppedAt = -1;
    std::size_t stopSeen = 0;
    runWatching([&](const std::vector<int>& values) {
        if (values.back() == gauge->GetRange() - 1)
            evaluated = true;
        else if (evaluated && stoppedAt < 0 && values.back() > 0) {
            stoppedAt = values.back();
            stopSeen = values.size();
            clickRecompute(); // Stop
        }
    });
    ASSERT_TRUE(evaluated);
    ASSERT_GE(stoppedAt, 0) << "the search was never seen running";
    EXPECT_EQ(gauge->GetRange(), 784);
    // The search ended after the variant in hand; then the gauge shows the
    // evaluation's end again.
    for (std::size_t i = stopSeen; i < seen.size(); ++i) {
        if (seen[i] != gauge->GetRange() - 1) {
            EXPECT_LE(seen[i], stoppedAt + 1) << "the search went on after Stop";
        }
    }
    EXPECT_EQ(gauge->GetValue(), gauge->GetRange() - 1);
    EXPECT_FALSE(frame->computing());
    const wxString status = frame->GetStatusBar()->GetStatusText(0);
    EXPECT_NE(status.Find("the search for a variant that can was stopped: no future values were "
                          "written."),
              wxNOT_FOUND)
        << status;
    const std::string best = dir.read("AirPassengers.txt_best.txt");
    EXPECT_NE(best.find("original validation data from 132 to 143"), std::string::npos) << best;
    EXPECT_EQ(best.find("predicted data"), std::string::npos) << best;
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
