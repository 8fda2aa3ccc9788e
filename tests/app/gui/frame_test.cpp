/*
 * Drives a real main window through the FrameTest fixture, which makes a fresh frame and scratch
 * folder for each test. The tests cover the title, the menus and their check marks, the Plot
 * menu's effect on the chart and opening series files. They also cover status texts from chart
 * events, closing with and without a running computation, the settings record's link to the
 * methods dialog, and the about text. Most tests send toolkit events or call the frame's helpers,
 * then read back the chart, status bar or text pane. Tests whose frame the toolkit deletes set it
 * to null so TearDown does not delete it again.
 */
#include "gui_fixture.h"

#include "app/chart/widget/plot_ctrl.h"
#include "app/gui/gui_settings.h"
#include "app/gui/methods_dlg.h"
#include "forecasting/analysis/data_analyzer.h"

#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>

namespace {

using guitest::delete_closed_windows;
using guitest::FrameTest;
namespace fs = guitest::fs;

TEST_F(FrameTest, WindowTitleAndMethodsDialogBesideIt)
{
    EXPECT_EQ(frame->GetTitle(), "Palvex ver.0.4");
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetStatusBar()->GetName(), "status_line");
    MethodsDlg* dialog = frame->methodsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetParent(), frame);
    EXPECT_TRUE(dialog->IsShown());
    // This is the window corner that the ScreenPlace cases start from, on an area where it fits
    // unmoved.
    EXPECT_EQ(dialog->GetPosition(), wxPoint(550, 50));
}

TEST_F(FrameTest, MenusAndCheckMarksFollowTheChart)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // The ids below are looked up on the whole bar, so each must be unique across the three menus.
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Plot");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");

    struct Item {
        int id;
        const char* label;
        const char* help;
    };
    const Item items[] = {
        {10, "&Open file...\tCtrl-O", "Open a data file..."},
        {11, "Batch process...\tCtrl-B", "Process multiple series..."},
        {12, "E&xit\tAlt-X", "Quit this program"},
        {25, "&About...\tF1", "Show about dialog"},
    };
    for (const Item& it : items) {
        wxMenuItem* item = bar->FindItem(it.id);
        ASSERT_NE(item, nullptr) << it.id;
        EXPECT_EQ(item->GetItemLabel(), it.label);
        EXPECT_EQ(item->GetHelp(), it.help);
        EXPECT_FALSE(item->IsCheckable());
    }

    const wxPlotCtrl* chart = frame->plot();
    struct Check {
        int id;
        const char* label;
        // A pointer to the chart's getter lets one loop compare each check mark with the chart's
        // current state instead of a fixed expected value.
        bool (wxPlotCtrl::*get)() const;
    };
    const Check checks[] = {
        {13, "Scroll on thumb release", &wxPlotCtrl::GetScrollOnThumbRelease},
        {14, "Crosshair cursor", &wxPlotCtrl::GetCrossHairCursor},
        {15, "Draw curve symbols", &wxPlotCtrl::GetDrawSymbols},
        {16, "Draw curve lines", &wxPlotCtrl::GetDrawLines},
        {17, "Draw curve spline", &wxPlotCtrl::GetDrawSpline},
        {18, "Draw plot grid", &wxPlotCtrl::GetDrawGrid},
        {19, "Show x-axis", &wxPlotCtrl::GetShowXAxis},
        {20, "Show y-axis", &wxPlotCtrl::GetShowYAxis},
        {21, "Show x-axis label", &wxPlotCtrl::GetShowXAxisLabel},
        {22, "Show y-axis label", &wxPlotCtrl::GetShowYAxisLabel},
        {23, "Show title", &wxPlotCtrl::GetShowPlotTitle},
        {24, "Show key", &wxPlotCtrl::GetShowKey},
    };
    wxMenu* plotMenu = bar->GetMenu(1);
    for (const Check& c : checks) {
        wxMenuItem* item = plotMenu->FindItem(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetItemLabel(), c.label);
        EXPECT_TRUE(item->IsCheckable());
        EXPECT_EQ(item->IsChecked(), (chart->*c.get)()) << c.label;
    }
    // Two separators in the Plot menu, one in File.
    EXPECT_EQ(plotMenu->GetMenuItemCount(), 14u);
    // Open, Batch and Exit plus the separator give four; About sits in the Help menu.
    EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 4u);
}

TEST_F(FrameTest, PlotMenuSwitchesTheChart)
{
    // The key starts shown, so unticking it is a visible change.
    ASSERT_TRUE(frame->plot()->GetShowKey());
    wxCommandEvent untick(wxEVT_MENU, 24);
    // SetInt carries the checked state that a real click on a check item would report.
    untick.SetInt(0);
    frame->GetEventHandler()->ProcessEvent(untick);
    EXPECT_FALSE(frame->plot()->GetShowKey());

    wxCommandEvent tick(wxEVT_MENU, 15);
    tick.SetInt(1);
    frame->GetEventHandler()->ProcessEvent(tick);
    EXPECT_TRUE(frame->plot()->GetDrawSymbols());
}

TEST_F(FrameTest, OpeningASeriesPlotsItAloneInBlack)
{
    // Earlier text and a red five-point curve make the reset visible: after opening, only the
    // series curve remains and the pane is empty.
    frame->textPane()->AppendText("earlier results\n");
    doubleVector old(5);
    frame->AddGraphSerie(old, wxGenericPen(wxGenericColour(255, 0, 0, 255), 1));

    // Decimal commas are read, so "1,5" gives 1.5. The leading word is not a value, and the x
    // values are the indices 0, 1 and 2.
    frame->openSeriesFile(dir.write("abc.txt", "abc 1,5 2,5 3\n"));

    wxPlotCtrl* chart = frame->plot();
    ASSERT_EQ(chart->GetCurveCount(), 1);
    const wxPlotData* curve = chart->GetDataCurve(0);
    ASSERT_EQ(curve->GetCount(), 3);
    const double ys[] = {1.5, 2.5, 3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(curve->GetXValue(i), i);
        EXPECT_EQ(curve->GetYValue(i), ys[i]);
    }
    // Every pen look (normal, active and selected) is black, solid and two wide, so selecting the
    // curve does not change how it is drawn.
    for (int look : {wxPLOTPEN_NORMAL, wxPLOTPEN_ACTIVE, wxPLOTPEN_SELECTED}) {
        const wxGenericPen& pen = curve->GetPen(look);
        EXPECT_EQ(pen.GetColour(), wxGenericColour(0, 0, 0, 255));
        EXPECT_EQ(pen.GetWidth(), 2);
        EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_SOLID);
    }
    EXPECT_EQ(frame->curveVariant(0), -1); // the series curve has no variant
    EXPECT_TRUE(frame->textPane()->GetValue().empty());
    EXPECT_EQ(frame->dataFile(), (dir.path() / "abc.txt").string());
}

TEST_F(FrameTest, AFileWithoutSeriesChangesNothingButDropsTheAnalysis)
{
    frame->openSeriesFile(dir.write("abc.txt", "abc 1,5 2,5 3\n"));
    frame->textPane()->AppendText("No.0 Predictor\n");

    // A cheap analysis: every family switched off.
    norva::data::Settings& record = frame->settingsRecord();
    record.invTrend = record.avgTrend = false;
    // An analyzer is installed first so the loop can see that opening a file without a series
    // drops it.
    frame->replaceAnalyzer(std::make_unique<norva::data::DataAnalyzer>(&record, 12));
    ASSERT_NE(frame->currentAnalyzer(), nullptr);

    // An empty file and one of only whitespace both hold no series. The chart and text pane stay
    // as they were, the analyzer is released, and the path still becomes the data file.
    for (const char* text : {"", "   \n\t\n"}) {
        const std::string path = dir.write("empty.txt", text);
        frame->openSeriesFile(path);
        EXPECT_EQ(frame->plot()->GetCurveCount(), 1);
        EXPECT_EQ(frame->plot()->GetDataCurve(0)->GetCount(), 3);
        EXPECT_EQ(frame->textPane()->GetValue(), "No.0 Predictor\n");
        EXPECT_EQ(frame->currentAnalyzer(), nullptr);
        EXPECT_EQ(frame->dataFile(), path); // stays the opened file
    }
    // A missing file also leaves the chart with its one curve.
    frame->openSeriesFile((dir.path() / "missing.txt").string());
    EXPECT_EQ(frame->plot()->GetCurveCount(), 1);
}

TEST_F(FrameTest, OpenedFileKeepsItsFullPath)
{
    dir.write("rel.txt", "rel 1 2 3 4\n");
    const fs::path old = fs::current_path();
    fs::current_path(dir.path());
    frame->openSeriesFile("rel.txt");
    fs::current_path(old); // as a save dialog would change it
    // The path was stored in full when opened, so it still names the file after the working folder
    // changes back.
    EXPECT_EQ(frame->dataFile(), (dir.path() / "rel.txt").string());
    EXPECT_TRUE(fs::exists(frame->dataFile()));
    EXPECT_EQ(frame->plot()->GetDataCurve(0)->GetCount(), 4);
}

TEST_F(FrameTest, NothingOpensWhileAComputationRuns)
{
    frame->openSeriesFile(dir.write("abc.txt", "abc 1,5 2,5 3\n"));
    // While the computation runs, openSeriesFile loads nothing, so the path and the three-point
    // curve both stay from abc.txt.
    frame->startComputation();
    frame->openSeriesFile(dir.write("other.txt", "other 1 2 3 4 5 6\n"));
    frame->endComputation();
    EXPECT_EQ(frame->dataFile(), (dir.path() / "abc.txt").string());
    EXPECT_EQ(frame->plot()->GetDataCurve(0)->GetCount(), 3);
}

TEST_F(FrameTest, ChartNotificationsBecomeStatusTexts)
{
    wxPlotCtrl* chart = frame->plot();
    // Each call sends a chart event through the chart's own handler and returns status field 0, so
    // one lambda serves every event type.
    auto send = [&](wxEventType type, double x, double y) {
        wxPlotCtrlEvent event(type, chart->GetId(), chart);
        event.SetEventObject(chart);
        event.SetPosition(x, y);
        chart->GetEventHandler()->ProcessEvent(event);
        return frame->GetStatusBar()->GetStatusText(0);
    };
    EXPECT_EQ(send(wxEVT_PLOTCTRL_MOUSE_MOTION, 1.5, 20), "Mouse (1.5 20) Active index -1, ");
    EXPECT_EQ(send(wxEVT_PLOTCTRL_VIEW_CHANGING, 0, -2.5), "View Changing 0 -2.5");
    EXPECT_EQ(send(wxEVT_PLOTCTRL_VIEW_CHANGED, 3, 4), "View Changed 3 4");
    // A click sets no status text, so field 0 still holds the previous message.
    EXPECT_EQ(send(wxEVT_PLOTCTRL_CLICKED, 9, 9), "View Changed 3 4"); // not shown

    frame->openSeriesFile(dir.write("abc.txt", "abc 1,5 2,5 3\n"));
    // Placing the cursor on point 1 of curve 0, at x 1 and y 2.5, adds the cursor part to the
    // motion text.
    ASSERT_TRUE(chart->SetCursorDataIndex(0, 1));
    EXPECT_EQ(send(wxEVT_PLOTCTRL_MOUSE_MOTION, 1, 2.5),
              "Mouse (1 2.5) Active index -1, Cursor curve 0, data index 1, point (1 2.5)");

    // An error event's string replaces the status text as it is.
    wxPlotCtrlEvent error(wxEVT_PLOTCTRL_ERROR, chart->GetId(), chart);
    error.SetEventObject(chart);
    error.SetString("Invalid curve");
    chart->GetEventHandler()->ProcessEvent(error);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Invalid curve");
}

// Closing the window during a computation stops it; the window goes only
// when the computation has ended.
TEST_F(FrameTest, CloseDuringAComputationWaitsForItsEnd)
{
    frame->startComputation();
    // The flag is cleared first, so its turning true below can only come from Close.
    frame->settingsRecord().stopRequested = false;
    frame->Close();
    delete_closed_windows();
    // The close is put off: while work runs, the frame is neither queued for deletion nor being
    // deleted, yet a stop has been asked for.
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_TRUE(frame->settingsRecord().stopRequested);

    // Ending the computation completes the put-off close and queues the frame for deletion.
    frame->endComputation();
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    delete_closed_windows();
    frame = nullptr; // deleted by the toolkit
}

TEST_F(FrameTest, CloseWithoutAComputationClosesAtOnce)
{
    frame->Close();
    // Without a computation the frame is queued at once; the deletion itself waits for pending
    // events.
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    delete_closed_windows();
    frame = nullptr;
}

TEST_F(FrameTest, SettingsReportIntoTheDialogAndLetEventsThrough)
{
    // The frame's record is a GUISettings pointing back at the frame, which is how gauge and GUI
    // calls made during analysis reach the window.
    auto& record = static_cast<GUISettings&>(frame->settingsRecord());
    EXPECT_EQ(record.frame, frame);
    // The label shows the first argument plus one over the second: (4, 5) gives "5/5".
    record.setGauge(4, 5);
    auto* label = dynamic_cast<wxStaticText*>(frame->methodsDialog()->FindWindow(1528));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), "5/5");

    bool handled = false;
    // watchGUI runs queued events, so the CallAfter lambda has run by the time it returns.
    frame->CallAfter([&handled] { handled = true; });
    record.watchGUI();
    EXPECT_TRUE(handled);
}

} // namespace

namespace {

TEST_F(FrameTest, AboutNamesTheToolkitItRunsOn)
{
    const wxString message = frame->aboutMessage();
    const wxString toolkit = wxGetLibraryVersionInfo().GetVersionString();
    // The welcome line names the toolkit version read from the linked library at run time.
    EXPECT_TRUE(message.StartsWith("Welcome to " + toolkit + "!\n\nThis is thePalvex ver.0.4\n"))
        << message;
    EXPECT_EQ(message.Find("2.8.9"), wxNOT_FOUND);
    // The system description comes from the toolkit at run time and follows " running under ".
    EXPECT_NE(message.Find(" running under " + wxGetOsDescription() + ".\n"), wxNOT_FOUND);
}

} // namespace
