// The analysis with the real linear, smoothing and second-order models.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/data_analyzer.h"

using namespace analysis_test;
using norva::data::AnalyseInfo;
using norva::data::DataAnalyzer;

namespace {

// Builds settings with only the classic families switched on: Linear, Winters, both trend kinds
// over seasons k 1 to 2 with additive and multiplicative decompositions, and second order of k 1
// over periods 4 to 6.
RecordingSettings every_classic_family()
{
    RecordingSettings s;
    s.noFamilies();
    s.linear = s.winters = true;
    s.invTrend = s.avgTrend = true;
    s.seasonFrom = 1;
    s.seasonTo = 2;
    s.additive = s.multiplicative = true;
    s.secondOrder = true;
    s.secondOrderFrom = 1;
    s.secondOrderTo = 1;
    s.periodFrom = 4;
    s.periodTo = 6;
    return s;
}

// Finite and infinite errors in ascending order, then the NaN ones.
void expect_ranked(const std::vector<AnalyseInfo>& results)
{
    // Once a NaN error has been seen, any numeric error after it fails the check. For example,
    // 0.1, inf, NaN passes, but 0.1, NaN, 0.2 fails at index 2.
    bool nanSeen = false;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const double e = results[i].validationError;
        if (std::isnan(e)) {
            nanSeen = true;
            continue;
        }
        EXPECT_FALSE(nanSeen) << "number after NaN at " << i;
        // The comparison runs only when the previous error is a number. An infinite error after a
        // finite one still passes, because infinity compares greater than any finite value.
        if (i > 0 && !std::isnan(results[i - 1].validationError)) {
            EXPECT_LE(results[i - 1].validationError, e) << i;
        }
    }
}

} // namespace

TEST(AnalyzeRealModels, MonthlySeriesWithTestingPart)
{
    RecordingSettings s = every_classic_family();
    s.testingLength = 12;
    DataAnalyzer a(&s, 12);
    // 2 + 2 x 2 x 2 second-order components, 2 k x 2 decompositions x 2 kinds each.
    ASSERT_EQ(a.componentPredictors.size(), 10u);
    ASSERT_EQ(a.globalResults.size(), 80u);

    TempDir dir;
    const std::string path = dir.fixture("USAccDeaths.txt");
    // analyze prints a progress line to stdout, with one dot per global result (80 here), so the
    // output is captured to compare it exactly.
    testing::internal::CaptureStdout();
    a.analyze(path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "analysing serie: USAccDeaths " + std::string(80, '.') + "\n");

    // One file was analysed, so its results sit at index 0. at() throws if no series result was
    // produced.
    const auto& results = a.serieResults.at(0).serieAnalyzer.results;
    expect_ranked(results);
    // The classic models forecast a seasonal monthly series within 10 %.
    EXPECT_LT(results[0].validationError, 0.1);
    EXPECT_LT(results[0].testingError, 0.1);

    // 72 values: training 0..47, validation 48..59, testing 60..71.
    const std::string best = read_text(path + "_best.txt");
    std::istringstream lines(best);
    std::string line;
    std::vector<std::string> headings;
    while (std::getline(lines, line))
        if (line.find(" from ") != std::string::npos)
            headings.push_back(line);
    // The series has 72 values. Twelve go to testing and the twelve before them to validation, and
    // the 12 future values follow at 72 to 83.
    EXPECT_EQ(headings,
              (std::vector<std::string>{
                  "original data from 0 to 47: ", "original validation data from 48 to 59: ",
                  "original testing data from 60 to 71: ", "predicted testing data from 60 to 71: ",
                  "predicted data from 72 to 83: "}));

    std::ostringstream report;
    a.report(report);
    // rfind with position 0 tests for a prefix: it returns 0 only when the report starts with the
    // series heading.
    EXPECT_EQ(report.str().rfind("Serie: USAccDeaths\n", 0), 0u);
    EXPECT_NE(report.str().find(", InvTrend[k=1] {LinPred}TrendSeason[Trend: Inverse FT"),
              std::string::npos);
}

TEST(AnalyzeRealModels, SeriesOfZerosRanksItsNanVariantsLast)
{
    RecordingSettings s = every_classic_family();
    DataAnalyzer a(&s, 12);
    TempDir dir;
    testing::internal::CaptureStdout();
    a.analyze(dir.fixture("zeros60.txt"));
    testing::internal::GetCapturedStdout();

    const auto& list = a.serieResults.at(0).serieAnalyzer;
    expect_ranked(list.results);
    // The NaN check runs only when bestIndex returns a position inside the list.
    const std::size_t best = list.bestIndex();
    if (best < list.size()) {
        EXPECT_FALSE(std::isnan(list.results[best].validationError));
    }
    std::ostringstream stats;
    a.writeStats(stats);
    EXPECT_EQ(stats.str().rfind("zeros: ", 0), 0u);
}

// 48 monthly values, 6 to validate on and 36 future values asked for: the
// winner, an independent linguistic variant, learns a model per horizon and
// cannot learn those beyond what 48 values hold. The future values come
// from the first variant in ranking order that forecasts them; without the
// iterated linguistic variants none can.
TEST(AnalyzeRealModels, ShortSeriesWithMoreFutureValuesThanValidationValues)
{
    // The same short series runs twice: once with the iterated linguistic variants (linguisticNew)
    // and once without them.
    for (const bool iterated : {true, false}) {
        RecordingSettings s; // the dialog's defaults
        s.linguisticNew = iterated;
        s.validationLength = 6;
        s.predictionLength = 36;
        DataAnalyzer a(&s, 12);
        TempDir dir;
        const std::string path = dir.fixture("airline48.txt");
        testing::internal::CaptureStdout();
        a.analyze(path);
        const std::string out = testing::internal::GetCapturedStdout();

        const norva::data::SerieInfo& r = a.serieResults.at(0);
        const auto& results = r.serieAnalyzer.results;
        ASSERT_NE(results[0].name.find("{Indep Ling"), std::string::npos) << results[0].name;
        const std::string cannot
            = "The best variant, No.0 " + results[0].name + ", cannot forecast the future values";
        // The note must start with the sentence about variant No.0, and it must also appear as a
        // line of its own in the captured output.
        EXPECT_EQ(r.forecastNote.rfind(cannot, 0), 0u) << r.forecastNote;
        EXPECT_NE(out.find("\n" + r.forecastNote + "\n"), std::string::npos) << out;
        const std::string best = read_text(path + "_best.txt");
        // Without iterated variants no variant can forecast 36 values. futureVariant stays -1, and
        // the best-variant file gets no predicted block.
        if (!iterated) {
            EXPECT_EQ(r.futureVariant, -1);
            EXPECT_EQ(r.forecastNote,
                      cannot
                          + ", nor can any other variant: no future values "
                            "were written.");
            EXPECT_EQ(best.find("predicted"), std::string::npos);
            continue;
        }
        // The source of the future values is some later variant in ranking order, never No.0, so
        // its index is positive.
        ASSERT_GT(r.futureVariant, 0);
        const AnalyseInfo& source = results[std::size_t(r.futureVariant)];
        EXPECT_EQ(r.forecastNote,
                  cannot + "; they come from No." + std::to_string(r.futureVariant) + " "
                      + source.name + ".");
        // Indices 48 to 83 hold the 36 future values. Their single row has 36 values separated by
        // 35 spaces.
        const std::string heading = "predicted data from 48 to 83: \n";
        const std::size_t block = best.find(heading);
        ASSERT_NE(block, std::string::npos) << best;
        std::istringstream row(best.substr(block + heading.size()));
        std::string line;
        std::getline(row, line);
        EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 35) << line;
    }
}
