// The variant count worked out from the settings, checked against the list
// that the analyzer builds, and the refusal of a list beyond the limit.

#include <climits>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/memory_need.h"
#include "forecasting/analysis/variant_count.h"

using namespace analysis_test;
using norva::data::check_variant_count;
using norva::data::count_variants;
using norva::data::DataAnalyzer;
using norva::data::TooManyVariants;

namespace {

// Every family on, with the dialog's other defaults.
RecordingSettings every_family()
{
    RecordingSettings s;
    s.avgTrend = s.linear = s.winters = s.secondOrder = s.linguisticOld = true;
    return s;
}

TEST(VariantCount, MatchesTheBuiltListOverRangesAndSwitches)
{
    struct Case {
        const char* what;
        void (*change)(RecordingSettings&);
    };
    const Case cases[] = {
        {"dialog defaults", [](RecordingSettings&) {}},
        {"every family", [](RecordingSettings& s) { s = every_family(); }},
        {"ranges reaching below their first valid value",
         [](RecordingSettings& s) {
             s = every_family();
             s.seasonFrom = -2;
             s.periodFrom = -4; // p = 2, 4, ... as -4 + 2m
             s.periodTo = 7;
             s.secondOrderFrom = 0;
             s.secondOrderTo = 2;
             s.ruleInputsFrom = -3;
             s.ruleInputsTo = 2;
         }},
        {"odd period start",
         [](RecordingSettings& s) {
             s = every_family();
             s.periodFrom = -5;
             s.periodTo = 6;
         }},
        {"ranges from above to",
         [](RecordingSettings& s) {
             s = every_family();
             s.periodFrom = 9;
             s.periodTo = 8;
             s.ruleInputsFrom = 4;
             s.ruleInputsTo = 3;
             s.valueLagFrom = 3;
             s.valueLagTo = 2;
         }},
        {"kinds switched off repeat the arrays",
         [](RecordingSettings& s) {
             s.useValue = false;
             s.valueLagFrom = 2;
             s.differenceLagFrom = -1;
             s.differenceLagTo = 1;
             s.totalFrom = 0;
             s.totalTo = 2;
         }},
        {"every kind off, totals from 0",
         [](RecordingSettings& s) {
             s.useValue = s.useDifference = s.useSecondDifference = false;
             s.valueLagTo = s.differenceLagTo = s.secondDifferenceLagTo = 2;
             s.totalFrom = -5;
         }},
        {"totals beyond every array",
         [](RecordingSettings& s) {
             s.totalFrom = 0;
             s.totalTo = INT_MAX;
         }},
        {"totals from above to",
         [](RecordingSettings& s) {
             s.totalFrom = 5;
             s.totalTo = 4;
         }},
        {"no trend kind: components without variants",
         [](RecordingSettings& s) { s.invTrend = s.avgTrend = false; }},
        {"second order without inverse trend",
         [](RecordingSettings& s) {
             s = every_family();
             s.invTrend = false;
         }},
        {"one decomposition",
         [](RecordingSettings& s) {
             s = every_family();
             s.additive = false;
         }},
    };
    for (const Case& c : cases) {
        RecordingSettings s;
        c.change(s);
        const norva::data::VariantCount count = count_variants(s);
        DataAnalyzer built(&s, 12);
        EXPECT_EQ(count.components, built.componentPredictors.size()) << c.what;
        EXPECT_EQ(count.variants, built.globalResults.size()) << c.what;
    }
}

// Every family on, seasons, second-order k and periods from 1 to 100, rule
// inputs 1 to 100, totals 2 to 9: the triples of counts from 0 to 4 with a
// sum from 2 to 9 are 125 - 4 (sums 0 and 1) - 10 (sums 10 to 12) = 111
// input arrays, so 1 + 1 + 100 + 4 * 111 + 2 * 50 * 100 * 2 = 20546
// components and 20546 * 100 * 2 * 2 = 8218400 variants.
TEST(VariantCount, DialogMaximumCountedWithoutBuilding)
{
    RecordingSettings s = every_family();
    s.seasonTo = s.secondOrderTo = s.periodTo = s.ruleInputsTo = 100;
    s.periodFrom = 1;
    s.totalTo = 9;
    const norva::data::VariantCount count = count_variants(s);
    EXPECT_EQ(count.components, 20546u);
    EXPECT_EQ(count.variants, 8218400u);

    // Ranges as wide as an int saturate the count.
    s.seasonFrom = INT_MIN;
    s.seasonTo = INT_MAX;
    s.valueLagFrom = s.differenceLagFrom = s.secondDifferenceLagFrom = INT_MIN;
    s.valueLagTo = s.differenceLagTo = s.secondDifferenceLagTo = INT_MAX;
    s.totalFrom = INT_MIN;
    s.totalTo = INT_MAX;
    EXPECT_EQ(count_variants(s).variants, std::numeric_limits<std::uint64_t>::max());
}

// The refusal names the variants and components counted, the need
// estimated (rounded up) and the room (rounded down), and comes only when
// the need exceeds the room.
TEST(VariantCount, ListBeyondTheRoomIsRefusedWithItsNeed)
{
    RecordingSettings s;
    const std::uint64_t need = norva::data::memory_need(s, 144, false).bytes;
    const std::uint64_t mb = 1000000;
    ASSERT_GT(need, 2 * mb);
    EXPECT_NO_THROW(check_variant_count(s, 144, false, need));
    try {
        check_variant_count(s, 144, false, need - 1);
        ADD_FAILURE() << "accepted";
    } catch (const TooManyVariants& e) {
        EXPECT_EQ(e.what(),
                  "The chosen methods give 1568 variants over 196 base forecasters, "
                  "which need about "
                      + std::to_string((need + mb - 1) / mb)
                      + " MB to analyse a series of 144 values, more than the "
                      + std::to_string((need - 1) / mb)
                      + " MB that this machine's memory can hold; narrow the "
                        "ranges or switch methods off.");
        EXPECT_EQ(e.count(), need);
        EXPECT_EQ(e.limit(), need - 1);
    }

    // Counts beyond 64 bits: building alone needs more than any room.
    RecordingSettings all = every_family();
    all.seasonFrom = all.secondOrderFrom = all.periodFrom = INT_MIN;
    all.seasonTo = all.secondOrderTo = all.periodTo = INT_MAX;
    try {
        check_variant_count(all, 0, false, std::numeric_limits<std::uint64_t>::max() - 1);
        ADD_FAILURE() << "accepted";
    } catch (const TooManyVariants& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("The chosen methods give more than 18446744073709551615 variants "
                             "over ",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(" base forecasters, which need more than 18446744073709 MB to be "
                            "built, more than the 18446744073709 MB that this machine's memory "
                            "can hold;"),
                  std::string::npos)
            << text;
    }
}

// Lags 0 to 2000 with totals 2 to 5 give few arrays (the 56 triples with a
// sum up to 5 less the 4 with a sum below 2: 52, so 4 * 52 = 208
// components and 1664 variants), but each of the two linguistic builders
// passes through 2001 value lags, 2001^2 difference lags within them and
// 2001^3 second-difference lags within those, 8016012003 passes; the pass
// over value lag i copies the i values before it, 2001 * 2000 / 2 in all,
// and so does each of the 2001 difference passes within it, and the pass
// over difference lag j copies the j differences before it, 2001 * 2001 *
// 2000 / 2 in all: 2001000 * 2002 + 4004001000 = 8010003000 copied. So 2 *
// 16026015003 = 32052030006 steps, refused with that count before any is
// taken.
TEST(VariantCount, LagLoopsBeyondTheLimitAreRefusedBeforeBuilding)
{
    RecordingSettings s;
    s.valueLagTo = s.differenceLagTo = s.secondDifferenceLagTo = 2000;
    const norva::data::VariantCount count = count_variants(s);
    EXPECT_EQ(count.components, 208u);
    EXPECT_EQ(count.variants, 1664u);
    EXPECT_EQ(count.lagSteps, 32052030006u);
    try {
        check_variant_count(s, 144, false, std::numeric_limits<std::uint64_t>::max());
        ADD_FAILURE() << "accepted";
    } catch (const TooManyVariants& e) {
        EXPECT_STREQ(e.what(),
                     "The chosen lag ranges take 32052030006 steps to list the "
                     "linguistic inputs, more than the 1048576 that the analysis "
                     "takes; narrow the lag ranges.");
        EXPECT_EQ(e.count(), 32052030006u);
        EXPECT_EQ(e.limit(), 1048576u);
    }
    EXPECT_THROW(DataAnalyzer(&s, 12), TooManyVariants);

    // The dialog's widest lags: 5 + 25 + 125 passes, 5 * 4 / 2 * 6 values
    // and 5 * 5 * 4 / 2 differences copied in each builder; the kinds
    // switched off copy nothing, and without a linguistic family there are
    // no steps.
    s.valueLagTo = s.differenceLagTo = s.secondDifferenceLagTo = 4;
    EXPECT_EQ(count_variants(s).lagSteps, 2u * (155 + 60 + 50));
    s.useValue = s.useDifference = false;
    EXPECT_EQ(count_variants(s).lagSteps, 2u * 155);
    s.linguisticIndependent = false;
    EXPECT_EQ(count_variants(s).lagSteps, 155u);
    s.linguisticNew = false;
    EXPECT_EQ(count_variants(s).lagSteps, 0u);

    // One builder over one value lag, one difference lag and K second
    // differences takes 2 + K steps: 1048576 pass, one more does not.
    s.linguisticNew = true;
    s.valueLagTo = s.differenceLagTo = 0;
    s.secondDifferenceLagTo = 1048576 - 3;
    const std::uint64_t any = std::numeric_limits<std::uint64_t>::max();
    EXPECT_NO_THROW(check_variant_count(s, 0, false, any));
    s.secondDifferenceLagTo += 1;
    EXPECT_THROW(check_variant_count(s, 0, false, any), TooManyVariants);
}

// The analyzer counts before it builds: 196 components times two thousand
// million seasons fit in no machine, and nothing is built.
TEST(VariantCount, AnalyzerRefusesBeforeBuilding)
{
    RecordingSettings s;
    s.seasonTo = INT_MAX;
    EXPECT_THROW(DataAnalyzer(&s, 12), TooManyVariants);
}

} // namespace
