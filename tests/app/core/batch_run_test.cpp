#include "results_fakes.h"

#include "app/core/results/analysis_commands.h"
#include "app/core/results/batch_run.h"
#include "forecasting/analysis/memory_need.h"
#include "support/address_space_limit.h"
#include "support/held_text_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

namespace {

using resultstest::fake;
using resultstest::FakeHost;
using resultstest::Scratch;
using resultstest::serie_text;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Three small series files, one variant each.
class BatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.settings.oneLinearVariant();
        dir.write("a.txt", serie_text("alpha", 48, 10));
        dir.write("b.txt", serie_text("beta", 48, 20));
        dir.write("c.txt", serie_text("gamma", 48, 30));
    }
    void run(const std::vector<std::string>& names)
    {
        palvex::app::run_batch(host, dir.path().string(), names);
    }
    std::string folder(const std::string& name) const { return (dir.path() / name).string(); }
    // Stop is clicked at the n-th yield while `name` is analysed (the yields
    // come after each variant and once after the file).
    void stopAt(const std::string& name, int n)
    {
        host.settings.onWatch = [this, name, n, count = 0]() mutable {
            if (host.file == folder(name) && ++count == n)
                host.settings.stopRequested = true;
        };
    }

    // Six variants a file (two independent linguistic components, k from 1
    // to 3) that cannot forecast the 1000 future values asked for; Stop is
    // clicked at the n-th yield while `name` is analysed.
    void unforecastableAt(const std::string& name, int n)
    {
        norva::data::Settings& s = host.settings;
        s.linear = false;
        s.linguisticIndependent = true;
        s.useDifference = s.useSecondDifference = false;
        s.valueLagFrom = 0;
        s.valueLagTo = 2;
        s.differenceLagFrom = s.differenceLagTo = 0;
        s.secondDifferenceLagFrom = s.secondDifferenceLagTo = 0;
        s.totalFrom = s.totalTo = 2;
        s.predictionLength = 1000;
        stopAt(name, n);
    }

    FakeHost host;
    Scratch dir{"batch"};
    std::optional<testsupport::HeldTextLimit> textLimit; // texts cut short while it is set
};

TEST_F(BatchTest, FilesAreAnalysedInOrderWithAReportAndAFiguresLineEach)
{
    host.resets = 0;
    run({"a.txt", "b.txt", "c.txt"});

    const auto stats = lines_of(dir.read("stats.txt"));
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].rfind("alpha: ", 0), 0u) << stats[0];
    EXPECT_EQ(stats[1].rfind("beta: ", 0), 0u) << stats[1];
    EXPECT_EQ(stats[2].rfind("gamma: ", 0), 0u) << stats[2];
    EXPECT_NE(stats[0].find("(validation)"), std::string::npos);

    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        const auto report = lines_of(dir.read(std::string(name) + ".out"));
        ASSERT_EQ(report.size(), 4u) << name; // name, dashes, one variant, empty line
        EXPECT_EQ(report[1], std::string(42, '-'));
        EXPECT_NE(report[2].find("InvTrend[k=1] {LinPred}"), std::string::npos) << report[2];
        EXPECT_TRUE(dir.exists(std::string(name) + "_best.txt")) << name;
    }
    EXPECT_EQ(lines_of(dir.read("b.txt.out"))[0], "Serie: beta");

    // One computation; each file became the opened one in turn; no result
    // remains, and the chart was not touched.
    EXPECT_EQ(host.copies, 1);
    EXPECT_EQ(host.starts, 1);
    EXPECT_EQ(host.ends, 1);
    EXPECT_FALSE(host.running);
    EXPECT_EQ(host.taken,
              (std::vector<std::string>{folder("a.txt"), folder("b.txt"), folder("c.txt")}));
    EXPECT_EQ(host.file, folder("c.txt"));
    EXPECT_EQ(host.analyzer, nullptr);
    EXPECT_EQ(host.resets, 0);
    EXPECT_TRUE(host.curves.empty());
    EXPECT_EQ(host.settings.watches, 3 + 3); // one per variant, one per file
}

TEST_F(BatchTest, StopDuringTheSecondFileFinishesItAndTakesNoMore)
{
    host.settings.onWatch = [this] {
        if (host.file == folder("b.txt"))
            host.settings.stopRequested = true; // Stop clicked while b is analysed
    };
    run({"a.txt", "b.txt", "c.txt"});

    const auto stats = lines_of(dir.read("stats.txt"));
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[1].rfind("beta: ", 0), 0u);
    EXPECT_TRUE(dir.exists("a.txt.out"));
    EXPECT_EQ(lines_of(dir.read("b.txt.out"))[0], "Serie: beta");
    EXPECT_FALSE(dir.exists("c.txt.out"));
    EXPECT_FALSE(dir.exists("c.txt_best.txt"));
    EXPECT_EQ(host.taken.size(), 2u);
    EXPECT_EQ(host.ends, 1);
    EXPECT_EQ(host.analyzer, nullptr);
    // The stop request stays set until the next computation starts.
    EXPECT_TRUE(host.settings.stopRequested);
}

// The batch goes on past a file without a series, and its end message
// lists that file as not analysed, with why.
TEST_F(BatchTest, FileWithoutASeriesGetsAnEmptyReportAndNoFiguresAndIsListed)
{
    dir.write("empty.txt", "  \n\n");
    run({"a.txt", "empty.txt", "c.txt"});
    EXPECT_EQ(lines_of(dir.read("stats.txt")).size(), 2u);
    EXPECT_TRUE(dir.exists("empty.txt.out"));
    EXPECT_EQ(dir.read("empty.txt.out"), "");
    EXPECT_EQ(dir.read("empty.txt_best.txt"), "");
    EXPECT_TRUE(dir.exists("c.txt.out"));
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Not analysed, holding no series (an empty report and "
                                       "best-forecast file, no figures line): empty.txt."});
}

TEST_F(BatchTest, NoOutputIsWrittenOverAnInputFile)
{
    // Files of an earlier batch chosen again as inputs.
    const std::string oldReport = serie_text("old", 48, 5);
    const std::string oldStats = serie_text("figures", 48, 7);
    dir.write("a.txt.out", oldReport);
    dir.write("stats.txt", oldStats);
    run({"a.txt", "a.txt.out", "stats.txt"});

    EXPECT_EQ(dir.read("a.txt.out"), oldReport);
    EXPECT_EQ(dir.read("stats.txt"), oldStats);
    // The inputs are still analysed, and their own reports are written.
    EXPECT_EQ(lines_of(dir.read("a.txt.out.out"))[0], "Serie: old");
    EXPECT_EQ(lines_of(dir.read("stats.txt.out"))[0], "Serie: figures");
}

TEST_F(BatchTest, TheCommandTakesTheChosenFilesInTheWorkingFolder)
{
    struct WorkingFolder {
        std::filesystem::path before = std::filesystem::current_path();
        ~WorkingFolder() { std::filesystem::current_path(before); }
    } restore;
    std::filesystem::current_path(dir.path()); // as the file dialog leaves it
    host.batchNames = {"b.txt", "a.txt"};
    palvex::app::make_analysis_commands(host)->batch();
    std::filesystem::current_path(restore.before);

    const auto stats = lines_of(dir.read("stats.txt"));
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].rfind("beta: ", 0), 0u);
    // The opened file keeps its folder, whatever the working folder is later.
    EXPECT_EQ(std::filesystem::path(host.file), dir.path() / "a.txt");
}

TEST_F(BatchTest, NothingWhileAComputationRunsOrWhenCancelled)
{
    auto commands = palvex::app::make_analysis_commands(host);
    commands->batch(); // no files chosen
    host.batchNames = {"a.txt"};
    host.running = true;
    commands->batch();
    EXPECT_EQ(host.starts, 0);
    EXPECT_EQ(host.copies, 0);
    EXPECT_FALSE(dir.exists("stats.txt"));
}

} // namespace

namespace {

// A report that cannot be written (a folder stands in its place) is named on
// standard error, and the batch goes on with the next file.
TEST_F(BatchTest, UnwritableReportIsToldAndTheBatchGoesOn)
{
    std::filesystem::create_directory(dir.path() / "b.txt.out");
    testing::internal::CaptureStderr();
    run({"a.txt", "b.txt", "c.txt"});
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_NE(errors.find("cannot write file '" + folder("b.txt.out") + "'"), std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("a.txt.out"), std::string::npos) << errors;
    EXPECT_EQ(lines_of(dir.read("c.txt.out"))[0], "Serie: gamma");
    EXPECT_EQ(lines_of(dir.read("stats.txt")).size(), 3u);
    EXPECT_EQ(host.taken.size(), 3u);
}

// "stats.txt" that cannot be opened (a folder of that name), and one whose
// writes fail (a link to a full device): told once, with the reason.
TEST_F(BatchTest, UnwritableFiguresFileIsToldOnceAndReportsAreStillWritten)
{
    const struct {
        bool folder;
        int reason;
    } cases[] = {{true, EISDIR}, {false, ENOSPC}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.path() / "stats.txt");
        if (c.folder)
            std::filesystem::create_directory(dir.path() / "stats.txt");
        else
            std::filesystem::create_symlink("/dev/full", dir.path() / "stats.txt");
        testing::internal::CaptureStderr();
        run({"a.txt", "b.txt"});
        const std::string errors = testing::internal::GetCapturedStderr();

        const std::string told
            = "cannot write file '" + folder("stats.txt") + "': " + std::strerror(c.reason);
        const std::size_t at = errors.find(told);
        EXPECT_NE(at, std::string::npos) << errors;
        EXPECT_EQ(errors.find(told, at + 1), std::string::npos) << errors;
        EXPECT_TRUE(dir.exists("a.txt.out"));
        EXPECT_EQ(lines_of(dir.read("b.txt.out"))[0], "Serie: beta");
    }
}

// A best-forecast file that cannot be written is named on standard error,
// and, in the window, shown as the saves show theirs.
TEST_F(BatchTest, UnwritableBestForecastFileIsTold)
{
    std::filesystem::create_directory(dir.path() / "b.txt_best.txt");
    testing::internal::CaptureStderr();
    run({"a.txt", "b.txt"});
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors,
              "palvex: cannot write file '" + folder("b.txt_best.txt")
                  + "': " + std::strerror(EISDIR) + "\n");
    EXPECT_EQ(lines_of(dir.read("b.txt.out"))[0], "Serie: beta");

    host.file = folder("b.txt");
    palvex::app::make_analysis_commands(host)->recompute();
    EXPECT_EQ(host.writeErrors,
              (std::vector<std::pair<std::string, int>>{{folder("b.txt_best.txt"), EISDIR}}));
}

// A batch in an address space that holds one file's analysis and report
// and a little more: each file's analysis reuses the memory the one before
// it freed.
TEST_F(BatchTest, EveryFileIsAnalysedWhereOneFileFits)
{
    if (!testsupport::address_space_limits_work)
        GTEST_SKIP() << "a sanitizer's address space takes no limit";
    host.settings.linguisticComponents();
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        resultstest::sample_copy(dir, name);
    const std::uint64_t need = norva::data::memory_need(host.settings, 144, true).bytes;
    const int outcome = testsupport::in_address_space_limit(need + 2000000, [this] {
        testing::internal::CaptureStderr();
        run({"a.txt", "b.txt", "c.txt"});
        testing::internal::GetCapturedStderr();
        return int(lines_of(dir.read("stats.txt")).size() + 10 * host.messages.size());
    });
    EXPECT_EQ(outcome, 3) << "figures lines + 10 x messages";
}

// A variant list beyond what the machine holds (two thousand million
// seasons) is refused before the first file: the batch ends there, says why
// on standard error, and the computation ends as after a complete batch.
// The window stays as it was, as after a refused Recompute: its analysis is
// still there to save, and the opened file is the one before.
TEST_F(BatchTest, RefusedVariantListEndsTheBatchWithTheReasonAndLeavesTheWindow)
{
    host.showResult("shown", make_vector({1, 2, 3}), {{fake(), "Shown", 0.5}});
    const norva::data::DataAnalyzer* shown = host.analyzer.get();
    host.file = folder("shown.txt");
    host.curves.push_back({{1, 2, 3, 3000}, {255, 0, 0}, 1, 0});
    host.settings.seasonTo = INT_MAX;
    testing::internal::CaptureStderr();
    run({"a.txt", "b.txt"});
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(errors.rfind("palvex: The chosen methods give 2147483647 variants over 1 base "
                           "forecasters, which need about ",
                           0),
              0u)
        << errors;
    EXPECT_TRUE(host.taken.empty());
    EXPECT_FALSE(dir.exists("a.txt.out"));
    EXPECT_FALSE(dir.exists("a.txt_best.txt"));
    EXPECT_EQ(host.starts, 1);
    EXPECT_EQ(host.ends, 1);
    EXPECT_FALSE(host.running);
    EXPECT_EQ(host.analyzer.get(), shown);
    EXPECT_EQ(host.file, folder("shown.txt"));
    EXPECT_TRUE(palvex::app::save_predictions(host, folder("saved.txt")));
    EXPECT_EQ(dir.read("saved.txt").rfind("shown: \nPrediction No.:0, Shown, ", 0), 0u)
        << dir.read("saved.txt");
}

} // namespace

namespace {

// "stats.txt" is opened only when its first line is ready: a batch refused
// before any file is analysed, or one whose files hold no series, leaves the
// figures of the batch before as they were.
TEST_F(BatchTest, BatchThatAnalysesNothingLeavesTheEarlierFiguresFile)
{
    const std::string earlier = "alpha: 0.0412(validation)\nbeta: 0.0377(validation)\n";
    dir.write("empty.txt", "\n");
    for (bool refused : {true, false}) {
        dir.write("stats.txt", earlier);
        host.settings.seasonTo = refused ? INT_MAX : 1;
        testing::internal::CaptureStderr();
        run(refused ? std::vector<std::string>{"a.txt", "b.txt"}
                    : std::vector<std::string>{"empty.txt"});
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(dir.read("stats.txt"), earlier) << refused;
    }
}

} // namespace

namespace {

// A batch that leaves a file unanalysed or an output unwritten ends with one
// message: what ended it and at which file, the files not analysed, the
// outputs not written and why; standard error keeps its own lines. A batch
// that does all its work says nothing.
TEST_F(BatchTest, BatchThatLeavesWorkUndoneEndsWithOneMessage)
{
    const std::string notAnalysed
        = "Not analysed (no report, best-forecast file or figures line): ";
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::function<void()> setUp;
        std::string message; // "<failure>" stands for standard error's reason
    };
    const Case cases[] = {
        {"complete", {"a.txt", "b.txt", "c.txt"}, [] {}, ""},
        {"refused",
         {"a.txt", "b.txt"},
         [this] { host.settings.seasonTo = INT_MAX; },
         "The batch ended at a.txt, file 1 of 2: <failure>\n" + notAnalysed + "a.txt, b.txt."},
        {"out of memory at the second file",
         {"a.txt", "b.txt", "c.txt"},
         [this] {
             host.onTake = [this](const std::string& path) {
                 if (path == folder("b.txt"))
                     throw std::bad_alloc();
             };
         },
         "The batch ended at b.txt, file 2 of 3: <failure>\n" + notAnalysed + "b.txt, c.txt."},
        {"stopped at the second variant of the second file",
         {"a.txt", "b.txt", "c.txt"},
         [this] { stopAt("b.txt", 2); },
         "The batch was stopped at b.txt, file 2 of 3, after 2 of 3 variants: its report, "
         "best-forecast file and figures line cover those.\n"
             + notAnalysed + "c.txt."},
        {"stopped during the last file",
         {"a.txt", "b.txt", "c.txt"},
         [this] { stopAt("c.txt", 1); },
         "The batch was stopped at c.txt, file 3 of 3, after 1 of 3 variants: its report, "
         "best-forecast file and figures line cover those."},
        // Six variants over two independent linguistic components, none of
        // which forecasts 1000 values after 48: the best-forecast file holds
        // none, whether the stop came in the evaluation (also at its last
        // variant) or in the search for a variant that can.
        {"stopped at the second variant of a file whose variants cannot forecast",
         {"a.txt", "b.txt", "c.txt"},
         [this] { unforecastableAt("b.txt", 2); },
         "The batch was stopped at b.txt, file 2 of 3, after 2 of 6 variants: its report, "
         "best-forecast file and figures line cover those.\n"
             + notAnalysed + "c.txt."},
        {"stopped at the last variant of a file whose variants cannot forecast",
         {"a.txt", "b.txt", "c.txt"},
         [this] { unforecastableAt("b.txt", 6); },
         "The batch was stopped at b.txt, file 2 of 3, after 6 of 6 variants: its report, "
         "best-forecast file and figures line cover those.\n"
             + notAnalysed + "c.txt."},
        {"stopped in the search for a variant that can forecast",
         {"a.txt", "b.txt", "c.txt"},
         [this] { unforecastableAt("b.txt", 7); },
         "The batch was stopped at b.txt, file 2 of 3, in the search for a variant that can "
         "forecast the future values: its best-forecast file holds none.\n"
             + notAnalysed + "c.txt."},
        {"stopped after the first file",
         {"a.txt", "b.txt", "c.txt"},
         [this] { stopAt("a.txt", 4); },
         "The batch was stopped after a.txt, file 1 of 3.\n" + notAnalysed + "b.txt, c.txt."},
        {"stopped after the last file", {"a.txt", "b.txt"}, [this] { stopAt("b.txt", 4); }, ""},
        {"a file without a series and a refusal",
         {"empty.txt", "a.txt"},
         [this] {
             dir.write("empty.txt", "\n");
             host.onTake = [this](const std::string& path) {
                 if (path == folder("a.txt"))
                     throw std::bad_alloc();
             };
         },
         "The batch ended at a.txt, file 2 of 2: <failure>\n" + notAnalysed
             + "a.txt.\nNot analysed, holding no series (an empty report and best-forecast file, "
               "no figures line): empty.txt."},
        {"texts cut short by memory",
         {"a.txt", "b.txt"},
         [this] { textLimit.emplace(60); },
         "Not written: a.txt_best.txt (" + std::string(std::strerror(ENOMEM)) + "), a.txt.out ("
             + std::strerror(ENOMEM) + "), b.txt_best.txt (" + std::strerror(ENOMEM)
             + "), b.txt.out (" + std::strerror(ENOMEM) + ")."},
        {"outputs not written",
         {"a.txt", "a.txt.out", "stats.txt"},
         [this] {
             dir.write("a.txt.out", serie_text("old", 48, 5));
             dir.write("stats.txt", serie_text("figures", 48, 7));
             std::filesystem::create_directory(dir.path() / "a.txt.out_best.txt");
         },
         "Not written: stats.txt (it is one of the batch's inputs), a.txt.out (it is one of the "
         "batch's inputs), a.txt.out_best.txt ("
             + std::string(std::strerror(EISDIR)) + ")."},
    };
    for (const Case& c : cases) {
        host = FakeHost();
        host.settings.oneLinearVariant();
        host.settings.seasonTo = 3; // three variants a file
        c.setUp();
        testing::internal::CaptureStderr();
        run(c.names);
        const std::string errors = testing::internal::GetCapturedStderr();
        std::string message = c.message;
        const std::size_t reason = message.find("<failure>");
        if (reason != std::string::npos) {
            // The reason as standard error gives it, on its last line.
            ASSERT_GE(errors.size(), 9u) << c.what;
            const std::size_t line = errors.rfind("palvex: ", errors.size() - 1);
            message.replace(reason, 9, errors.substr(line + 8, errors.size() - line - 9));
        }
        if (message.empty())
            EXPECT_TRUE(host.messages.empty()) << c.what << ": " << host.messages[0];
        else
            EXPECT_EQ(host.messages, std::vector<std::string>{message}) << c.what;
        EXPECT_FALSE(host.running) << c.what;
        textLimit.reset();
        for (const char* name : {"a.txt.out", "b.txt.out", "c.txt.out", "stats.txt"})
            std::filesystem::remove(dir.path() / name);
    }
}

// Standard output whose writing runs out of memory at the end of the line
// that begins with `line`, as a stream whose buffer cannot grow would; it
// fails from then on, and standard error, which would flush it first, is
// untied from it meanwhile.
class StdoutFailingAt : public std::streambuf {
public:
    explicit StdoutFailingAt(std::string line)
        : line_(std::move(line)), before_(std::cout.rdbuf(this)),
          exceptions_(std::cout.exceptions()), tie_(std::cerr.tie(nullptr))
    {
        std::cout.exceptions(std::ios::badbit);
    }
    ~StdoutFailingAt() override
    {
        std::cout.exceptions(exceptions_);
        std::cout.clear();
        std::cout.rdbuf(before_);
        std::cerr.tie(tie_);
    }

protected:
    int overflow(int c) override
    {
        if (c == '\n') {
            const bool fail = text_.rfind(line_, 0) == 0;
            text_.clear();
            if (fail)
                throw std::bad_alloc();
        } else if (c != traits_type::eof()) {
            text_ += traits_type::to_char_type(c);
        }
        return traits_type::not_eof(c);
    }

private:
    std::string line_, text_;
    std::streambuf* before_;
    std::ios::iostate exceptions_;
    std::ostream* tie_;
};

// The second of three files runs out of memory once its best-forecast file
// is written (as its progress line ends): the end message says that it has
// that file and neither its report nor its figures line.
TEST_F(BatchTest, FailureAfterTheBestForecastFileListsWhatWasWritten)
{
    testing::internal::CaptureStderr();
    {
        StdoutFailingAt failing("analysing serie: beta ");
        run({"a.txt", "b.txt", "c.txt"});
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "palvex: The computation ran out of memory and was ended.\n");
    EXPECT_EQ(host.messages,
              std::vector<std::string>{
                  "The batch ended at b.txt, file 2 of 3: The computation ran out of memory and "
                  "was ended.\nb.txt has its best-forecast file, but no report or figures "
                  "line.\nNot analysed (no report, best-forecast file or figures line): c.txt."});
    EXPECT_EQ(dir.read("b.txt_best.txt").rfind("beta: \n", 0), 0u);
    EXPECT_FALSE(dir.exists("b.txt.out"));
    EXPECT_EQ(lines_of(dir.read("stats.txt")).size(), 1u);
    EXPECT_EQ(host.file, folder("b.txt"));
}

} // namespace
