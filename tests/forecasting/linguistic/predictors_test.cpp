// The linguistic and rule-based predictors against the engine's own learning
// and inference done by hand on the same data matrix.

#include "forecasting/linguistic/difference_var.h"
#include "forecasting/linguistic/independent_ling_predictor.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/rule_predictor.h"
#include "forecasting/linguistic/value_var.h"
#include "forecasting/linguistic/variable_array.h"
#include "fuzzy/rules/inf_input.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"
#include "support/make_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace norva::data;
using VarPtr = yasper::ptr<PredictorVariable>;
using Rows = std::vector<std::vector<double>>;

// A rising series with irregular steps, so that no column of any matrix
// below is constant.
const std::vector<double> kSerie
    = {12, 15, 11, 18, 20, 16, 23, 26, 21, 27, 31, 25, 34, 35, 30, 39, 41, 35, 44, 47};

struct ByHand {
    std::unique_ptr<CRuleBase> base;

    explicit ByHand(const Rows& rows)
    {
        base.reset(norva::fuzzy::create_rulebase(make_matrix(rows)));
    }
    double infer(std::vector<double> x) { return base->doInference(InfInput(x.data())); }
    std::string description(const std::string& signature)
    {
        return "Linguistic[Rules count: " + std::to_string(base->nRules())
            + ",\nSignature: " + signature + "{\n" + base->getRules() + "}]";
    }
};

// S(t) and S(t-1).
VariableArray two_values()
{
    VariableArray a;
    a.addVariable(VarPtr(new ValueVar(0)));
    a.addVariable(VarPtr(new ValueVar(-1)));
    return a;
}

TEST(LinguisticPredictor, ValueOutputIteratesOneStepForecasts)
{
    const std::vector<double>& s = kSerie;
    const unsigned n = unsigned(s.size());
    Rows rows;
    for (unsigned t = 1; t + 1 < n; ++t)
        rows.push_back({s[t], s[t - 1], s[t + 1]});
    ByHand hand(rows);
    const double f0 = hand.infer({s[n - 1], s[n - 2]});
    const double f1 = hand.infer({f0, s[n - 1]});
    const double f2 = hand.infer({f1, f0});

    LinguisticPredictor p(make_vector(s), two_values(), VarPtr(new ValueVar(1)));
    EXPECT_EQ(p.predict(2), f2);
    EXPECT_EQ(p.predict(0), f0);
    EXPECT_EQ(p.predict(1), f1);
    EXPECT_EQ(p[n + 1], f1);
    EXPECT_EQ(p.getDescription(), hand.description("S(t) & S(t-1) --> S(t+1)"));
}

TEST(LinguisticPredictor, DifferenceOutputAccumulates)
{
    const std::vector<double>& s = kSerie;
    const unsigned n = unsigned(s.size());
    Rows rows;
    for (unsigned t = 1; t + 1 < n; ++t)
        rows.push_back({s[t], s[t - 1], s[t + 1] - s[t]});
    ByHand hand(rows);
    const double f0 = s[n - 1] + hand.infer({s[n - 1], s[n - 2]});
    const double f1 = f0 + hand.infer({f0, s[n - 1]});

    LinguisticPredictor p(two_values(), VarPtr(new DifferenceVar(1, 1, 1)));
    p.setValues(make_vector(s));
    EXPECT_EQ(p.predict(0), f0);
    EXPECT_EQ(p.predict(1), f1);
    EXPECT_EQ(p.getDescription(), hand.description("S(t) & S(t-1) --> dS(t+1)"));
}

TEST(LinguisticPredictor, LearnsAgainFromNewValues)
{
    std::vector<double> other = kSerie;
    for (double& x : other)
        x = 100 - x * 0.5;
    const unsigned n = unsigned(other.size());
    Rows rows;
    for (unsigned t = 1; t + 1 < n; ++t)
        rows.push_back({other[t], other[t - 1], other[t + 1]});
    ByHand hand(rows);

    LinguisticPredictor p(make_vector(kSerie), two_values(), VarPtr(new ValueVar(1)));
    const double before = p.predict(0);
    p.setValues(make_vector(other));
    EXPECT_EQ(p.predict(0), hand.infer({other[n - 1], other[n - 2]}));
    // Back to the first values: the same forecast as the first training.
    p.setValues(make_vector(kSerie));
    EXPECT_EQ(p.predict(0), before);
}

// Each horizon h has its own base, learned on (inputs at t, output at t),
// and infers once at t = n - 1.
TEST(IndependentLingPredictor, EveryHorizonLearnsItsOwnBase)
{
    const std::vector<double>& s = kSerie;
    const unsigned n = unsigned(s.size());
    IndependentValueLingPredictor values(two_values());
    IndependentDiffLingPredictor diffs(two_values());
    values.setValues(make_vector(s));
    diffs.setValues(make_vector(s));
    EXPECT_EQ(values.getDescription(), "Independent Linguistic[]");

    std::string valueText = "Independent Linguistic[";
    std::string diffText = "Independent Linguistic[";
    for (unsigned h = 0; h < 3; ++h) {
        // The value output S(t+h+1) is defined up to t = n - h - 2; the
        // difference S(t+h+1) - S(t) from t = h + 1 on.
        Rows valueRows, diffRows;
        for (unsigned t = 1; t + h + 2 <= n; ++t) {
            valueRows.push_back({s[t], s[t - 1], s[t + h + 1]});
            if (t >= h + 1)
                diffRows.push_back({s[t], s[t - 1], s[t + h + 1] - s[t]});
        }
        ByHand value(valueRows), diff(diffRows);
        EXPECT_EQ(values.predict(h), value.infer({s[n - 1], s[n - 2]})) << h;
        EXPECT_EQ(diffs.predict(h), s[n - 1] + diff.infer({s[n - 1], s[n - 2]})) << h;
        const std::string shift = std::to_string(h + 1);
        valueText += value.description("S(t) & S(t-1) --> S(t+" + shift + ")");
        diffText += diff.description("S(t) & S(t-1) --> dS" + (h > 0 ? shift : "") + "(t+" + shift
                                     + ")");
    }
    EXPECT_EQ(values.getDescription(), valueText + "]");
    EXPECT_EQ(diffs.getDescription(), diffText + "]");
}

TEST(LinguisticPredictors, DataTooShortOrTooNarrowThrows)
{
    // Horizon h over S(t), S(t-1) needs S(t+h+1) at some t >= 1: five
    // values leave one row for horizon 2 (negative values, so that a single
    // row has a context) and none for horizon 3. The failed horizon leaves
    // the earlier ones stored.
    IndependentValueLingPredictor p(two_values());
    p.setValues(make_vector({-12, -15, -11, -18, -20}));
    EXPECT_NO_THROW(p.predict(2));
    EXPECT_THROW(p.predict(3), std::length_error);
    EXPECT_EQ(p.end(), 5u + 3);

    // No input variable: no rule base can be learned.
    LinguisticPredictor none(make_vector(kSerie), VariableArray(), VarPtr(new ValueVar(1)));
    EXPECT_THROW(none.predict(0), std::length_error);
    EXPECT_THROW(none.predict(0), std::length_error); // still untrained
    RulePredictor zero(0);
    zero.setValues(make_vector(kSerie));
    EXPECT_THROW(zero.predict(0), std::length_error);
}

// Predictors over one input array bind its variables to themselves; each
// must read its own values, even after another one (here a temporary model
// of an independent predictor, gone since) has bound them.
TEST(LinguisticPredictors, SharedVariablesReadTheForecastingPredictor)
{
    std::vector<double> other = kSerie;
    for (double& x : other)
        x = 2 * x + 3;
    const VariableArray inputs = two_values();
    LinguisticPredictor a(make_vector(kSerie), inputs, VarPtr(new ValueVar(1)));
    LinguisticPredictor b(make_vector(other), inputs, VarPtr(new ValueVar(1)));
    IndependentValueLingPredictor c(inputs);
    c.setValues(make_vector(other));

    const unsigned n = unsigned(kSerie.size());
    Rows rows;
    for (unsigned t = 1; t + 1 < n; ++t)
        rows.push_back({kSerie[t], kSerie[t - 1], kSerie[t + 1]});
    ByHand hand(rows);
    const double f0 = hand.infer({kSerie[n - 1], kSerie[n - 2]});

    EXPECT_EQ(a.predict(0), f0);
    b.predict(0);
    EXPECT_EQ(a.predict(1), hand.infer({f0, kSerie[n - 1]}));
    c.predict(0);
    EXPECT_EQ(a.predict(2), hand.infer({hand.infer({f0, kSerie[n - 1]}), f0}));
}

TEST(RulePredictor, DataWindows)
{
    RulePredictor p(2);
    p.setValues(make_vector({1, 2, 4, 8, 16}));
    const doubleMatrix m = p.getData();
    ASSERT_EQ(m.nRows(), 3u);
    ASSERT_EQ(m.nCols(), 3u);
    EXPECT_EQ(p.nColumns(), 3u);
    const double expected[3][3] = {{1, 2, 4}, {2, 4, 8}, {4, 8, 16}};
    for (unsigned r = 0; r < 3; ++r)
        for (unsigned c = 0; c < 3; ++c)
            EXPECT_EQ(m[r][c], expected[r][c]);

    for (unsigned v : {2u, 3u}) {
        RulePredictor short_(v);
        short_.setValues(make_vector({1, 2}));
        try {
            short_.predict(0);
            FAIL() << v;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "No data to return.");
        }
    }
}

TEST(RulePredictor, ForecastsStepByStepAndForgetsThemWithNewValues)
{
    const std::vector<double> s = {3, 5, 4, 7, 6, 9, 8, 11, 10, 13};
    const unsigned n = unsigned(s.size());
    Rows rows;
    for (unsigned r = 0; r + 2 < n; ++r)
        rows.push_back({s[r], s[r + 1], s[r + 2]});
    ByHand hand(rows);
    // Horizon 1 reads the last known value and the forecast of horizon 0.
    const double f0 = hand.infer({s[n - 2], s[n - 1]});
    const double f1 = hand.infer({s[n - 1], f0});
    const double f2 = hand.infer({f0, f1});

    RulePredictor p(2);
    EXPECT_EQ(p.description(), "Rule[Input Variables: 2]");
    p.setValues(make_vector(s));
    EXPECT_EQ(p.predict(2), f2);
    EXPECT_EQ(p.end(), n + 3);
    EXPECT_EQ(p.predict(1), f1);
    EXPECT_EQ(p.predict(0), f0);
    EXPECT_EQ(p.getDescription(),
              "Rule[Rules count: " + std::to_string(hand.base->nRules()) + ", Input Variables: 2]");

    std::vector<double> w = s;
    w.push_back(12);
    Rows wrows;
    for (unsigned r = 0; r + 2 < w.size(); ++r)
        wrows.push_back({w[r], w[r + 1], w[r + 2]});
    ByHand other(wrows);
    p.setValues(make_vector(w));
    EXPECT_EQ(p.end(), n + 1);
    const double g0 = other.infer({w[n - 1], w[n]});
    EXPECT_EQ(p.predict(1), other.infer({w[n], g0}));
}

// The base clamps its inputs into their contexts in place; a forecast beyond
// the inputs' context must stay as it was when it serves as an input.
TEST(RulePredictor, InferenceLeavesStoredValuesAlone)
{
    const std::vector<double> s = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    RulePredictor p(1);
    p.setValues(make_vector(s));
    const double f0 = p.predict(0);
    p.predict(3);
    EXPECT_EQ(p.predict(0), f0);
    EXPECT_EQ(p.getValues()[9], 10); // above the input context [1, 9]
}

// Reading index n + 1 fails: horizons 0 and 1 are stored, nothing after.
struct FailingRead : RulePredictor {
    FailingRead() : RulePredictor(1) { }
    double operator[](unsigned t) override
    {
        if (t == size() + 1)
            throw std::runtime_error("no value");
        return RulePredictor::operator[](t);
    }
};

TEST(RulePredictor, FailedForecastLeavesNoStaleEntry)
{
    FailingRead p;
    p.setValues(make_vector({3, 5, 4, 7, 6, 9, 8, 11}));
    EXPECT_THROW(p.predict(4), std::runtime_error);
    EXPECT_EQ(p.end(), 8u + 2);
    EXPECT_NO_THROW(p.predict(1));
    EXPECT_THROW(p.predict(2), std::runtime_error);
}

} // namespace
