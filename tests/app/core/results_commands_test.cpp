#include "results_fakes.h"

#include "app/core/results/analysis_commands.h"
#include "app/core/results/batch_run.h"
#include "app/core/results/index_to_rgb.h"
#include "forecasting/analysis/memory_need.h"
#include "forecasting/analysis/variant_count.h"
#include "support/address_space_limit.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

namespace {

using resultstest::fake;
using resultstest::FakeHost;
using resultstest::FakePredictor;
using resultstest::Scratch;
using resultstest::serie_text;

// The commands of host after a Recompute of one linear variant on a series
// of 48 values in dir.
std::unique_ptr<palvex::app::ResultCommands> recompute_one_linear_variant(FakeHost& host,
                                                                          const Scratch& dir)
{
    host.settings.oneLinearVariant();
    host.file = dir.write("s.txt", serie_text("demand", 48, 100));
    auto commands = palvex::app::make_analysis_commands(host);
    commands->recompute();
    return commands;
}

TEST(RecomputeCommand, OneLinearVariantDrawsOneCurveOneLineAndTheSeries)
{
    Scratch dir("recompute");
    FakeHost host;
    auto commands = recompute_one_linear_variant(host, dir);

    ASSERT_NE(host.analyzer, nullptr);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0].text.rfind(
                  "No.0 Predictor, name: InvTrend[k=1] {LinPred}, validation error: ", 0),
              0u)
        << host.lines[0].text;
    EXPECT_EQ(host.lines[0].colour, palvex::app::index_to_rgb(0, 10));
    ASSERT_EQ(host.curves.size(), 2u);
    EXPECT_EQ(host.curves[0].values.size(), 48u + 12u);
    EXPECT_EQ(host.curves[1].values.size(), 48u);
    EXPECT_EQ(host.curves[1].variant, -1);
    // The key keeps clear of both curves from the validation part on.
    EXPECT_EQ(host.curves[0].keepClearFrom, 36);
    EXPECT_EQ(host.curves[1].keepClearFrom, 36);
    EXPECT_TRUE(dir.exists("s.txt_best.txt"));

    // Fewer predictors: the same analysis drawn again, same errors.
    const std::string line = host.lines[0].text;
    norva::data::DataAnalyzer* analysis = host.analyzer.get();
    host.settings.predictorCount = 1;
    commands->updateGraph();
    EXPECT_EQ(host.analyzer.get(), analysis);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0].text, line);
    EXPECT_EQ(host.lines[0].colour, (palvex::app::Rgb{85, 0, 0}));
}

// A Recompute whose choices give more variants than the machine holds is
// refused before the analysis shown is dropped: that one stays, drawn and
// ready to save or redraw.
TEST(RecomputeCommand, RefusedRecomputeKeepsTheAnalysisShown)
{
    Scratch dir("refused");
    FakeHost host;
    auto commands = recompute_one_linear_variant(host, dir);
    const norva::data::DataAnalyzer* shown = host.analyzer.get();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(host.curves.size(), 2u);
    const int resets = host.resets;

    host.settings.seasonTo = 2000000000;
    EXPECT_THROW(commands->recompute(), norva::data::TooManyVariants);
    EXPECT_EQ(host.analyzer.get(), shown);
    EXPECT_EQ(host.resets, resets);
    EXPECT_EQ(host.curves.size(), 2u);

    host.settings.predictorCount = 1;
    commands->updateGraph();
    EXPECT_EQ(host.resets, resets + 1);
    EXPECT_EQ(host.curves.size(), 2u);
    host.savePath = (dir.path() / "all.txt").string();
    commands->saveAll();
    EXPECT_EQ(dir.read("all.txt").rfind("demand: \nPrediction No.:0, InvTrend[k=1] {LinPred}, ", 0),
              0u);
}

// Recompute of the choices on screen, again and again, in an address space
// that holds one analysis and a little more: the analysis shown, which the
// new one replaces, is room it gets back.
TEST(RecomputeCommand, TheShownChoicesAreRecomputedWhereOneAnalysisFits)
{
    if (!testsupport::address_space_limits_work)
        GTEST_SKIP() << "a sanitizer's address space takes no limit";
    Scratch dir("recompute-again");
    FakeHost host;
    host.settings.linguisticComponents();
    host.file = resultstest::sample_copy(dir, "AirPassengers.txt");
    const std::uint64_t need = norva::data::memory_need(host.settings, 144, false).bytes;
    const int outcome = testsupport::in_address_space_limit(need + 2000000, [&host] {
        auto commands = palvex::app::make_analysis_commands(host);
        for (int i = 0; i < 3; ++i) {
            try {
                commands->recompute();
            } catch (const norva::data::TooManyVariants&) {
                return 10 + i;
            } catch (const std::bad_alloc&) {
                return 20 + i;
            }
            if (!host.analyzer || host.curves.size() != 11)
                return 30 + i;
        }
        return 0;
    });
    EXPECT_EQ(outcome, 0) << "1x: refused, 2x: out of memory, 3x: not drawn, at Recompute x";
}

// Every non-fuzzy family, as bench/analyze --classic: Linear, Winters and
// the second-order components (k 1 to 4, periods 2 to 10) under both
// trends and decompositions.
void classic(resultstest::TestSettings& s)
{
    s.invTrend = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
    s.additive = s.multiplicative = true;
}

// Lists whose peak the estimate once fell short of, each in a process whose
// address space holds their estimate and no more (and a megabyte for the
// test's own reading of the series): averaged variants over second-order
// components, a Recompute and a batch, and many shown variants, whose
// curves the window draws. Each runs to its end, every curve drawn.
TEST(RecomputeCommand, ListsRunToTheirEndWhereTheirEstimateFits)
{
    if (!testsupport::address_space_limits_work)
        GTEST_SKIP() << "every list (classic k 1-20, the batch of classic k 1-10 with second "
                        "order k 1-9 and periods 2-12, 1000 and 110 shown): a sanitizer's "
                        "address space takes no limit";
    Scratch dir("estimate-fits");
    const std::string file = dir.write("s.txt", serie_text("seasonal", 1000, 100));
    struct Case {
        const char* what;
        std::function<void(resultstest::TestSettings&)> set;
        bool batch;
        std::size_t curves; // the shown variants' and the series'
    };
    const Case cases[] = {
        {"classic, k 1-20",
         [](resultstest::TestSettings& s) {
             classic(s);
             s.seasonTo = 20;
         },
         false, 11},
        {"batch of classic, k 1-10, second order k 1-9, periods 2-12",
         [](resultstest::TestSettings& s) {
             classic(s);
             s.seasonTo = 10;
             s.secondOrderTo = 9;
             s.periodTo = 12;
         },
         true, 0},
        {"classic, 1000 shown",
         [](resultstest::TestSettings& s) {
             classic(s);
             s.predictorCount = 1000;
         },
         false, 1001},
        {"Linear and second order of period 2, k 1-3: 104 variants, 110 shown",
         [](resultstest::TestSettings& s) {
             s.invTrend = s.linear = s.secondOrder = true;
             s.secondOrderTo = 3;
             s.periodTo = 2;
             s.predictorCount = 110;
         },
         false, 105},
    };
    for (const Case& c : cases) {
        FakeHost host;
        c.set(host.settings);
        host.file = file;
        const std::uint64_t need = norva::data::memory_need(host.settings, 1000, c.batch).bytes;
        const int outcome = testsupport::in_address_space_limit(need + 1000000, [&] {
            try {
                if (c.batch) {
                    palvex::app::run_batch(host, dir.path().string(), {"s.txt"});
                    return host.messages.empty() && dir.exists("s.txt.out") ? 0 : 1;
                }
                palvex::app::make_analysis_commands(host)->recompute();
            } catch (const norva::data::TooManyVariants&) {
                return 2;
            } catch (const std::bad_alloc&) {
                return 3;
            }
            return host.curves.size() == c.curves ? 0 : 4;
        });
        EXPECT_EQ(outcome, 0) << c.what << " (need " << need
                              << "): 1 batch message, 2 refused, 3 out of memory, 4 curves missing";
    }
}

TEST(RecomputeCommand, NothingWithoutAnOpenedFile)
{
    FakeHost host;
    auto commands = palvex::app::make_analysis_commands(host);
    commands->recompute();
    commands->updateGraph();
    EXPECT_EQ(host.analyzer, nullptr);
    EXPECT_EQ(host.resets, 0);
}

TEST(RecomputeCommand, FileWithoutASeriesLeavesChartAndTextEmpty)
{
    Scratch dir("noserie");
    FakeHost host;
    host.settings.oneLinearVariant();
    host.file = dir.write("empty.txt", "");
    host.curves.push_back({{1, 2}, {}, 2, -1});
    auto commands = palvex::app::make_analysis_commands(host);
    commands->recompute();
    EXPECT_NE(host.analyzer, nullptr);
    EXPECT_EQ(host.resets, 1);
    EXPECT_TRUE(host.curves.empty());
    EXPECT_TRUE(host.lines.empty());
}

TEST(RecomputeCommand, NoRedrawDuringAComputation)
{
    FakeHost host;
    host.showResult("demand", make_vector({1, 2, 3}), {});
    host.running = true;
    palvex::app::make_analysis_commands(host)->updateGraph();
    EXPECT_EQ(host.resets, 0);
}

// A redraw that runs out of memory says so in the window's own words and
// leaves the chart as it was drawn.
TEST(RecomputeCommand, RedrawThatRunsOutOfMemoryIsSaidAndLeavesTheChart)
{
    FakeHost host;
    host.showResult(
        "demand", make_vector({1, 2, 3, 4, 5, 6}),
        {norva::data::AnalyseInfo(fake(), "ok", 0.5),
         norva::data::AnalyseInfo(fake(FakePredictor::Fail::memory, 6), "short", 0.75)});
    host.settings.validationLength = 2;
    host.settings.predictorCount = 1;
    auto commands = palvex::app::make_analysis_commands(host);
    commands->updateGraph();
    ASSERT_EQ(host.curves.size(), 2u);
    EXPECT_TRUE(host.messages.empty());

    host.settings.predictorCount = 2;
    commands->updateGraph();
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"The computation ran out of memory and was ended."});
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(host.curves.size(), 2u);
}

TEST(RecomputeCommand, ValidationLongerThanTheSeriesDrawsTheSeriesAlone)
{
    Scratch dir("short");
    FakeHost host;
    host.settings.oneLinearVariant();
    host.settings.validationLength = 30;
    host.file = dir.write("short.txt", serie_text("short", 10, 1));
    auto commands = palvex::app::make_analysis_commands(host);
    commands->recompute();
    EXPECT_TRUE(host.lines.empty());
    ASSERT_EQ(host.curves.size(), 1u);
    EXPECT_EQ(host.curves[0].values.size(), 10u);
    ASSERT_EQ(host.status.size(), 1u);
    EXPECT_EQ(host.status[0].rfind("The series holds 10 values, fewer than its validation and "
                                   "testing parts together (30 + 0): no variant was evaluated.",
                                   0),
              0u)
        << host.status[0];
}

// The status line after an analysis: a series too short for its parts, and
// the analysis's note when the best variant could not forecast; a Recompute
// with nothing to say clears it.
TEST(RecomputeCommand, StatusLineTellsAShortSeriesAndAStandInForTheBestVariant)
{
    const std::string note = "The best variant, No.0 a, cannot forecast the future values; they "
                             "come from No.1 b.";
    struct Case {
        int values, validation, testing;
        bool noted;
        std::string status;
    };
    const Case cases[] = {
        {20, 12, 0, false, ""},
        {20, 12, 8, false, ""},
        {20, 12, 9, false,
         "The series holds 20 values, fewer than its validation and testing parts together "
         "(12 + 9): no variant was evaluated."},
        {20, 12, -3, true, note},
        {0, 1, 0, true,
         "The series holds 0 values, fewer than its validation and testing parts together (1 + "
         "0): no variant was evaluated. "
             + note},
    };
    for (const Case& c : cases) {
        resultstest::TestSettings settings;
        settings.validationLength = c.validation;
        settings.testingLength = c.testing;
        norva::data::SerieInfo result(norva::data::SerieAnalyzer(), "s",
                                      norva::data::Serie(doubleVector(c.values)));
        if (c.noted)
            result.forecastNote = note;
        EXPECT_EQ(palvex::app::analysis_status(result, settings), c.status) << c.values;
    }

    Scratch dir("status");
    FakeHost host;
    host.settings.oneLinearVariant();
    host.file = dir.write("s.txt", serie_text("demand", 48, 100));
    palvex::app::make_analysis_commands(host)->recompute();
    EXPECT_EQ(host.status, std::vector<std::string>{""});
}

} // namespace
