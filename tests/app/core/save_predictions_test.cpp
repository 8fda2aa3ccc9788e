/*
 * Tests how prediction curves are saved as text. write_predictions and write_selected_prediction
 * write a "name: " line and then, for each prediction curve, a header with the variant's number,
 * name, errors and self-description, a dashed rule and the values. SaveCommandTest runs saveAll
 * and saveSelected against FakeHost, whose curves stand for the chart. The commands look up each
 * curve's variant number in the analyzer's list and get the path from askSaveFile. They report
 * write failures through showWriteError and leave any existing file unchanged.
 */
#include "results_fakes.h"

#include "app/core/results/analysis_commands.h"
#include "app/core/results/prediction_file.h"
#include "numerics/text/decimal_point.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

using palvex::app::SavedCurve;
using resultstest::fake;
using resultstest::FakeHost;
using resultstest::FakePredictor;
using resultstest::Scratch;
using Fail = FakePredictor::Fail;

const double inf = std::numeric_limits<double>::infinity();

// A model with a fixed self-description (line ends included).
class Described : public FakePredictor {
public:
    explicit Described(std::string text) : text_(std::move(text)) { }
    // The text is returned as given, so a line break inside it reaches the file unchanged, as
    // "two\nlines" shows below.
    std::string description() override { return text_; }

private:
    std::string text_;
};

// Each variant tests one header case: variant 0 keeps its default testing error (printed as inf),
// and variant 1 throws from description. Variant 2's self-description spans two lines.
std::vector<norva::data::AnalyseInfo> three_variants()
{
    std::vector<norva::data::AnalyseInfo> v{
        {yasper::ptr<norva::data::Predictor>(new Described("linear trend")),
         "InvTrend[k=1] {LinPred}", 0.5},
        {fake(Fail::description), "Winters", 0.25},
        {yasper::ptr<norva::data::Predictor>(new Described("two\nlines")), "Ling", 1.0 / 3},
    };
    // Variant 1's description throws, so its header ends at "0.125, " with nothing after.
    v[1].testingError = 0.125;
    // Printed with six significant digits, as 1.23457e+06, in the same way that 1.0 / 3 becomes
    // 0.333333.
    v[2].testingError = 1234567;
    return v;
}

TEST(PredictionFile, EveryPredictionCurveInChartOrder)
{
    auto variants = three_variants();
    // Curves are written in this order, and each variant number picks its entry in three_variants:
    // 2 is Ling, 1 is Winters.
    const std::vector<SavedCurve> curves{
        {2, {3.14159265, 1e-7, -2}},
        {-1, {9, 9, 9}}, // the series curve is no prediction
        {1, {4, 5.5}},
    };
    std::ostringstream out;
    // The stream's own decimal separator does not reach the file.
    out << norva::decimal_point(',');
    palvex::app::write_predictions(out, "demand", variants, curves);
    // Every value is followed by a blank, and the values line of each curve ends with a line
    // break.
    EXPECT_EQ(out.str(),
              "demand: \n"
              "Prediction No.:2, Ling, validation error: 0.333333, testing error: 1.23457e+06, "
              "two\nlines\n"
              "-----------------\n"
              "3.14159 1e-07 -2 \n"
              "Prediction No.:1, Winters, validation error: 0.25, testing error: 0.125, \n"
              "-----------------\n"
              "4 5.5 \n");
}

TEST(PredictionFile, NameLineAloneWithoutCurves)
{
    auto variants = three_variants();
    std::ostringstream out;
    // With no curves, only the name line is written.
    palvex::app::write_predictions(out, "demand", variants, {});
    EXPECT_EQ(out.str(), "demand: \n");
}

TEST(PredictionFile, SelectedPredictionEndsAfterItsLastBlank)
{
    auto variants = three_variants();
    std::ostringstream out;
    // Unlike write_predictions, the header says "selected prediction" and the values end after
    // their last blank, with no line break.
    palvex::app::write_selected_prediction(out, "demand", variants, SavedCurve{0, {1, 2.5, 3}});
    EXPECT_EQ(out.str(),
              "demand: \n"
              "selected prediction No.:0, InvTrend[k=1] {LinPred}, validation error: 0.5, testing "
              "error: inf, "
              "linear trend\n"
              "-----------------\n"
              "1 2.5 3 ");

    std::ostringstream none;
    // A curve drawn by no variant writes nothing at all, not even the name line.
    palvex::app::write_selected_prediction(none, "demand", variants, SavedCurve{-1, {1}});
    EXPECT_EQ(none.str(), "");
}

// The saves through the main window: they read the chart as it stands.
class SaveCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set so the tests can check that saving leaves the opened file unchanged.
        host.file = "/data/opened.txt";
        host.showResult("demand", make_vector({1, 2, 3, 4, 5, 6}), three_variants());
        // Fields in order are values, colour, width and variant: two prediction curves for
        // variants 0 and 2, then the series curve (-1).
        host.curves = {
            {{1, 2}, {}, 1, 0},
            {{3, 4}, {}, 1, 2},
            {{7, 8}, {}, 2, -1},
        };
        commands = palvex::app::make_analysis_commands(host);
    }
    FakeHost host;
    Scratch dir{"save"};
    std::unique_ptr<palvex::app::ResultCommands> commands;
};

TEST_F(SaveCommandTest, SaveAllWritesTheCurvesTheChartStillHolds)
{
    // What is left is variant 2's curve {3, 4} and the series curve, so only Ling is written.
    host.curves.erase(host.curves.begin()); // the user deleted curve 0
    // The file already exists; its old text is replaced as a whole.
    host.savePath = dir.write("all.txt", "old text that is replaced");
    commands->saveAll();
    EXPECT_EQ(dir.read("all.txt"),
              "demand: \n"
              "Prediction No.:2, Ling, validation error: 0.333333, testing error: 1.23457e+06, "
              "two\nlines\n"
              "-----------------\n"
              "3 4 \n");
    // Saving changes neither the opened file nor the analysis.
    EXPECT_EQ(host.file, "/data/opened.txt");
    EXPECT_EQ(host.analyzer->serieResults.size(), 1u);
}

TEST_F(SaveCommandTest, SaveSelectedNeedsAPredictionCurve)
{
    host.savePath = (dir.path() / "sel.txt").string();
    // Active -1 selects nothing, and active 2 is the series curve. Each call still opens the save
    // dialog but writes no file.
    for (int active : {-1, 2}) { // nothing selected; the series curve
        host.active = active;
        commands->saveSelected();
        EXPECT_FALSE(dir.exists("sel.txt")) << active;
    }
    EXPECT_EQ(host.saveDialogs, 2);

    // Curve 1 is {3, 4}, drawn by variant 2, so the Ling header is written.
    host.active = 1;
    commands->saveSelected();
    EXPECT_EQ(dir.read("sel.txt"),
              "demand: \n"
              "selected prediction No.:2, Ling, validation error: 0.333333, testing error: "
              "1.23457e+06, two\nlines\n"
              "-----------------\n"
              "3 4 ");
}

TEST_F(SaveCommandTest, NothingWithoutAResultOrDuringAComputation)
{
    host.savePath = (dir.path() / "out.txt").string();
    // While a computation runs, neither save opens a dialog.
    host.running = true;
    commands->saveAll();
    commands->saveSelected();
    host.running = false;
    host.analyzer->serieResults.clear(); // the file held no series
    commands->saveAll();
    host.analyzer.reset();
    commands->saveAll();
    commands->saveSelected();
    EXPECT_EQ(host.saveDialogs, 0);
    EXPECT_FALSE(dir.exists("out.txt"));
    // The path-taking save also refuses when there is no analyzer.
    EXPECT_FALSE(palvex::app::save_predictions(host, host.savePath));
    EXPECT_FALSE(dir.exists("out.txt"));
}

TEST_F(SaveCommandTest, CancelledDialogWritesNothing)
{
    // An empty savePath makes the fake dialog return false, as if cancelled.
    host.savePath.clear();
    // A prediction curve is selected, so only the cancelled dialog keeps saveSelected from
    // writing.
    host.active = 0;
    commands->saveAll();
    commands->saveSelected();
    EXPECT_EQ(host.saveDialogs, 2);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

} // namespace

namespace {

namespace fs = std::filesystem;

// A file that cannot be written is told to the user, and nothing is left.
TEST_F(SaveCommandTest, UnwritableFileIsShownAndNothingIsWritten)
{
    // The parent folder does not exist, so opening fails with ENOENT, which is passed on as
    // errorNumber.
    const std::string missing = (dir.path() / "missing" / "all.txt").string();
    host.savePath = missing;
    commands->saveAll();
    ASSERT_EQ(host.writeErrors.size(), 1u);
    EXPECT_EQ(host.writeErrors[0].first, missing);
    EXPECT_EQ(host.writeErrors[0].second, ENOENT);
    EXPECT_FALSE(fs::exists(missing));

    // A folder where the file should be.
    fs::create_directory(dir.path() / "sel.txt");
    host.savePath = (dir.path() / "sel.txt").string();
    host.active = 1;
    commands->saveSelected();
    ASSERT_EQ(host.writeErrors.size(), 2u);
    EXPECT_EQ(host.writeErrors[1].first, host.savePath);
    EXPECT_EQ(host.writeErrors[1].second, EISDIR);
    // A failed write also makes save_predictions return false.
    EXPECT_FALSE(palvex::app::save_predictions(host, missing));
}

} // namespace

namespace {

// A save that fails part-way (past a file-size limit) keeps the file it
// would have replaced, and says why.
TEST_F(SaveCommandTest, FailedSaveKeepsTheFileBefore)
{
    host.active = 1;
    for (bool all : {true, false}) {
        // Each round starts from a fresh five-byte file.
        const std::string path = dir.write("kept.txt", "kept\n");
        host.savePath = path;
        host.writeErrors.clear();
        {
            // The limit holds only inside this block. Sixteen bytes is less than a full save, so
            // writing fails part-way with EFBIG.
            testsupport::FileSizeLimit limit(16);
            if (all)
                commands->saveAll();
            else
                commands->saveSelected();
        }
        EXPECT_EQ(dir.read("kept.txt"), "kept\n") << all;
        EXPECT_EQ(host.writeErrors, (std::vector<std::pair<std::string, int>>{{path, EFBIG}}))
            << all;
        // Only kept.txt is in the folder, so the failed save leaves no other file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

} // namespace
