// Analysis of series files: the best-forecast file, the batch report, the
// line of figures and the progress on standard output, with variants whose
// forecasts are known in advance.

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/data_analyzer.h"
#include "numerics/core/constants.h"
#include "support/file_size_limit.h"

using namespace analysis_test;
using norva::data::DataAnalyzer;
using norva::math::real_inf;

namespace {

// Value rows of the fixture demand60.txt (0,5 1,5 ... 59,5) and of the
// oracles' forecasts, as the best-forecast file writes them.
const std::string kTrain48
    = "0,5 1,5 2,5 3,5 4,5 5,5 6,5 7,5 8,5 9,5 10,5 11,5 12,5 13,5 14,5 15,5 16,5 17,5 18,5 "
      "19,5 20,5 21,5 22,5 23,5 24,5 25,5 26,5 27,5 28,5 29,5 30,5 31,5 32,5 33,5 34,5 35,5 "
      "36,5 37,5 38,5 39,5 40,5 41,5 42,5 43,5 44,5 45,5 46,5 47,5\n";
const std::string kTrain36
    = "0,5 1,5 2,5 3,5 4,5 5,5 6,5 7,5 8,5 9,5 10,5 11,5 12,5 13,5 14,5 15,5 16,5 17,5 18,5 "
      "19,5 20,5 21,5 22,5 23,5 24,5 25,5 26,5 27,5 28,5 29,5 30,5 31,5 32,5 33,5 34,5 35,5\n";
const std::string kFrom36 = "36,5 37,5 38,5 39,5 40,5 41,5 42,5 43,5 44,5 45,5 46,5 47,5\n";
const std::string kFrom48 = "48,5 49,5 50,5 51,5 52,5 53,5 54,5 55,5 56,5 57,5 58,5 59,5\n";
// 2 * (i + 0.5) for i = 60 ... 71
const std::string kDouble60 = "121 123 125 127 129 131 133 135 137 139 141 143\n";
// 3 * (i + 0.5) for i = 48 ... 59 and 60 ... 71
const std::string kTriple48
    = "145,5 148,5 151,5 154,5 157,5 160,5 163,5 166,5 169,5 172,5 175,5 178,5\n";
const std::string kTriple60
    = "181,5 184,5 187,5 190,5 193,5 196,5 199,5 202,5 205,5 208,5 211,5 214,5\n";
// The known part of the best-forecast file for demand60.txt with twelve
// validation values and no testing part.
const std::string kKnown48 = "original data from 0 to 47: \n" + kTrain48
    + "\n"
      "original validation data from 48 to 59: \n"
    + kFrom48 + "\n";
// The same with a testing part of twelve values.
const std::string kKnown36 = "original data from 0 to 35: \n" + kTrain36
    + "\n"
      "original validation data from 36 to 47: \n"
    + kFrom36
    + "\n"
      "original testing data from 48 to 59: \n"
    + kFrom48 + "\n";
const std::string kDashes = "------------------------------------------\n";

// An analyzer with an empty variant list, filled by the test.
struct Fixture {
    RecordingSettings settings;
    std::unique_ptr<DataAnalyzer> analyzer;
    TempDir dir;

    explicit Fixture(int testing, int prediction = 12)
    {
        settings.noFamilies();
        settings.validationLength = 12;
        settings.testingLength = testing;
        settings.predictionLength = prediction;
        analyzer = std::make_unique<DataAnalyzer>(&settings, 12);
    }
    yasper::ptr<Predictor> add(yasper::ptr<Predictor> p, const std::string& name)
    {
        analyzer->globalResults.addPredictor(p, name);
        return p;
    }
    // The four variants of the golden texts, in building order.
    void addGoldenVariants()
    {
        add(make<Oracle>(3, 3, "Oracle[x3]"), "Triple");
        add(make<Broken>(), "Broken");
        add(make<Oracle>(2, 2, "Oracle[x2]"), "Double");
        add(make<Oracle>(5.0 / 3.0, 3, "Oracle[5/3, 3]"), "Rising");
    }
    // Runs analyze on a copy of the fixture; returns standard output.
    std::string analyze(const std::string& fixture, double* result = nullptr)
    {
        path = dir.fixture(fixture);
        testing::internal::CaptureStdout();
        const double r = analyzer->analyze(path);
        if (result)
            *result = r;
        return testing::internal::GetCapturedStdout();
    }
    std::string bestFile() const { return read_text(path + "_best.txt"); }
    std::string report()
    {
        std::ostringstream os;
        analyzer->report(os);
        return os.str();
    }
    std::string stats()
    {
        std::ostringstream os;
        analyzer->writeStats(os);
        return os.str();
    }

    std::string path;
};

Oracle& oracle(const yasper::ptr<Predictor>& p) { return dynamic_cast<Oracle&>(*p); }

} // namespace

TEST(Analyze, SixtyValuesWithoutTestingPart)
{
    Fixture f(0);
    f.addGoldenVariants();
    const yasper::ptr<Predictor> doubled = f.analyzer->globalResults.results[2].predictor;
    double result = 0;
    EXPECT_EQ(f.analyze("demand60.txt", &result), "analysing serie: demand ....\n");
    EXPECT_EQ(result, real_inf);

    EXPECT_EQ(f.bestFile(),
              "demand: \n"
              "0.666667(validation)\n"
                  + kKnown48 + "predicted data from 60 to 71: \n" + kDouble60 + "\n");
    EXPECT_EQ(f.report(),
              "Serie: demand\n" + kDashes
                  + "validation error: 0.666667, testing error: inf, DoubleOracle[x2]\n"
                    "validation error: 1, testing error: inf, TripleOracle[x3]\n"
                    "validation error: 1, testing error: inf, RisingOracle[5/3, 3]\n"
                    "validation error: inf, testing error: inf, Broken\n"
                    "\n");
    EXPECT_EQ(f.stats(), "demand: 0.666667(validation)\n");

    // Scored on the first 48 values; the best variant is then given all 60.
    EXPECT_EQ(oracle(doubled).trainedOn, (std::vector<unsigned>{48, 60}));
    ASSERT_EQ(f.analyzer->serieResults.size(), 1u);
    EXPECT_EQ(f.analyzer->serieResults[0].name, "demand");
    EXPECT_EQ(f.analyzer->serieResults[0].serie.size(), 60u);
    EXPECT_EQ(f.analyzer->serieResults[0].serieAnalyzer.size(), 4u);
    // The analyzer's own list keeps its building order.
    EXPECT_EQ(f.analyzer->globalResults.results[0].name, "Triple");
}

TEST(Analyze, SixtyValuesWithTestingPart)
{
    Fixture f(12);
    f.addGoldenVariants();
    const yasper::ptr<Predictor> doubled = f.analyzer->globalResults.results[2].predictor;
    const yasper::ptr<Predictor> rising = f.analyzer->globalResults.results[3].predictor;
    double result = 0;
    EXPECT_EQ(f.analyze("demand60.txt", &result), "analysing serie: demand ....\n");
    EXPECT_NEAR(result, 1.0, 1e-12); // the head's testing error

    EXPECT_EQ(f.bestFile(),
              "demand: \n"
              "0.5(validation), 1(testing)\n"
                  + kKnown36 + "predicted testing data from 48 to 59: \n" + kTriple48
                  + "\n"
                    "predicted data from 60 to 71: \n"
                  + kTriple60 + "\n");
    EXPECT_EQ(f.report(),
              "Serie: demand\n" + kDashes
                  + "validation error: 0.5, testing error: 1, RisingOracle[5/3, 3]\n"
                    "validation error: 0.666667, testing error: 0.666667, DoubleOracle[x2]\n"
                    "validation error: 1, testing error: 1, TripleOracle[x3]\n"
                    "validation error: inf, testing error: inf, Broken\n"
                    "\n");
    EXPECT_EQ(f.stats(), "demand: 0.5(validation), 1(testing)\n");

    // Trained on 36 values, retrained on 48 for the testing error; the best
    // variant once more on 48 for block 4 and on all 60 for block 5.
    EXPECT_EQ(oracle(doubled).trainedOn, (std::vector<unsigned>{36, 48}));
    EXPECT_EQ(oracle(rising).trainedOn, (std::vector<unsigned>{36, 48, 48, 60}));
}

TEST(Analyze, StopAfterTheThirdVariantWritesTheHeadsErrorsAndTheBestForecasts)
{
    Fixture f(0);
    f.settings.stopAfter = 2;
    f.add(make<Oracle>(3, 3, "x3"), "v0");
    f.add(make<Oracle>(2, 2, "x2"), "v1");
    f.add(make<Broken>(), "v2");
    f.add(make<Oracle>(1, 1, "exact"), "v3");
    f.add(make<Oracle>(1, 1, "exact"), "v4");
    EXPECT_EQ(f.analyze("demand60.txt"), "analysing serie: demand ...\n");

    const auto& results = f.analyzer->serieResults.at(0).serieAnalyzer.results;
    ASSERT_EQ(results.size(), 5u);
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(results[i].name, "v" + std::to_string(i));
    EXPECT_NEAR(results[0].validationError, 1.0, 1e-12);
    EXPECT_EQ(results[3].validationError, real_inf);
    EXPECT_EQ(results[4].validationError, real_inf);
    EXPECT_EQ(f.bestFile(),
              "demand: \n"
              "1(validation)\n"
                  + kKnown48 + "predicted data from 60 to 71: \n" + kDouble60 + "\n");
    EXPECT_EQ(f.stats(), "demand: 0.666667(validation)\n");
}

TEST(Analyze, FileWithoutSeriesLeavesAnEmptyBestFileAndRecordsNothing)
{
    for (const char* name : {"empty.txt", "missing.txt"}) {
        Fixture f(0);
        f.add(make<Oracle>(2, 2, "x2"), "v0");
        double result = 0;
        std::string out;
        if (std::string(name) == "empty.txt") {
            out = f.analyze(name, &result);
        } else {
            f.path = f.dir.file(name);
            testing::internal::CaptureStdout();
            result = f.analyzer->analyze(f.path);
            out = testing::internal::GetCapturedStdout();
        }
        EXPECT_EQ(out, "") << name;
        EXPECT_EQ(result, real_inf) << name;
        EXPECT_TRUE(std::filesystem::exists(f.path + "_best.txt")) << name;
        EXPECT_EQ(f.bestFile(), "") << name;
        EXPECT_TRUE(f.analyzer->serieResults.empty()) << name;
        EXPECT_EQ(f.report(), "") << name;
        EXPECT_EQ(f.stats(), "") << name;
        EXPECT_TRUE(f.settings.gauges.empty()) << name;
    }
}

TEST(Analyze, SeriesShorterThanItsPartsEvaluatesNothingAndReturnsNormally)
{
    struct Case {
        const char* file;
        std::string out, best;
        unsigned size;
    };
    const Case cases[] = {
        // The values stand on the line after the name: no values at all.
        {"name_only.txt", "analysing serie: lonely \n",
         "lonely: \ninf(validation)\n"
         "predicted data from 0 to 11: \n1 3 5 7 9 11 13 15 17 19 21 23\n\n",
         0},
        {"short10.txt", "analysing serie: short \n",
         "short: \ninf(validation)\n"
         "predicted data from 10 to 21: \n21 23 25 27 29 31 33 35 37 39 41 43\n\n",
         10},
    };
    for (const Case& c : cases) {
        Fixture f(0);
        f.add(make<Oracle>(2, 2, "x2"), "v0");
        double result = 0;
        EXPECT_EQ(f.analyze(c.file, &result), c.out);
        EXPECT_EQ(result, real_inf);
        EXPECT_EQ(f.bestFile(), c.best);
        ASSERT_EQ(f.analyzer->serieResults.size(), 1u);
        EXPECT_EQ(f.analyzer->serieResults[0].serie.size(), c.size);
        EXPECT_EQ(f.analyzer->serieResults[0].serieAnalyzer.results[0].validationError, real_inf);
        EXPECT_TRUE(f.settings.gauges.empty());
        EXPECT_EQ(f.stats(),
                  std::string(c.file == std::string("name_only.txt") ? "lonely" : "short")
                      + ": inf(validation)\n");
    }
}

TEST(Analyze, SeriesAsLongAsItsPartsHasAnEmptyTrainingBlock)
{
    Fixture f(0, 0);
    f.settings.validationLength = 10;
    f.add(make<Oracle>(2, 2, "x2"), "v0");
    EXPECT_EQ(f.analyze("short10.txt"), "analysing serie: short .\n");
    EXPECT_EQ(f.bestFile(),
              "short: \n"
              "0.666667(validation)\n"
              "original data from 0 to -1: \n\n"
              "original validation data from 0 to 9: \n"
              "0,5 1,5 2,5 3,5 4,5 5,5 6,5 7,5 8,5 9,5\n\n");
    EXPECT_EQ(f.analyzer->validationLength, 10u);
}

TEST(Analyze, FailingForecastsOfTheBestVariantLeaveTheirBlocksOut)
{
    const std::string& head = kKnown36;
    {
        // Every variant fails: the best one is the first, and it cannot forecast.
        Fixture f(12);
        f.add(make<Broken>(), "b0");
        f.add(make<Broken>(), "b1");
        double result = 0;
        EXPECT_EQ(f.analyze("demand60.txt", &result),
                  "analysing serie: demand ..\n"
                  "The best variant, No.0 b0, cannot forecast the future values, nor can any "
                  "other variant: no future values were written.\n");
        EXPECT_EQ(result, real_inf);
        EXPECT_EQ(f.bestFile(), "demand: \ninf(validation), inf(testing)\n" + head);
        EXPECT_EQ(f.analyzer->serieResults.size(), 1u);
        EXPECT_EQ(f.analyzer->serieResults[0].futureVariant, -1);
    }
    {
        // Trains on 48 values but not on 60: block 4 stays, block 5 goes.
        Fixture f(12);
        f.add(make<Oracle>(2, 2, "x2", 48), "v0");
        EXPECT_EQ(f.analyze("demand60.txt"),
                  "analysing serie: demand .\n"
                  "The best variant, No.0 v0, cannot forecast the future values, nor can any "
                  "other variant: no future values were written.\n");
        EXPECT_EQ(f.bestFile(),
                  "demand: \n0.666667(validation), 0.666667(testing)\n" + head
                      + "predicted testing data from 48 to 59: \n"
                        "97 99 101 103 105 107 109 111 113 115 117 119\n\n");
    }
}

// The winner trains on 48 values but not on all 60, and so does the next
// variant in ranking order: the future values come from the one after,
// given all 60 values, and the variants tried give back the values they
// held.
TEST(Analyze, FutureValuesComeFromTheFirstVariantInRankingOrderThatForecastsThem)
{
    Fixture f(0);
    // Validation errors 0.857, 1 and 0.667 in building order.
    const auto next = f.add(make<Oracle>(2.5, 2.5, "x2.5", 48), "Next");
    const auto triple = f.add(make<Oracle>(3, 3, "x3"), "Triple");
    const auto limited = f.add(make<Oracle>(2, 2, "x2", 48), "Limited");
    f.add(make<Broken>(), "Broken");
    const std::string note = "The best variant, No.0 Limited, cannot forecast the future values; "
                             "they come from No.2 Triple.";
    EXPECT_EQ(f.analyze("demand60.txt"), "analysing serie: demand ....\n" + note + "\n");
    EXPECT_EQ(f.bestFile(),
              "demand: \n0.666667(validation)\n" + kKnown48 + "predicted data from 60 to 71: \n"
                  + kTriple60 + "\n");
    const norva::data::SerieInfo& r = f.analyzer->serieResults.at(0);
    EXPECT_EQ(r.futureVariant, 2);
    EXPECT_FALSE(r.searchStopped);
    EXPECT_EQ(r.forecastNote, note);
    EXPECT_EQ(limited->size(), 60u);
    EXPECT_EQ(next->size(), 48u);
    EXPECT_EQ(triple->size(), 48u);
    EXPECT_EQ(oracle(triple).trainedOn, (std::vector<unsigned>{48, 60}));
    // The search's progress is its own.
    EXPECT_EQ(f.settings.searchGauges, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_FALSE(f.settings.stopRequested);
}

// Stop ends the whole run: after a stop at the third of ten variants, whose
// best cannot forecast the future values, no other variant is tried in its
// place (those not evaluated could), no future values are written, and the
// note says that the search was stopped.
TEST(Analyze, StopDuringTheEvaluationEndsItWithoutTheSearchForAStandIn)
{
    Fixture f(0);
    f.settings.stopAtCall = 3;
    std::vector<yasper::ptr<Predictor>> variants;
    // Validation errors 0.857, 0.667 and 1 (none trains on 60 values), then
    // seven exact ones.
    variants.push_back(f.add(make<Oracle>(2.5, 2.5, "x2.5", 48), "Next"));
    variants.push_back(f.add(make<Oracle>(2, 2, "x2", 48), "Limited"));
    variants.push_back(f.add(make<Oracle>(3, 3, "x3", 48), "Triple"));
    for (int i = 3; i < 10; ++i)
        variants.push_back(f.add(make<Oracle>(1, 1, "exact"), "Exact" + std::to_string(i)));
    const std::string note = "Search stopped: no future values were written (the best variant, "
                             "No.1 Limited, cannot forecast them).";
    EXPECT_EQ(f.analyze("demand60.txt"), "analysing serie: demand ...\n" + note + "\n");
    EXPECT_EQ(f.bestFile(), "demand: \n0.857143(validation)\n" + kKnown48);
    const norva::data::SerieInfo& r = f.analyzer->serieResults.at(0);
    EXPECT_EQ(r.evaluated, 3u);
    EXPECT_EQ(r.futureVariant, -1);
    EXPECT_TRUE(r.searchStopped);
    EXPECT_EQ(r.forecastNote, note);
    // The evaluation's three progress calls, and nothing after them.
    EXPECT_EQ(f.settings.gauges, (std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {2, 10}}));
    EXPECT_EQ(f.settings.watches, 3);
    // The best one was given all 60 values; nothing else was trained again.
    EXPECT_EQ(oracle(variants[1]).trainedOn, (std::vector<unsigned>{48, 60}));
    for (int i : {0, 2})
        EXPECT_EQ(oracle(variants[i]).trainedOn, (std::vector<unsigned>{48})) << i;
    for (int i = 3; i < 10; ++i)
        EXPECT_TRUE(oracle(variants[i]).trainedOn.empty()) << i;
    EXPECT_TRUE(f.settings.stopRequested); // kept for the caller
}

// The search for a stand-in reports its progress after each variant it
// tries, as the evaluation does, and a stop asked for meanwhile ends it:
// no future values are written, and the note says why.
TEST(Analyze, StopDuringTheSearchForAStandInEndsIt)
{
    Fixture f(0);
    const auto next = f.add(make<Oracle>(2.5, 2.5, "x2.5", 48), "Next");
    const auto triple = f.add(make<Oracle>(3, 3, "x3"), "Triple");
    f.add(make<Oracle>(2, 2, "x2", 48), "Limited");
    f.add(make<Broken>(), "Broken");
    f.settings.stopAtCall = 4 + 1; // after the first variant the search tries
    const std::string note = "Search stopped: no future values were written (the best variant, "
                             "No.0 Limited, cannot forecast them).";
    EXPECT_EQ(f.analyze("demand60.txt"), "analysing serie: demand ....\n" + note + "\n");
    EXPECT_EQ(f.bestFile(), "demand: \n0.666667(validation)\n" + kKnown48);
    const norva::data::SerieInfo& r = f.analyzer->serieResults.at(0);
    EXPECT_EQ(r.futureVariant, -1);
    EXPECT_TRUE(r.searchStopped);
    EXPECT_EQ(r.forecastNote, note);
    // Four variants evaluated, then Next, second in ranking order, tried;
    // then the gauge shows the evaluation's end again.
    EXPECT_EQ(f.settings.gauges,
              (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {1, 4}, {3, 4}}));
    EXPECT_EQ(f.settings.searchGauges, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(f.settings.watches, 5);
    EXPECT_TRUE(f.settings.stopRequested);
    EXPECT_EQ(oracle(next).trainedOn, (std::vector<unsigned>{48, 60}));
    EXPECT_EQ(oracle(triple).trainedOn, (std::vector<unsigned>{48})); // never tried
}

// A zero series once made the best variant forecast NaN, and a huge value
// infinity; written out, such a row would not read back as numbers.
TEST(Analyze, ForecastsThatAreNotFiniteLeaveTheirBlocksOut)
{
    const std::string& head = kKnown36;
    for (double late : {std::nan(""), real_inf, -real_inf}) {
        Fixture f(12);
        f.add(make<Oracle>(2, late, "x2"), "v0");
        f.analyze("demand60.txt");
        const std::string best = f.bestFile();
        EXPECT_EQ(best.rfind("demand: \n0.666667(validation), ", 0), 0u) << best;
        EXPECT_EQ(best.substr(best.size() - head.size()), head) << late;
        EXPECT_EQ(best.find("predicted"), std::string::npos) << late;
    }
}

// A best-forecast file that cannot be opened (a folder stands in its place)
// or written (it leads to a full device) is kept for the caller with its
// path and the system's reason; the analysis itself is recorded.
TEST(Analyze, BestFileThatCannotBeWrittenIsToldToTheCaller)
{
    struct Case {
        const char* fixture;
        bool folder;
        bool opened;
        int error;
    };
    const Case cases[] = {
        {"demand60.txt", true, false, EISDIR},
        {"empty.txt", true, false, EISDIR},
        {"demand60.txt", false, true, ENOSPC},
    };
    for (const Case& c : cases) {
        Fixture f(0);
        f.add(make<Oracle>(2, 2, "x2"), "v0");
        const std::string best = f.dir.file(c.fixture) + "_best.txt";
        if (c.folder)
            std::filesystem::create_directory(best);
        else
            std::filesystem::create_symlink("/dev/full", best);
        f.analyze(c.fixture);
        ASSERT_TRUE(f.analyzer->bestFileFailure.has_value()) << c.fixture;
        EXPECT_EQ(f.analyzer->bestFileFailure->path, best);
        EXPECT_EQ(f.analyzer->bestFileFailure->opened, c.opened) << c.fixture;
        EXPECT_EQ(f.analyzer->bestFileFailure->errorNumber, c.error) << c.fixture;
        EXPECT_EQ(f.analyzer->serieResults.size(), c.fixture[0] == 'd' ? 1u : 0u);

        // The next analysis into a writable file clears it.
        std::filesystem::remove(best);
        f.analyze(c.fixture);
        EXPECT_FALSE(f.analyzer->bestFileFailure.has_value()) << c.fixture;
    }
}

// A write that fails part-way (a full disk) keeps the best-forecast file of
// the analysis before, and leaves no temporary file beside it.
TEST(Analyze, BestFileThatFailsPartWayKeepsTheOneBefore)
{
    Fixture f(0);
    f.add(make<Oracle>(2, 2, "x2"), "v0");
    f.analyze("demand60.txt");
    ASSERT_FALSE(f.analyzer->bestFileFailure.has_value());
    const std::string before = f.bestFile();
    f.add(make<Oracle>(3, 3, "x3"), "v1");
    {
        testsupport::FileSizeLimit limit(64);
        testing::internal::CaptureStdout();
        f.analyzer->analyze(f.path);
        testing::internal::GetCapturedStdout();
    }
    ASSERT_TRUE(f.analyzer->bestFileFailure.has_value());
    EXPECT_TRUE(f.analyzer->bestFileFailure->opened);
    EXPECT_EQ(f.analyzer->bestFileFailure->errorNumber, EFBIG);
    EXPECT_EQ(f.bestFile(), before);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.file("")))
        files += entry.path().filename().string().rfind("demand60.txt", 0) == 0 ? 1 : 0;
    EXPECT_EQ(files, 2); // the series and its best-forecast file
}

TEST(Analyze, EmptyVariantListWritesInfiniteErrorsAndNoForecasts)
{
    Fixture f(0);
    double result = 0;
    EXPECT_EQ(f.analyze("demand60.txt", &result), "analysing serie: demand \n");
    EXPECT_EQ(result, real_inf);
    EXPECT_EQ(f.bestFile(),
              "demand: \n"
              "inf(validation)\n"
                  + kKnown48);
    EXPECT_EQ(f.report(), "Serie: demand\n" + kDashes + "\n");
    EXPECT_EQ(f.stats(), "demand: inf(validation)\n");
    std::ostringstream os;
    f.analyzer->writeBestPrediction(os);
    EXPECT_EQ(os.str(), "");
}

TEST(Analyze, BestPredictionLineHoldsTheSeriesAndItsForecasts)
{
    Fixture f(0, 3);
    f.add(make<Oracle>(3, 3, "x3"), "v0");
    f.add(make<Oracle>(2, 2, "x2"), "v1");
    f.analyze("demand60.txt");
    std::ostringstream os;
    f.analyzer->writeBestPrediction(os);
    EXPECT_EQ(os.str(),
              "demand: "
              "0,5 1,5 2,5 3,5 4,5 5,5 6,5 7,5 8,5 9,5 10,5 11,5 12,5 13,5 14,5 15,5 16,5 17,5 "
              "18,5 19,5 20,5 21,5 22,5 23,5 24,5 25,5 26,5 27,5 28,5 29,5 30,5 31,5 32,5 33,5 "
              "34,5 35,5 36,5 37,5 38,5 39,5 40,5 41,5 42,5 43,5 44,5 45,5 46,5 47,5 48,5 49,5 "
              "50,5 51,5 52,5 53,5 54,5 55,5 56,5 57,5 58,5 59,5 121 123 125\n");

    f.settings.predictionLength = 0;
    std::ostringstream none;
    f.analyzer->writeBestPrediction(none);
    EXPECT_EQ(none.str(), "");
}

TEST(Analyze, AggregatedErrorsAreMeansOverSeriesLeavingOutInfinity)
{
    Fixture f(0);
    f.add(make<Oracle>(5.0 / 3.0, 3, "rising"), "v0");
    f.add(make<Broken>(), "v1");
    f.analyze("demand60.txt"); // scored from index 48 on: 1, then inf
    f.analyze("short10.txt");  // evaluates nothing: inf, inf
    f.settings.validationLength = 10;
    f.analyze("short10.txt"); // scored below index 48: 0.5, then inf
    ASSERT_EQ(f.analyzer->serieResults.size(), 3u);
    f.analyzer->agregateResults();
    const auto& global = f.analyzer->globalResults.results;
    EXPECT_NEAR(global[0].validationError, 0.75, 1e-12);
    EXPECT_EQ(global[1].validationError, real_inf);
    // The report and the figures are those of the first series.
    EXPECT_EQ(f.stats(), "demand: 1(validation)\n");
}
