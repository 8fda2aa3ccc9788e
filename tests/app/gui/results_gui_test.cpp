#include "gui_fixture.h"

#include "app/chart/widget/plot_ctrl.h"
#include "app/core/results/batch_run.h"
#include "app/core/results/index_to_rgb.h"
#include "app/gui/methods_dlg.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/memory_need.h"
#include "forecasting/analysis/variant_count.h"
#include "forecasting/series/serie_file.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/spinctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <new>
#include <sstream>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

int count_of(const std::string& text, const std::string& word)
{
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The toolkit's messages while it lives, kept instead of shown.
// Whether this machine holds the dialog's widest choices on the sample
// (its 144 values), batch report and all, so that they are not refused.
bool machine_holds_the_widest_choices()
{
    struct Record : norva::data::Settings {
        void setGauge(int, int) override { }
        void watchGUI() override { }
    } s;
    s.avgTrend = s.linear = s.winters = s.secondOrder = s.linguisticOld = true;
    s.seasonTo = s.secondOrderTo = s.periodTo = s.ruleInputsTo = 100;
    s.periodFrom = 1;
    s.totalTo = 9;
    return norva::data::memory_need(s, 144, true).bytes <= norva::data::analysis_room();
}

class CapturedLog : public wxLog {
public:
    CapturedLog() : previous(wxLog::SetActiveTarget(this)) { }
    ~CapturedLog() override { wxLog::SetActiveTarget(previous); }
    std::vector<wxString> errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Error)
            errors.push_back(text);
    }

private:
    wxLog* previous;
};

// A sample series copied into the scratch folder, where the analysis
// writes its best-forecast file.
class ResultsGuiTest : public guitest::FrameTest {
protected:
    void SetUp() override
    {
        guitest::FrameTest::SetUp();
        sample = dir.write("AirPassengers.txt",
                           read_file(std::string(PALVEX_TEST_DATA) + "/AirPassengers.txt"));
    }

    template <class T> T* get(int id)
    {
        T* control = dynamic_cast<T*>(frame->methodsDialog()->FindWindow(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // "Linear" alone, k = 1; additive, and multiplicative when asked.
    void chooseLinear(bool multiplicative)
    {
        get<wxCheckBox>(1461)->SetValue(true);  // Linear
        get<wxCheckBox>(1497)->SetValue(false); // linguistic (new)
        get<wxCheckBox>(1498)->SetValue(false); // independent linguistic
        get<wxCheckBox>(1535)->SetValue(true);  // additive
        get<wxCheckBox>(1534)->SetValue(multiplicative);
        get<wxSpinCtrl>(1450)->SetValue(1);
        get<wxSpinCtrl>(1452)->SetValue(1);
    }

    // The dialog's widest choices: 8218400 variants.
    void chooseWidest()
    {
        for (int box : {1459, 1461, 1462, 1463, 1471, 1497, 1498})
            get<wxCheckBox>(box)->SetValue(true);
        for (int spin : {1450, 1464, 1468, 1490})
            get<wxSpinCtrl>(spin)->SetValue(1);
        for (int spin : {1452, 1465, 1467, 1492})
            get<wxSpinCtrl>(spin)->SetValue(100);
        get<wxSpinCtrl>(1527)->SetValue(9);
    }

    // Every family and the widest ranges, then Recompute, which refuses them
    // with one message naming the count.
    void recomputeTheWidestChoices()
    {
        chooseWidest();
        CapturedLog log;
        clickRecompute();
        wxLog::FlushActive();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].Find("The chosen methods give 8218400 variants"), wxNOT_FOUND)
            << log.errors[0];
    }

    void clickRecompute()
    {
        wxCommandEvent click(wxEVT_BUTTON, 1454);
        frame->methodsDialog()->WxButtonRecomputeClick(click);
    }

    // The series as the frame reads it.
    std::vector<double> sampleValues() const
    {
        std::string name;
        norva::data::Serie serie;
        EXPECT_TRUE(norva::data::read_serie_file(sample, name, serie));
        std::vector<double> v;
        for (unsigned i = 0; i < serie.size(); ++i)
            v.push_back(serie.getValues()[i]);
        return v;
    }

    wxPlotCtrl* chart() { return frame->plot(); }
    std::string sample;
    std::string text() { return std::string(frame->textPane()->GetValue().utf8_str()); }
};

TEST_F(ResultsGuiTest, OneLinearVariantDrawsTwoCurvesAndOneColouredLine)
{
    frame->openSeriesFile(sample);
    chooseLinear(false);
    clickRecompute();

    const std::vector<double> serie = sampleValues();
    const int n = static_cast<int>(serie.size());
    ASSERT_EQ(chart()->GetCurveCount(), 2);

    // The prediction curve: N + 12 points continuing the series' x values,
    // the first N - 12 of them the series' own.
    const wxPlotData* prediction = chart()->GetDataCurve(0);
    ASSERT_EQ(prediction->GetCount(), n + 12);
    for (int i = 0; i < n + 12; ++i)
        ASSERT_EQ(prediction->GetXValue(i), i);
    for (int i = 0; i < n - 12; ++i)
        ASSERT_EQ(prediction->GetYValue(i), serie[i]) << i;
    const palvex::app::Rgb colour = palvex::app::index_to_rgb(0, 10);
    EXPECT_EQ(colour, (palvex::app::Rgb{21, 63, 191}));
    for (int look : {wxPLOTPEN_NORMAL, wxPLOTPEN_ACTIVE, wxPLOTPEN_SELECTED}) {
        EXPECT_EQ(prediction->GetPen(look).GetColour(), wxGenericColour(21, 63, 191, 255));
        EXPECT_EQ(prediction->GetPen(look).GetWidth(), 1);
    }
    EXPECT_EQ(frame->curveVariant(0), 0);

    // The series last, black and thicker.
    const wxPlotData* series = chart()->GetDataCurve(1);
    ASSERT_EQ(series->GetCount(), n);
    EXPECT_EQ(series->GetPen(wxPLOTPEN_NORMAL).GetColour(), wxGenericColour(0, 0, 0, 255));
    EXPECT_EQ(series->GetPen(wxPLOTPEN_NORMAL).GetWidth(), 2);
    EXPECT_EQ(frame->curveVariant(1), -1);

    // One line in the curve's colour, without a testing error.
    const std::string line = text();
    EXPECT_EQ(count_of(line, "\n"), 1) << line;
    EXPECT_EQ(line.rfind("No.0 Predictor, name: InvTrend[k=1] {LinPred}, validation error: ", 0),
              0u)
        << line;
    EXPECT_EQ(line.find("testing error"), std::string::npos);
    wxTextAttr style;
    ASSERT_TRUE(frame->textPane()->GetStyle(3, style));
    EXPECT_EQ(style.GetTextColour(), wxColour(21, 63, 191));

    EXPECT_EQ(get<wxButton>(1454)->GetLabel(), "Recompute");
    EXPECT_TRUE(fs::exists(sample + "_best.txt"));
}

TEST_F(ResultsGuiTest, DeletedCurveIsNotSavedBySaveAll)
{
    frame->openSeriesFile(sample);
    chooseLinear(true);
    clickRecompute();
    ASSERT_EQ(chart()->GetCurveCount(), 3);

    // The user deletes the first prediction curve; the other keeps its variant.
    ASSERT_TRUE(chart()->DeleteCurve(0, true));
    ASSERT_EQ(chart()->GetCurveCount(), 2);
    const std::string lineOfVariant1 = text().substr(text().find("No.1 "));
    const std::string all = (dir.path() / "all.txt").string();
    frame->SavePredictions(all);

    const std::string saved = read_file(all);
    EXPECT_EQ(
        saved.rfind(
            "AirPassengers: \nPrediction No.:1, InvTrend[k=1] {LinPred}, validation error: ", 0),
        0u)
        << saved;
    EXPECT_EQ(count_of(saved, "Prediction No.:"), 1);
    EXPECT_EQ(count_of(saved, "-----------------\n"), 1);
    const std::string values = saved.substr(saved.find("-----------------\n") + 18);
    EXPECT_EQ(count_of(values, " "), static_cast<int>(sampleValues().size()) + 12);
    EXPECT_EQ(values.back(), '\n');

    // "Save selected": nothing for no curve or the series, the curve else.
    const std::string sel = (dir.path() / "sel.txt").string();
    chart()->SetActiveIndex(-1);
    frame->SaveSelected(sel, chart()->GetActiveIndex());
    chart()->SetActiveIndex(1);
    frame->SaveSelected(sel, chart()->GetActiveIndex());
    EXPECT_FALSE(fs::exists(sel));
    chart()->SetActiveIndex(0);
    frame->SaveSelected(sel, chart()->GetActiveIndex());
    const std::string selected = read_file(sel);
    EXPECT_EQ(selected.rfind("AirPassengers: \nselected prediction No.:1, ", 0), 0u) << selected;
    EXPECT_EQ(selected.back(), ' ');

    // Saving left the analysis and the opened file as they were.
    EXPECT_EQ(frame->dataFile(), sample);
    EXPECT_EQ(text().substr(text().find("No.1 ")), lineOfVariant1);
}

TEST_F(ResultsGuiTest, ChangingTheNumberOfPredictorsRedrawsTheSameAnalysis)
{
    frame->openSeriesFile(sample);
    chooseLinear(true);
    clickRecompute();
    ASSERT_EQ(chart()->GetCurveCount(), 3);
    const std::string before = text();
    const norva::data::DataAnalyzer* analysis = frame->currentAnalyzer();

    get<wxSpinCtrl>(1448)->SetValue(1);
    wxSpinEvent changed(wxEVT_SPINCTRL, 1448);
    changed.SetEventObject(get<wxSpinCtrl>(1448));
    changed.SetPosition(1);
    frame->methodsDialog()->GetEventHandler()->ProcessEvent(changed);

    EXPECT_EQ(frame->currentAnalyzer(), analysis);
    EXPECT_EQ(chart()->GetCurveCount(), 2);
    EXPECT_EQ(before.substr(0, before.find('\n') + 1), text());
    EXPECT_EQ(chart()->GetDataCurve(0)->GetPen(wxPLOTPEN_NORMAL).GetColour(),
              wxGenericColour(85, 0, 0, 255));
}

TEST_F(ResultsGuiTest, BatchLeavesTheChartAndNoAnalysis)
{
    frame->openSeriesFile(sample);
    chooseLinear(false);
    clickRecompute();
    const std::string shown = text();
    ASSERT_EQ(chart()->GetCurveCount(), 2);

    std::ifstream in(sample);
    std::string firstLine;
    std::getline(in, firstLine);
    dir.write("a.txt", firstLine + "\n");
    dir.write("b.txt", firstLine + "\n");
    palvex::app::run_batch(*frame, dir.path().string(), {"a.txt", "b.txt"});

    EXPECT_EQ(count_of(read_file(dir.path() / "stats.txt"), "\n"), 2);
    EXPECT_TRUE(fs::exists(dir.path() / "b.txt.out"));
    EXPECT_EQ(chart()->GetCurveCount(), 2);
    EXPECT_EQ(text(), shown);
    EXPECT_EQ(frame->currentAnalyzer(), nullptr);
    EXPECT_EQ(frame->dataFile(), (dir.path() / "b.txt").string());
    EXPECT_EQ(get<wxButton>(1454)->GetLabel(), "Recompute");

    // No result remains to save.
    frame->SavePredictions((dir.path() / "after.txt").string());
    EXPECT_FALSE(fs::exists(dir.path() / "after.txt"));
}

TEST_F(ResultsGuiTest, SavingIntoAMissingFolderShowsTheErrorAndWritesNothing)
{
    frame->openSeriesFile(sample);
    chooseLinear(false);
    clickRecompute();
    ASSERT_EQ(chart()->GetCurveCount(), 2);

    const fs::path missing = dir.path() / "missing";
    CapturedLog log;
    frame->SavePredictions((missing / "all.txt").string());
    chart()->SetActiveIndex(0);
    frame->SaveSelected((missing / "sel.txt").string(), 0);
    wxLog::FlushActive();

    ASSERT_EQ(log.errors.size(), 2u);
    for (const char* name : {"all.txt", "sel.txt"}) {
        const wxString& error = log.errors[name[0] == 'a' ? 0 : 1];
        EXPECT_NE(error.Find((missing / name).string()), wxNOT_FOUND) << error;
        EXPECT_NE(error.Find(wxSysErrorMsgStr(ENOENT)), wxNOT_FOUND) << error;
    }
    EXPECT_FALSE(fs::exists(missing));
}

// A series shorter than its validation part is said on the status line;
// the next Recompute with nothing to say clears it.
TEST_F(ResultsGuiTest, StatusLineTellsASeriesTooShortForItsParts)
{
    std::istringstream sampleLine(read_file(sample));
    std::string word, line = "short";
    sampleLine >> word;
    for (int i = 0; i < 10 && sampleLine >> word; ++i)
        line += " " + word;
    frame->openSeriesFile(dir.write("short.txt", line + "\n"));
    chooseLinear(false);
    clickRecompute();
    const std::string status = frame->GetStatusBar()->GetStatusText(0).ToStdString();
    EXPECT_EQ(status.rfind("The series holds 10 values, fewer than its validation and testing "
                           "parts together (12 + 0): no variant was evaluated.",
                           0),
              0u)
        << status;

    frame->openSeriesFile(sample);
    clickRecompute();
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "");
}

// The dialog's widest choices give 8218400 variants, more than this machine
// holds: Recompute refuses them with a message, and the button and the
// window are ready for the next Recompute.
TEST_F(ResultsGuiTest, RefusedRecomputeIsShownAndTheButtonIsReset)
{
    if (machine_holds_the_widest_choices())
        GTEST_SKIP() << "this machine holds the widest choices";
    frame->openSeriesFile(sample);
    ASSERT_NO_FATAL_FAILURE(recomputeTheWidestChoices());
    EXPECT_EQ(get<wxButton>(1454)->GetLabel(), "Recompute");
    EXPECT_FALSE(frame->computing());
    EXPECT_EQ(frame->currentAnalyzer(), nullptr);

    for (int box : {1459, 1462, 1463, 1471})
        get<wxCheckBox>(box)->SetValue(false);
    chooseLinear(false);
    CapturedLog log;
    clickRecompute();
    wxLog::FlushActive();
    EXPECT_TRUE(log.errors.empty());
    ASSERT_NE(frame->currentAnalyzer(), nullptr);
    EXPECT_EQ(chart()->GetCurveCount(), 2);
}

// A batch that does not analyse every file ends with one message in the
// window: what ended it, at which file, and the files left out.
class BatchMessageTest : public ResultsGuiTest {
protected:
    // Three copies of the sample's first line.
    std::vector<std::string> threeFiles()
    {
        std::ifstream in(sample);
        std::string firstLine;
        std::getline(in, firstLine);
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            dir.write(name, firstLine + "\n");
        return {"a.txt", "b.txt", "c.txt"};
    }
    // Runs the batch and returns what the window showed; standard error in
    // errors.
    std::vector<wxString> runBatch(const std::vector<std::string>& names, std::string& errors)
    {
        CapturedLog log;
        testing::internal::CaptureStderr();
        palvex::app::run_batch(*frame, dir.path().string(), names);
        errors = testing::internal::GetCapturedStderr();
        wxLog::FlushActive();
        EXPECT_EQ(get<wxButton>(1454)->GetLabel(), "Recompute");
        return log.errors;
    }
    const std::string notAnalysed
        = "Not analysed (no report, best-forecast file or figures line): ";
};

// Refused before its first file: the figures of the batch before stay, and
// so does the window: the analysis shown, still there to save, and the
// opened file.
TEST_F(BatchMessageTest, RefusedBatch)
{
    if (machine_holds_the_widest_choices())
        GTEST_SKIP() << "this machine holds the widest choices";
    const std::string earlier = "alpha: 0.0412(validation)\nbeta: 0.0377(validation)\n";
    dir.write("stats.txt", earlier);
    frame->openSeriesFile(sample);
    chooseLinear(true);
    clickRecompute();
    ASSERT_EQ(chart()->GetCurveCount(), 3);
    const std::string shownText = text();
    frame->SavePredictions((dir.path() / "before.txt").string());
    const std::string saved = read_file(dir.path() / "before.txt");
    chooseWidest();
    std::string errors;
    const std::vector<wxString> shown = runBatch(threeFiles(), errors);
    ASSERT_EQ(shown.size(), 1u);
    const std::string reason = errors.substr(8, errors.size() - 9); // "palvex: <reason>\n"
    EXPECT_EQ(reason.rfind("The chosen methods give 8218400 variants", 0), 0u) << errors;
    EXPECT_NE(shown[0].Find(wxString::FromUTF8("The batch ended at a.txt, file 1 of 3: " + reason
                                               + "\n" + notAnalysed + "a.txt, b.txt, c.txt.")),
              wxNOT_FOUND)
        << shown[0];
    EXPECT_EQ(read_file(dir.path() / "stats.txt"), earlier);
    EXPECT_EQ(frame->dataFile(), sample);
    EXPECT_EQ(chart()->GetCurveCount(), 3);
    EXPECT_EQ(text(), shownText);
    frame->SavePredictions((dir.path() / "after.txt").string());
    EXPECT_EQ(read_file(dir.path() / "after.txt"), saved);
}

// The main window whose batch runs out of memory as it takes one file.
class FailingFrame : public wxCorvaneFrame {
public:
    explicit FailingFrame(std::string failing) : failing_(std::move(failing)) { }
    void setDataFile(const std::string& path) override
    {
        if (path == failing_)
            throw std::bad_alloc();
        wxCorvaneFrame::setDataFile(path);
    }

private:
    std::string failing_;
};

TEST_F(BatchMessageTest, FailureAtTheSecondOfThreeFiles)
{
    delete frame;
    frame = new FailingFrame((dir.path() / "b.txt").string());
    chooseLinear(false);
    std::string errors;
    const std::vector<wxString> shown = runBatch(threeFiles(), errors);
    EXPECT_EQ(errors, "palvex: The computation ran out of memory and was ended.\n");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].Find("The batch ended at b.txt, file 2 of 3: The computation ran out of "
                            "memory and was ended.\n"
                            + notAnalysed + "b.txt, c.txt."),
              wxNOT_FOUND)
        << shown[0];
    EXPECT_TRUE(fs::exists(dir.path() / "a.txt.out"));
    EXPECT_FALSE(fs::exists(dir.path() / "b.txt.out"));
    EXPECT_EQ(count_of(read_file(dir.path() / "stats.txt"), "\n"), 1);
}

// A refused Recompute leaves the analysis before it shown and usable:
// "Save all" writes it as before, "Save selected" writes its curve, and a
// new number of predictors redraws it.
TEST_F(ResultsGuiTest, RefusedRecomputeLeavesTheEarlierAnalysisToSave)
{
    if (machine_holds_the_widest_choices())
        GTEST_SKIP() << "this machine holds the widest choices";
    frame->openSeriesFile(sample);
    chooseLinear(true);
    clickRecompute();
    ASSERT_EQ(chart()->GetCurveCount(), 3);
    const std::string shown = text();
    frame->SavePredictions((dir.path() / "before.txt").string());
    const std::string saved = read_file(dir.path() / "before.txt");
    ASSERT_EQ(saved.rfind("AirPassengers: \nPrediction No.:0, ", 0), 0u) << saved;

    ASSERT_NO_FATAL_FAILURE(recomputeTheWidestChoices());
    EXPECT_EQ(chart()->GetCurveCount(), 3);
    EXPECT_EQ(text(), shown);

    frame->SavePredictions((dir.path() / "after.txt").string());
    EXPECT_EQ(read_file(dir.path() / "after.txt"), saved);
    chart()->SetActiveIndex(1);
    frame->SaveSelected((dir.path() / "sel.txt").string(), chart()->GetActiveIndex());
    const std::string selected = read_file(dir.path() / "sel.txt");
    EXPECT_EQ(selected.rfind("AirPassengers: \nselected prediction No.:1, ", 0), 0u) << selected;

    get<wxSpinCtrl>(1448)->SetValue(1);
    wxSpinEvent changed(wxEVT_SPINCTRL, 1448);
    changed.SetEventObject(get<wxSpinCtrl>(1448));
    frame->methodsDialog()->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(chart()->GetCurveCount(), 2);
    EXPECT_EQ(text(), shown.substr(0, shown.find('\n') + 1));
}

} // namespace
