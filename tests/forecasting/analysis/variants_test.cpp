// The settings record's defaults and the components and variants that the
// analyzer builds from it, with their names, order and composition.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/models/avg_serie.h"
#include "forecasting/models/linear_predictor.h"
#include "forecasting/models/residual_producer.h"
#include "forecasting/models/trend_season_serie.h"
#include "forecasting/models/winters.h"
#include "forecasting/residuals/additive_residualizer.h"
#include "forecasting/residuals/multiplicative_residualizer.h"
#include "forecasting/trends/even_component_trend.h"
#include "forecasting/trends/inverse_f_transform_trend.h"
#include "forecasting/trends/odd_component_trend.h"
#include "numerics/core/constants.h"

using namespace analysis_test;
using namespace norva::data;

namespace {

// Read access to the parts of the composite models.
struct TssParts : TrendSeasonSerie {
    // Forming the member pointer through the derived class's name passes the access check. Because
    // m_trend is declared in TrendSeasonSerie, the pointer applies to any TrendSeasonSerie, not
    // only to a TssParts. The held pointer is then dereferenced.
    static TrendProducer& trend(Predictor& p) { return *(tss(p).*(&TssParts::m_trend)); }
    static ResidualProducer& season(Predictor& p) { return *(tss(p).*(&TssParts::m_season)); }
    static Residualizer& residualizer(Predictor& p)
    {
        return *(tss(p).*(&TssParts::m_residualizer));
    }
    // A reference dynamic_cast throws std::bad_cast if the predictor is not a TrendSeasonSerie, so
    // an unexpected model kind fails the test.
    static TrendSeasonSerie& tss(Predictor& p) { return dynamic_cast<TrendSeasonSerie&>(p); }
};
// The same member-pointer access, here for the two models that AvgSerie combines.
struct AvgParts : AvgSerie {
    static Predictor& first(Predictor& p) { return *(avg(p).*(&AvgParts::m_s1)); }
    static Predictor& second(Predictor& p) { return *(avg(p).*(&AvgParts::m_s2)); }
    static AvgSerie& avg(Predictor& p) { return dynamic_cast<AvgSerie&>(p); }
};
// Returns the raw address of the trend's component predictor, so tests can compare object
// identity.
struct TrendParts : ComponentTrend {
    static Predictor* component(TrendProducer& t)
    {
        return (dynamic_cast<ComponentTrend&>(t).*(&TrendParts::m_componentPredictor)).get();
    }
};
// ResidualProducer is already the argument's type, so no cast is needed before reading the season
// count.
struct SeasonParts : ResidualProducer {
    static unsigned seasons(ResidualProducer& r) { return r.*(&SeasonParts::m_seasons); }
};

// Checks one trend-and-season model: its trend kind over `component` with
// period p, k seasons of length p, the decomposition and the shift.
template <class Trend>
void expect_model(Predictor& model, Predictor* component, unsigned p, unsigned k,
                  bool multiplicative, unsigned shift, const std::string& where)
{
    // Every failure inside this helper is labelled with the variant or component name.
    SCOPED_TRACE(where);
    TrendProducer& trend = TssParts::trend(model);
    // An ASSERT failure here returns from this helper only; the calling test keeps running.
    ASSERT_NE(dynamic_cast<Trend*>(&trend), nullptr);
    EXPECT_EQ(dynamic_cast<ComponentTrend&>(trend).period(), p);
    // A null component means the model must have built its own LinearPredictor, as second-order
    // components do, instead of sharing a listed component.
    if (component)
        EXPECT_EQ(TrendParts::component(trend), component);
    else
        EXPECT_NE(dynamic_cast<LinearPredictor*>(TrendParts::component(trend)), nullptr);
    ResidualProducer& season = TssParts::season(model);
    EXPECT_EQ(season.period(), p);
    EXPECT_EQ(SeasonParts::seasons(season), k);
    Residualizer& r = TssParts::residualizer(model);
    if (multiplicative)
        EXPECT_NE(dynamic_cast<MultiplicativeResidualizer*>(&r), nullptr);
    else
        EXPECT_NE(dynamic_cast<AdditiveResidualizer*>(&r), nullptr);
    // The expected shift is 0 for inverse and even trends, and p / 2 for the odd trend of an
    // averaged model: 6 for p = 12.
    EXPECT_EQ(r.shift(), shift);
}

// Linear and Winters with k 1 to 4 and both decompositions.
RecordingSettings classic()
{
    // Two components times k 1 to 4 times two decompositions, with the inverse trend only, gives
    // 16 variants.
    RecordingSettings s;
    s.noFamilies();
    s.linear = s.winters = true;
    s.invTrend = true;
    s.avgTrend = false;
    s.seasonFrom = 1;
    s.seasonTo = 4;
    s.additive = s.multiplicative = true;
    return s;
}

std::vector<std::string> variant_names(const DataAnalyzer& a)
{
    std::vector<std::string> r;
    for (const AnalyseInfo& e : a.globalResults.results)
        r.push_back(e.name);
    return r;
}

std::vector<std::string> component_names(const DataAnalyzer& a)
{
    std::vector<std::string> r;
    for (const ComponentPredictor& c : a.componentPredictors)
        r.push_back(c.name);
    return r;
}

} // namespace

// Each pair holds the field's value and the expected default. A field's name is lost in the pair,
// so failures report its index in the table.
TEST(AnalyzerSettings, DefaultsAreTheMethodsDialogsStartingValues)
{
    const RecordingSettings s;
    const std::pair<int, int> ints[] = {{s.predictorCount, 10},
                                        {s.validationLength, 12},
                                        {s.testingLength, 0},
                                        {s.predictionLength, 12},
                                        {s.seasonFrom, 1},
                                        {s.seasonTo, 4},
                                        {s.secondOrderFrom, 1},
                                        {s.secondOrderTo, 4},
                                        {s.periodFrom, 2},
                                        {s.periodTo, 10},
                                        {s.ruleInputsFrom, 1},
                                        {s.ruleInputsTo, 10},
                                        {s.valueLagFrom, 0},
                                        {s.valueLagTo, 4},
                                        {s.differenceLagFrom, 0},
                                        {s.differenceLagTo, 4},
                                        {s.secondDifferenceLagFrom, 0},
                                        {s.secondDifferenceLagTo, 4},
                                        {s.totalFrom, 2},
                                        {s.totalTo, 5}};
    // sizeof over the element size counts the 20 table rows.
    for (unsigned i = 0; i < sizeof ints / sizeof ints[0]; ++i)
        EXPECT_EQ(ints[i].first, ints[i].second) << "int field " << i;
    const std::pair<bool, bool> bools[] = {{s.invTrend, true},
                                           {s.avgTrend, false},
                                           {s.linear, false},
                                           {s.winters, false},
                                           {s.secondOrder, false},
                                           {s.linguisticOld, false},
                                           {s.linguisticNew, true},
                                           {s.linguisticIndependent, true},
                                           {s.useValue, true},
                                           {s.useDifference, true},
                                           {s.useSecondDifference, true},
                                           {s.multiplicative, true},
                                           {s.additive, true},
                                           {s.stopRequested, false}};
    for (unsigned i = 0; i < sizeof bools / sizeof bools[0]; ++i)
        EXPECT_EQ(bools[i].first, bools[i].second) << "bool field " << i;
}

// Variants are ordered by component, then k, then decomposition, additive before multiplicative.
// The name leaves out the decomposition, so each name appears twice in a row.
TEST(VariantBuilding, LinearAndWintersWithInverseTrend)
{
    RecordingSettings s = classic();
    DataAnalyzer a(&s, 12);
    EXPECT_EQ(component_names(a), (std::vector<std::string>{"LinPred", "Winters"}));
    EXPECT_NE(dynamic_cast<LinearPredictor*>(a.componentPredictors[0].predictor.get()), nullptr);
    EXPECT_NE(dynamic_cast<Winters*>(a.componentPredictors[1].predictor.get()), nullptr);
    EXPECT_EQ(variant_names(a),
              (std::vector<std::string>{
                  "InvTrend[k=1] {LinPred}", "InvTrend[k=1] {LinPred}", "InvTrend[k=2] {LinPred}",
                  "InvTrend[k=2] {LinPred}", "InvTrend[k=3] {LinPred}", "InvTrend[k=3] {LinPred}",
                  "InvTrend[k=4] {LinPred}", "InvTrend[k=4] {LinPred}", "InvTrend[k=1] {Winters}",
                  "InvTrend[k=1] {Winters}", "InvTrend[k=2] {Winters}", "InvTrend[k=2] {Winters}",
                  "InvTrend[k=3] {Winters}", "InvTrend[k=3] {Winters}", "InvTrend[k=4] {Winters}",
                  "InvTrend[k=4] {Winters}"}));

    // i / 8 selects the component, i % 8 / 2 + 1 gives k and an odd i means multiplicative. For i
    // = 11 that is Winters, k = 2, multiplicative. The period 12 is the value passed to the
    // analyzer.
    for (unsigned i = 0; i < 16; ++i) {
        const AnalyseInfo& v = a.globalResults.results[i];
        EXPECT_EQ(v.validationError, norva::math::real_inf);
        EXPECT_EQ(v.testingError, norva::math::real_inf);
        // Passing the listed component's address checks that each variant's trend holds that very
        // object.
        expect_model<InverseFTransformTrend>(*v.predictor,
                                             a.componentPredictors[i / 8].predictor.get(), 12,
                                             i % 8 / 2 + 1, i % 2 == 1, 0, v.name);
    }
}

// Within each component, the 8 inverse variants come first and the 8 averaged ones follow, so
// Winters starts at index 16.
TEST(VariantBuilding, BothTrendKindsPutTheAveragedVariantsAfterTheInverseOnes)
{
    RecordingSettings s = classic();
    s.avgTrend = true;
    DataAnalyzer a(&s, 12);
    ASSERT_EQ(a.globalResults.size(), 32u);
    const std::vector<std::string> names = variant_names(a);
    EXPECT_EQ(names[7], "InvTrend[k=4] {LinPred}");
    EXPECT_EQ(names[8], "AvgTrend[k=1] {LinPred}");
    EXPECT_EQ(names[9], "AvgTrend[k=1] {LinPred}");
    EXPECT_EQ(names[15], "AvgTrend[k=4] {LinPred}");
    EXPECT_EQ(names[16], "InvTrend[k=1] {Winters}");
    EXPECT_EQ(names[31], "AvgTrend[k=4] {Winters}");

    Predictor* linear = a.componentPredictors[0].predictor.get();
    // Each averaged variant pairs an even trend with shift 0 and an odd trend with shift 12 / 2 =
    // 6. Both run over the same linear component and share k and the decomposition.
    for (unsigned i = 8; i < 16; ++i) {
        Predictor& v = *a.globalResults.results[i].predictor;
        const unsigned k = (i - 8) / 2 + 1;
        const bool mult = i % 2 == 1;
        expect_model<EvenComponentTrend>(AvgParts::first(v), linear, 12, k, mult, 0, names[i]);
        expect_model<OddComponentTrend>(AvgParts::second(v), linear, 12, k, mult, 6, names[i]);
    }
    // One component object under all its trends: 8 inverse, 2 x 8 averaged.
    EXPECT_EQ(a.componentPredictors[0].predictor.use_count(), 1 + 8 + 16);
}

TEST(VariantBuilding, CountsFollowTheSwitchesAndRanges)
{
    struct Case {
        const char* what;
        void (*change)(RecordingSettings&);
        unsigned components, variants;
    };
    // Second order builds inverse and averaged components for every period even with averaged
    // trend off. Periods step by 2 from the start: 2 to 10 gives 5 periods, times 4 k, times 2
    // decompositions, times 2 kinds = 80 components, each with 8 variants. Periods 3 to 10 give 4
    // periods and 64 components.
    const Case cases[] = {
        {"classic", [](RecordingSettings&) {}, 2, 16},
        {"both trend kinds", [](RecordingSettings& s) { s.avgTrend = true; }, 2, 32},
        {"averaged only",
         [](RecordingSettings& s) {
             s.invTrend = false;
             s.avgTrend = true;
         },
         2, 16},
        {"no trend kind", [](RecordingSettings& s) { s.invTrend = false; }, 2, 0},
        {"additive only", [](RecordingSettings& s) { s.multiplicative = false; }, 2, 8},
        {"no decomposition", [](RecordingSettings& s) { s.additive = s.multiplicative = false; }, 2,
         0},
        {"season from above to", [](RecordingSettings& s) { s.seasonFrom = 5; }, 2, 0},
        {"one season", [](RecordingSettings& s) { s.seasonFrom = s.seasonTo = 3; }, 2, 4},
        {"linear only", [](RecordingSettings& s) { s.winters = false; }, 1, 8},
        {"second order, periods 2 to 10",
         [](RecordingSettings& s) {
             s.linear = s.winters = false;
             s.secondOrder = true;
         },
         80, 640},
        {"second order, periods 3 to 10",
         [](RecordingSettings& s) {
             s.linear = s.winters = false;
             s.secondOrder = true;
             s.periodFrom = 3;
         },
         64, 512},
        {"second order, one period",
         [](RecordingSettings& s) {
             s.linear = s.winters = false;
             s.secondOrder = true;
             s.periodFrom = s.periodTo = 7;
         },
         16, 128},
        {"second order without inverse trend",
         [](RecordingSettings& s) {
             // Without the inverse trend no second-order component is built, so only the two
             // classic components remain, each with 8 averaged variants.
             s.secondOrder = true;
             s.invTrend = false;
             s.avgTrend = true;
         },
         2, 16},
        {"second order k from above to",
         [](RecordingSettings& s) {
             s.secondOrder = true;
             // A second-order k range starting above its end builds no second-order component.
             s.secondOrderFrom = 5;
         },
         2, 16},
        {"fuzzy groups: 10 rule-based, 98 linguistic, 98 independent",
         [](RecordingSettings& s) {
             s.linear = s.winters = false;
             s.linguisticOld = s.linguisticNew = s.linguisticIndependent = true;
         },
         206, 1648},
    };
    for (const Case& c : cases) {
        RecordingSettings s = classic();
        c.change(s);
        DataAnalyzer a(&s, 12);
        EXPECT_EQ(a.componentPredictors.size(), c.components) << c.what;
        EXPECT_EQ(a.globalResults.size(), c.variants) << c.what;
        // Building the list analyses nothing; serieResults fills only during analysis.
        EXPECT_TRUE(a.serieResults.empty());
    }
}

// Periods 3 to 10 stepping by 2 give 3, 5, 7 and 9. Components are ordered by period, then k 1 to
// 2, then decomposition: 16 inverse ones after Winters, then 16 averaged ones.
TEST(VariantBuilding, SecondOrderComponentsByPeriodThenKThenDecomposition)
{
    RecordingSettings s = classic();
    s.linear = false;
    s.secondOrder = true;
    s.periodFrom = 3;
    s.periodTo = 10;
    s.secondOrderFrom = 1;
    s.secondOrderTo = 2;
    DataAnalyzer a(&s, 12);
    // Winters, then 4 periods x 2 k x 2 decompositions inverse, then averaged.
    const std::vector<std::string> names = component_names(a);
    ASSERT_EQ(names.size(), 1u + 16 + 16);
    EXPECT_EQ(names[0], "Winters");
    const std::vector<std::string> firstInverse(names.begin() + 1, names.begin() + 7);
    EXPECT_EQ(firstInverse,
              (std::vector<std::string>{"Inv[k=1, p=3 {Lin}]", "Inv[k=1, p=3 {Lin}]",
                                        "Inv[k=2, p=3 {Lin}]", "Inv[k=2, p=3 {Lin}]",
                                        "Inv[k=1, p=5 {Lin}]", "Inv[k=1, p=5 {Lin}]"}));
    EXPECT_EQ(names[16], "Inv[k=2, p=9 {Lin}]");
    EXPECT_EQ(names[17], "Avg[k=1, p=3 {Lin}]");
    EXPECT_EQ(names[32], "Avg[k=2, p=9 {Lin}]");

    const unsigned periods[] = {3, 5, 7, 9};
    for (unsigned i = 0; i < 16; ++i) {
        // i / 4 picks the period, i % 4 / 2 + 1 gives k and an odd i means multiplicative. For i =
        // 9 that is p = 7, k = 1, multiplicative.
        const unsigned p = periods[i / 4], k = i % 4 / 2 + 1;
        const bool mult = i % 2 == 1;
        Predictor& inv = *a.componentPredictors[1 + i].predictor;
        expect_model<InverseFTransformTrend>(inv, nullptr, p, k, mult, 0, names[1 + i]);
        Predictor& avg = *a.componentPredictors[17 + i].predictor;
        expect_model<EvenComponentTrend>(AvgParts::first(avg), nullptr, p, k, mult, 0,
                                         names[17 + i]);
        // The odd shift uses integer division: p = 7 gives 3, as the check for i = 8 below
        // confirms.
        expect_model<OddComponentTrend>(AvgParts::second(avg), nullptr, p, k, mult, p / 2,
                                        names[17 + i]);
        // Fresh linear predictors: two of their own in each averaged model.
        EXPECT_NE(TrendParts::component(TssParts::trend(AvgParts::first(avg))),
                  TrendParts::component(TssParts::trend(AvgParts::second(avg))));
    }
    EXPECT_EQ(
        TssParts::residualizer(AvgParts::second(*a.componentPredictors[17 + 8].predictor)).shift(),
        3u);

    // Each component gets its own variants, named after it.
    const std::vector<std::string> variants = variant_names(a);
    // Each of the 33 components gets 8 variants: 4 k times 2 decompositions under the inverse
    // trend.
    ASSERT_EQ(variants.size(), 33u * 8);
    EXPECT_EQ(variants[8], "InvTrend[k=1] {Inv[k=1, p=3 {Lin}]}");
    // Index 8 * 17 is the first variant of component 17, the first averaged second-order
    // component.
    EXPECT_EQ(variants[8 * 17], "InvTrend[k=1] {Avg[k=1, p=3 {Lin}]}");
}

// A single period 10 with k 1 to 4 and both decompositions gives 8 inverse components, then 8
// averaged ones. Their odd part shifts by 10 / 2 = 5.
TEST(VariantBuilding, AveragedSecondOrderOfPeriodTenUsesTheOddShiftFive)
{
    RecordingSettings s = classic();
    s.linear = s.winters = false;
    s.secondOrder = true;
    s.periodFrom = s.periodTo = 10;
    DataAnalyzer a(&s, 12);
    ASSERT_EQ(a.componentPredictors.size(), 16u); // 8 inverse, 8 averaged
    for (unsigned i = 8; i < 16; ++i)
        EXPECT_EQ(
            TssParts::residualizer(AvgParts::second(*a.componentPredictors[i].predictor)).shift(),
            5u);
}
