// The methods dialog's default analysis of every sample series runs to its
// end: every variant evaluated, the list ranked with a finite best error.

#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/data_analyzer.h"

using namespace analysis_test;
using namespace norva::data;

namespace {

class DefaultAnalysis : public ::testing::TestWithParam<const char*> { };

TEST_P(DefaultAnalysis, EvaluatesAndRanksEveryVariant)
{
    TempDir dir;
    const std::string path = dir.file(GetParam());
    std::filesystem::copy_file(std::filesystem::path(PALVEX_TEST_DATA) / GetParam(), path);
    RecordingSettings s; // the dialog's defaults
    DataAnalyzer analyzer(&s, 12);
    analyzer.analyze(path);

    ASSERT_EQ(analyzer.serieResults.size(), 1u);
    const SerieAnalyzer& list = analyzer.serieResults[0].serieAnalyzer;
    ASSERT_EQ(list.size(), 1568u);
    EXPECT_EQ(s.gauges.size(), 1568u);
    EXPECT_TRUE(std::isfinite(list.results[0].validationError));
    // Ranked: a NaN error only after every number.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const double a = list.results[i - 1].validationError;
        const double b = list.results[i].validationError;
        if (std::isnan(b))
            continue;
        ASSERT_FALSE(std::isnan(a)) << i;
        ASSERT_LE(a, b) << i;
    }
    EXPECT_NE(read_text(path + "_best.txt").find("predicted data from"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Samples, DefaultAnalysis,
                         ::testing::Values("AirPassengers.txt", "UKDriverDeaths.txt",
                                           "USAccDeaths.txt", "co2.txt", "ldeaths.txt",
                                           "nottem.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
