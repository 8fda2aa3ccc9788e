// The rule-based and linguistic component groups: which components the
// analyzer builds, over which inputs, in which order and under which names.
// Building trains nothing, so none of this needs a series.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/linguistic/independent_ling_predictor.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/rule_predictor.h"

using namespace analysis_test;
using namespace norva::data;

namespace {

std::vector<std::string> component_names(const DataAnalyzer& a)
{
    std::vector<std::string> names;
    for (const ComponentPredictor& c : a.componentPredictors)
        names.push_back(c.name);
    return names;
}

// The input signature of an independent component (with horizon 0's output).
std::string inputs_of(const ComponentPredictor& c)
{
    auto& p = dynamic_cast<IndependentLingPredictor&>(*c.predictor);
    return p.getVariables(0).signature();
}

TEST(LinguisticGroups, DialogDefaultsInBuildingOrder)
{
    RecordingSettings s; // the dialog's starting values
    DataAnalyzer a(&s, 12);
    ASSERT_EQ(a.componentPredictors.size(), 196u);
    ASSERT_EQ(a.globalResults.size(), 1568u);

    const struct {
        std::size_t index;
        const char* name;
    } variants[] = {
        {0, "InvTrend[k=1] {Ling[v=2]}"},         {1, "InvTrend[k=1] {Ling[v=2]}"},
        {2, "InvTrend[k=2] {Ling[v=2]}"},         {7, "InvTrend[k=4] {Ling[v=2]}"},
        {8, "InvTrend[k=1] {LingD[v=2]}"},        {783, "InvTrend[k=4] {LingD[v=5]}"},
        {784, "InvTrend[k=1] {Indep Ling[v=2]}"}, {1567, "InvTrend[k=4] {Indep LingD[v=5]}"},
    };
    for (const auto& v : variants)
        EXPECT_EQ(a.globalResults.results[v.index].name, v.name) << v.index;

    // Each pair of components shares one input array; the linguistic pairs
    // come first, then the independent ones over the same 49 arrays.
    for (std::size_t i = 0; i < 98; ++i) {
        EXPECT_NE(dynamic_cast<LinguisticPredictor*>(a.componentPredictors[i].predictor.get()),
                  nullptr);
        EXPECT_NE(dynamic_cast<IndependentValueLingPredictor*>(
                      a.componentPredictors[98 + (i & ~std::size_t(1))].predictor.get()),
                  nullptr);
        EXPECT_NE(dynamic_cast<IndependentDiffLingPredictor*>(
                      a.componentPredictors[98 + (i | 1)].predictor.get()),
                  nullptr);
    }

    // Arrays: second differences vary fastest, then differences, then values;
    // the last lag of each range never enters.
    const struct {
        std::size_t component;
        const char* signature;
    } arrays[] = {
        {98, "d2S(t) & d2S(t-1) --> S(t+1)"},
        {99, "d2S(t) & d2S(t-1) --> dS(t+1)"},
        {100, "d2S(t) & d2S(t-1) & d2S(t-2) --> S(t+1)"},
        {102, "d2S(t) & d2S(t-1) & d2S(t-2) & d2S(t-3) --> S(t+1)"},
        {104, "dS(t) & d2S(t) --> S(t+1)"},
        {194, "S(t) & S(t-1) & S(t-2) & S(t-3) & dS(t) --> S(t+1)"},
        {195, "S(t) & S(t-1) & S(t-2) & S(t-3) & dS(t) --> dS(t+1)"},
    };
    for (const auto& c : arrays)
        EXPECT_EQ(inputs_of(a.componentPredictors[c.component]), c.signature) << c.component;

    // The output of the difference model of horizon h is S(t+h+1) - S(t).
    auto& diff = dynamic_cast<IndependentLingPredictor&>(*a.componentPredictors[99].predictor);
    EXPECT_EQ(diff.getVariables(2).getOutputVariable()->signature(), "dS3(t+3)");
}

TEST(LinguisticGroups, RuleBasedComponentsByInputCount)
{
    RecordingSettings s;
    s.linguisticNew = s.linguisticIndependent = false;
    s.linguisticOld = true; // v from 1 to 10
    DataAnalyzer a(&s, 12);
    std::vector<std::string> expected;
    for (int v = 1; v <= 10; ++v)
        expected.push_back("IntRule[v=" + std::to_string(v) + "]");
    EXPECT_EQ(component_names(a), expected);
    EXPECT_NE(dynamic_cast<RulePredictor*>(a.componentPredictors[0].predictor.get()), nullptr);

    // Between Winters and the second-order components.
    s.linear = s.winters = s.secondOrder = true;
    s.ruleInputsFrom = s.ruleInputsTo = 3;
    s.periodFrom = s.periodTo = 12;
    s.secondOrderFrom = s.secondOrderTo = 1;
    s.multiplicative = false;
    DataAnalyzer b(&s, 12);
    EXPECT_EQ(component_names(b),
              (std::vector<std::string>{"LinPred", "Winters", "IntRule[v=3]",
                                        "Inv[k=1, p=12 {Lin}]", "Avg[k=1, p=12 {Lin}]"}));
}

TEST(LinguisticGroups, RangesAndSwitchesOfTheEnumeration)
{
    // Every lag range 0 to 0 leaves only the empty array.
    RecordingSettings s;
    s.valueLagTo = s.differenceLagTo = s.secondDifferenceLagTo = 0;
    EXPECT_EQ(DataAnalyzer(&s, 12).componentPredictors.size(), 0u);
    s.totalFrom = 0;
    DataAnalyzer empty(&s, 12);
    EXPECT_EQ(component_names(empty),
              (std::vector<std::string>{"Ling[v=0]", "LingD[v=0]", "Indep Ling[v=0]",
                                        "Indep LingD[v=0]"}));

    // Without value variables the independent builder repeats the arrays of
    // the other kinds once per value lag: five identical groups of 2 * 16
    // (the pairs of counts from 0 to 4 with a sum from 2 to 5).
    RecordingSettings t;
    t.linguisticNew = false;
    t.useValue = false;
    DataAnalyzer noValues(&t, 12);
    ASSERT_EQ(noValues.componentPredictors.size(), 5u * 32);
    for (std::size_t i = 0; i < 32; ++i)
        for (std::size_t g = 1; g < 5; ++g) {
            const ComponentPredictor& c = noValues.componentPredictors[g * 32 + i];
            EXPECT_EQ(c.name, noValues.componentPredictors[i].name);
            EXPECT_EQ(inputs_of(c), inputs_of(noValues.componentPredictors[i]));
        }

    // The linguistic builder leaves the switched-off kind out the same way.
    t.linguisticNew = true;
    t.linguisticIndependent = false;
    EXPECT_EQ(DataAnalyzer(&t, 12).componentPredictors.size(), 5u * 32);

    // Only second differences, lags 0 to 4, totals 2 to 5: arrays of 2, 3
    // and 4 of them (the last lag never enters), each 25 times.
    RecordingSettings u;
    u.useValue = u.useDifference = false;
    EXPECT_EQ(DataAnalyzer(&u, 12).componentPredictors.size(), 2u * 2 * 3 * 25);
}

} // namespace
