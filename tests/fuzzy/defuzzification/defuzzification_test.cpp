#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/defuzzification/set_shape.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/logical_deduction.h"
#include "fuzzy/literal_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/series_base.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy/sets/universe.h"

namespace {

// A base whose only use here is the succedent's context [low, high] with
// n points (no rules).
std::unique_ptr<CRuleBase> succedentOn(double low, double high, int n)
{
    auto rb = literalBase({}, low, high, n);
    return rb;
}

// Defuzzifies a temporary copy of the degrees on the base's succedent.
double defuzz(DefMethod method, CRuleBase& rb, const std::vector<double>& deg)
{
    auto* set = new CFuzzyDiscreteSet(static_cast<int>(deg.size()), deg.data(),
                                      rb.getVarContextLow(-1), rb.getVarContextHigh(-1));
    set->setTemp();
    double out = -99;
    method(rb, set, &out); // deletes the set: the sanitizer build checks once
    return out;
}

struct ShapeCase {
    const char* name;
    std::vector<double> deg;
    int type;
    double simple; // SimpDefuzZURN on [0, 10]
};

TEST(Defuzzification, SimpleDefuzzificationByShape)
{
    auto rb = succedentOn(0, 10, 11);
    const std::vector<ShapeCase> cases = {
        {"falling: right end of the kernel", {1, 1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0}, FS_LEFT, 2},
        {"rising: left end of the kernel", {0, 0, 0, 0, 0, 0, 0, 0.5, 1, 1, 1}, FS_RIGHT, 8},
        {"one peak: middle of the kernel", {0, 0, 0.5, 1, 1, 1, 0.5, 0, 0, 0, 0}, FS_PEAK, 4},
        {"one point above the minimum",
         {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.2, 0.2, 0.2, 0.2},
         FS_ONEPOINT,
         6},
        {"constant", std::vector<double>(11, 0.4), FS_CONSTANT, 5},
        {"two peaks: mean of maxima", {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, FS_OTHER, 3},
    };
    for (const ShapeCase& c : cases) {
        CFuzzyDiscreteSet set(11, c.deg.data(), 0, 10);
        int fa, la, fm, lm;
        EXPECT_EQ(findFSTypeForSimpleDEE(set, 0, fa, la, fm, lm), c.type) << c.name;
        EXPECT_DOUBLE_EQ(defuzz(SimpDefuzZURN, *rb, c.deg), c.simple) << c.name;
    }
}

TEST(Defuzzification, SymmetricContext)
{
    // half = 5 is the origin; 0 left of it, 1 at 5 and 6, 0 from 8 on.
    auto rb = succedentOn(-1, 1, 11);
    const std::vector<double> deg = {0, 0, 0, 0, 0, 1, 1, 0.5, 0, 0, 0};
    CFuzzyDiscreteSet set(11, deg.data(), -1, 1);
    int fa, la, fm, lm;
    EXPECT_EQ(findFSTypeForSimpleDEE(set, 1, fa, la, fm, lm), FS_LEFT);
    EXPECT_EQ(lm, 6);
    // Without the symmetric flag the same set is one peak.
    EXPECT_EQ(findFSTypeForSimpleDEE(set, 0, fa, la, fm, lm), FS_PEAK);
    EXPECT_NEAR(defuzz(SimpDefuzZURN, *rb, deg), 0.2, 1e-12);
}

TEST(Defuzzification, CentresOfGravityAndMeanOfMaxima)
{
    auto rb = succedentOn(0, 10, 11);
    std::vector<double> bump(11, 0.2);
    bump[4] = 0.7;
    EXPECT_DOUBLE_EQ(defuzz(ModCOG, *rb, bump), 4);
    // Plain centre: (0.2 * 55 + 0.5 * 4) / (0.2 * 11 + 0.5).
    EXPECT_NEAR(defuzz(SimpleCOG, *rb, bump), (11.0 + 2.0) / 2.7, 1e-12);
    EXPECT_DOUBLE_EQ(defuzz(MOM, *rb, bump), 4);
    EXPECT_DOUBLE_EQ(defuzz(MOM, *rb, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}), 2);

    // Every method answers the middle for a constant set; MOM takes the
    // middle grid point.
    for (double level : {0.0, 0.3, 1.0}) {
        const std::vector<double> flat(11, level);
        for (DefMethod m : {SimpleCOG, ModCOG, SimpDefuzZURN, DefuzZURN, MOM})
            EXPECT_NEAR(defuzz(m, *rb, flat), 5, 1e-12) << level;
    }
}

TEST(Defuzzification, CenterOfGravityRanges)
{
    const std::vector<double> deg = {0, 0, 1, 1, 0};
    CFuzzyDiscreteSet set(5, deg.data(), 0, 1);
    EXPECT_DOUBLE_EQ(CenterOfGravity(set, -3, 9), 2.5);
    EXPECT_DOUBLE_EQ(CenterOfGravity(set, 0, 1), 0);   // no mass: (0 + 1) / 2 truncated
    EXPECT_DOUBLE_EQ(CenterOfGravity(set, -4, 1), -1); // (-4 + 1) / 2 toward zero
    EXPECT_DOUBLE_EQ(MeanOfMaxima(set, 0, 4, 5), 3);   // the upper middle maximum
}

TEST(Defuzzification, DefuzzificationOfExpressionsAtTheLeftEnd)
{
    // Kernel 0..1, falling to 0 at index 6: p = floor(1 - 0.577 * 4 + 0.5)
    // = -1 passes the left end by 1, so lastAbove = floor(5 - 0.54 + 0.5) =
    // 4, the centre of indices 0..4 is 6 / 3.8, then moved left by 0.46.
    auto rb = succedentOn(0, 10, 11);
    const std::vector<double> deg = {1, 1, 0.8, 0.6, 0.4, 0.2, 0, 0, 0, 0, 0};
    EXPECT_NEAR(defuzz(DefuzZURN, *rb, deg), 6.0 / 3.8 - 0.46, 1e-12);
    // One peak: the centre between the first and last point above 0.
    EXPECT_NEAR(defuzz(DefuzZURN, *rb, {0, 0, 0.5, 1, 1, 1, 0.5, 0, 0, 0, 0}), 4, 1e-12);
}

TEST(Defuzzification, KeptSetsStayTheCallers)
{
    auto rb = succedentOn(0, 10, 11);
    std::vector<double> deg(11, 0);
    deg[3] = 1;
    CFuzzyDiscreteSet kept(11, deg.data(), 0, 10);
    for (DefMethod m : {SimpleCOG, ModCOG, SimpDefuzZURN, DefuzZURN, MOM}) {
        double out = -1;
        m(*rb, &kept, &out);
        EXPECT_DOUBLE_EQ(out, 3);
        EXPECT_EQ(degreesOf(kept), deg); // still alive and unchanged
    }
}

TEST(Defuzzification, SmoothingAveragesOverTheInputsNeighbourhood)
{
    // Every input deduces the same set, so the average is its value.
    auto rb = literalBase({firing(1, {1, 1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0})}, 0, 10, 11);
    double x = 0.5;
    delete CRuleBase::m_infCrispTable[0].handler(*rb, &x); // sets the last input
    const std::vector<double> unused(11, 0);
    EXPECT_NEAR(defuzz(SmoothDeffuzLingExpr, *rb, unused), 2, 1e-12);
}

// The inferences that the counting method made since the last reset: it
// stands in for the deduction, which it runs.
int inferencesMade = 0;

CFuzzyDiscreteSet* countingDeduction(CRuleBase& rb, InfInput x)
{
    ++inferencesMade;
    return LLogInfPreCrisp(rb, x);
}

TEST(Defuzzification, SmoothingPastItsWorkLimitStopsThere)
{
    // One rule that fires with 1 everywhere, over 301 points. An inference
    // of n antecedents counts 200 + 4 · 301 of its own, 2 n for each of the
    // n + 1 pooled values and 20 + 2 n for the rule, 100 for each
    // antecedent's degree and 301 for the rule's row. Two antecedents:
    // 81^2 (1404 + 12 + 24 + 200 + 301) = 1.27e7 steps, answered. Three:
    // 2055 per inference, 81^3 of them would count 1.09e9; 97,323 of them
    // take 199,998,765 steps, and the next one's own 1454 pass the limit of
    // 2e8, so it is not made. Four: even at a corner of the contexts, with
    // 41 points per antecedent, and no rule firing, the answer would count
    // 41^4 (1404 + 40 + 28 + 100) = 4.44e9: refused before it starts.
    std::vector<double> consequent(301, 0);
    consequent[150] = 1;
    struct Case {
        int nAnt;
        int inferences;
        const char* refusal; // "" when answered
    } cases[] = {
        {2, 6561, ""},
        {3, 97323,
         "defuzzification method too costly for this rule base: 2.000002e+08 steps per answer, "
         "limit 2e+08"},
        {4, 0,
         "defuzzification method too costly for this rule base: 4.44e+09 steps per answer, "
         "limit 2e+08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAnt);
        LiteralRule always;
        always.antecedents.assign(static_cast<size_t>(c.nAnt), {1, 1});
        always.consequent = consequent;
        auto rb = literalBase({always}, 0, 10, 301);
        rb->m_infMethod = &countingDeduction;
        rb->m_defMethod = &SmoothDeffuzLingExpr;
        std::vector<double> x(static_cast<size_t>(c.nAnt), 0.5);
        inferencesMade = 0;
        try {
            EXPECT_NEAR(rb->doInference(x.data()), 5, 1e-12);
            EXPECT_STREQ(c.refusal, "");
        } catch (const std::length_error& e) {
            EXPECT_EQ(e.what(), std::string(c.refusal));
        }
        // The inference that doInference makes before the smoothing.
        EXPECT_EQ(inferencesMade, c.inferences + (c.inferences > 0 ? 1 : 0));
    }
}

TEST(Defuzzification, SmoothingCountsTheWorkEachInferenceDid)
{
    // Succedent [0, 10] with 11 points, three rules, each with values of
    // its own: A fires with 1 everywhere, B nowhere, C with 1 up to 0.45
    // and not from 0.451 on (1001 points on [0, 1]). Around 0.5 the
    // smoothing infers at 0.4 + k · 0.0024975 for k = 0 ... 80, and C fires
    // at the 21 points below 0.451. Every inference counts 200 + 4 · 11 of
    // its own, 2 for each of the 6 pooled values, 20 + 2 for each rule and
    // 100 for each rule's degree: 622; each row folded 11 (the three rows
    // are cached), those of A at all 81 points and of C at 21: 81 · 622 +
    // 102 · 11 = 51,504 steps with every crisp method, the deduction's
    // group holding A and C where both fire. With two antecedents, A and B
    // of which B is 0 in the first: B's second degree is never computed,
    // and only A's row is folded: 81^2 (200 + 44 + 2 · 2 · 6 + 2 · 24 + 300
    // + 11) = 4,113,747 steps.
    std::vector<double> step(1001, 0);
    std::fill(step.begin(), step.begin() + 451, 1.0);
    const std::vector<double> consequent = {0, 0, 0.5, 1, 0.5, 0, 0, 0, 0, 0, 0};
    auto rule = [&](std::vector<std::vector<double>> antecedents) {
        LiteralRule r;
        r.antecedents = std::move(antecedents);
        r.consequent = consequent;
        return r;
    };
    const std::vector<double> one = {1, 1}, zero = {0, 0};
    struct Case {
        const char* name;
        std::vector<LiteralRule> rules;
        double steps;
    } cases[] = {
        {"one antecedent", {rule({one}), rule({zero}), rule({step})}, 51504},
        {"two antecedents", {rule({one, one}), rule({zero, one})}, 4113747},
    };
    for (const Case& c : cases) {
        auto rb = literalBase(c.rules, 0, 10, 11);
        for (const InfMethodRow& row : CRuleBase::m_infCrispTable) {
            SCOPED_TRACE(std::string(c.name) + ", " + row.shortName);
            rb->m_infMethod = row.handler;
            std::vector<double> x(static_cast<size_t>(rb->nAntVar()), 0.5);
            rb->updateInput(x.data());
            double counted = -1;
            EXPECT_EQ(smoothedAnswer(*rb, kSmoothingWorkLimit, &counted), c.steps);
            double uncounted = -2;
            rb->updateInput(x.data());
            SmoothDeffuzLingExprUncounted(*rb, nullptr, &uncounted);
            EXPECT_EQ(counted, uncounted);
            // A limit one step short stops the last row.
            rb->updateInput(x.data());
            EXPECT_THROW(smoothedAnswer(*rb, c.steps - 1, &counted), std::length_error);
        }
    }
}

TEST(Defuzzification, SmoothingCountsEveryPooledValue)
{
    // Every inference fills a firing-degree table over the whole value pool:
    // a pool of 10^4 entries (values deleted leave theirs) under two
    // antecedents counts 81^2 · 2 · 2 · 10^4 = 2.6e8 steps on its own, and
    // the answer fails where it passes the limit. The same base without
    // them is answered.
    std::vector<double> consequent(301, 0);
    consequent[150] = 1;
    LiteralRule always;
    always.antecedents.assign(2, {1, 1});
    always.consequent = consequent;
    auto rb = literalBase({always}, 0, 10, 301);
    rb->m_defMethod = &SmoothDeffuzLingExpr;
    std::vector<double> x(2, 0.5);
    EXPECT_NEAR(rb->doInference(x.data()), 5, 1e-12);
    for (int k = 0; k < 10000; ++k)
        rb->m_values.Add(nullptr);
    rb->m_poolIndex.invalidate();
    EXPECT_THROW(rb->doInference(x.data()), std::length_error);
}

TEST(Defuzzification, ContextsNearTheLargestDouble)
{
    // On <0.95e308, 0.9502e308> the sum of the bounds overflows, and so does
    // the smoothing's weighted sum of its answers. Each method answers there
    // what it answers on <0.95, 0.9502>, times 1e308: the middle where no
    // rule fires (MOM its middle grid point), the kernel's end of a falling
    // set where one does.
    const std::vector<std::vector<LiteralRule>> bases = {
        {firing(0, {1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0, 0})},
        {firing(0.6, {1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const std::vector<LiteralRule>& rules : bases) {
        auto unit = literalBase(rules, 0.95, 0.9502, 11);
        auto large = literalBase(rules, 0.95e308, 0.9502e308, 11);
        for (const DefMethodRow& row : CRuleBase::m_defTable) {
            unit->m_defMethod = row.handler;
            large->m_defMethod = row.handler;
            double x = 0.5;
            const double expected = unit->doInference(&x);
            x = 0.5;
            const double got = large->doInference(&x);
            EXPECT_NEAR(got / 1e308, expected, 1e-14)
                << row.shortName << ", " << rules[0].antecedents[0][0];
        }
    }
}

TEST(Defuzzification, SmoothingEndsWhereItsStepIsBelowTheSpacingOfDoubles)
{
    // On [1e10, 1e10 + 1e-5] a step of the smoothing grid (2.5e-8) is below
    // half the spacing of doubles at 1e10 (1.9e-6): the point stands still,
    // and the coordinate ends after its 81 points. At the lower end "sm"
    // fires fully and every point answers the start of the kernel of "bi".
    TInterval bounds[] = {{1e10, 1e10 + 1e-5}, {0, 1}};
    CUniverse universe(bounds, 2);
    char x0[] = "x", y[] = "y";
    char* names[] = {x0, y};
    int kinds[] = {0, 1};
    CRuleBase rb(1, 1, names, kinds, &universe, 301);
    Rules rules(false);
    Rule rule(true);
    rule.items = {"sm", "bi"};
    rules.insert(rule);
    rb.setRules(rules);
    rb.m_defMethod = &SmoothDeffuzLingExpr;
    double x = 1e10;
    EXPECT_NEAR(rb.doInference(&x), 0.94, 1e-12);
}

} // namespace
