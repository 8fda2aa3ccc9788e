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
#include "fuzzy/inference/inference_support.h"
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

TEST(Defuzzification, SmoothingBeyondItsWorkLimitIsRefusedByTheInference)
{
    // Two antecedents: 81^2 inferences of one rule over 301 points, each
    // counted as 200 + 4 · 301 of its own, 2 · 2 for each of the 3 pooled
    // values, 100 for each antecedent's one text and 20 + 2 · 2 + 301 for
    // the rule: 81^2 (1404 + 12 + 200 + 325) = 1.27e7 steps. Three: 81^3
    // (1404 + 2 · 3 · 4 + 300 + 327) = 1.09e9 steps, past 2e8.
    std::vector<double> consequent(301, 0);
    consequent[150] = 1;
    for (int nAnt : {2, 3}) {
        LiteralRule always;
        always.antecedents.assign(static_cast<size_t>(nAnt), {1, 1});
        always.consequent = consequent;
        auto rb = literalBase({always}, 0, 10, 301);
        rb->m_defMethod = &SmoothDeffuzLingExpr;
        std::vector<double> x(static_cast<size_t>(nAnt), 0.5);
        if (nAnt == 2)
            EXPECT_NEAR(rb->doInference(x.data()), 5, 1e-12);
        else
            EXPECT_THROW(rb->doInference(x.data()), std::length_error);
    }
}

TEST(Defuzzification, SmoothingCountsEveryPooledValue)
{
    // Every inference fills a firing-degree table over the whole value pool:
    // a pool of 10^4 entries (values deleted leave theirs) under two
    // antecedents counts 81^2 · 2 · 2 · 10^4 = 2.6e8 steps on its own. The
    // same base without them is answered.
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

// The most rules that fired in one inference since the last reset: the
// method stands in for the base's own and counts the rules that the firing
// loop of the crisp methods hands on to be folded; its result is empty.
int mostFired = 0;

CFuzzyDiscreteSet* countingInference(CRuleBase& rb, InfInput x)
{
    rb.updateInput(x);
    int fired = 0;
    inference_detail::forEachFiredRule(rb, x.crisp(), [&fired](int, double) { ++fired; });
    mostFired = std::max(mostFired, fired);
    CFuzzyDiscreteSet* result = inference_detail::newSuccedentSet(rb);
    result->setTemp();
    return result;
}

// The most rules that fire together in the inferences of the smoothing's
// answers at every input whose coordinates are the given fractions of each
// context (below 0 and above 1 outside it).
int mostFiredInAnswers(CRuleBase& rb, const std::vector<double>& fractions)
{
    const InfMethod own = rb.m_infMethod;
    rb.m_infMethod = &countingInference;
    rb.m_defMethod = &SmoothDeffuzLingExpr;
    mostFired = 0;
    const int nAnt = rb.nAntVar();
    std::vector<size_t> k(static_cast<size_t>(nAnt), 0);
    for (;;) {
        std::vector<double> x;
        for (int i = 0; i < nAnt; ++i)
            x.push_back(rb.getVarContextLow(i)
                        + fractions[k[i]] * (rb.getVarContextHigh(i) - rb.getVarContextLow(i)));
        rb.doInference(x.data());
        int i = 0;
        while (i < nAnt && ++k[i] == fractions.size())
            k[i++] = 0;
        if (i == nAnt)
            break;
    }
    rb.m_infMethod = own;
    return mostFired;
}

// The most rules that fire together at one input, over the inputs in the
// middle of every step-th cell between two grid points of each antecedent
// and at its upper end (the last cell), by the firing loop of the crisp
// methods.
int mostFiredOverCells(CRuleBase& rb, int step)
{
    const int nAnt = rb.nAntVar();
    std::vector<std::vector<double>> inputs(static_cast<size_t>(nAnt));
    for (int i = 0; i < nAnt; ++i) {
        const double low = rb.getVarContextLow(i);
        const double high = rb.getVarContextHigh(i);
        const int n = rb.getVarDisc(i);
        for (int e = 0; e < n - 1; e += step)
            inputs[i].push_back(low + (e + 0.5) * (high - low) / (n - 1));
        inputs[i].push_back(high);
    }
    int most = 0;
    std::vector<size_t> k(static_cast<size_t>(nAnt), 0);
    std::vector<double> x(static_cast<size_t>(nAnt));
    for (;;) {
        for (int i = 0; i < nAnt; ++i)
            x[i] = inputs[i][k[i]];
        int fired = 0;
        inference_detail::forEachFiredRule(rb, x.data(), [&fired](int, double) { ++fired; });
        most = std::max(most, fired);
        int i = 0;
        while (i < nAnt && ++k[i] == inputs[i].size())
            k[i++] = 0;
        if (i == nAnt)
            break;
    }
    return most;
}

TEST(Defuzzification, SmoothingCountsTheRowsOfTheRulesThatCanFireTogether)
{
    // Antecedent meanings on 11 points of [0, 1], so cell e lies between
    // the points e / 10 and (e + 1) / 10, and a degree is read from both:
    // a support of points a to b fires in cells a - 1 to b.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto at = [](std::vector<int> points, double d = 1) {
        std::vector<double> deg(11, 0);
        for (int p : points)
            deg[static_cast<size_t>(p)] = d;
        return deg;
    };
    const std::vector<double> low = at({0, 1, 2}), mid = at({3, 4, 5}), apart = at({4, 5, 6}),
                              top = at({10}), below = at({9}), lower = at({7}), none = at({}),
                              everywhere(11, 0.5);
    std::vector<double> undefined = none;
    undefined[3] = nan;
    // Not on the grid of the others: the cells are not comparable.
    std::vector<double> finer(21, 0);
    finer[20] = 1;
    const std::vector<double> consequent = {0, 0, 0.5, 1, 0.5, 0, 0, 0, 0, 0, 0};
    auto base = [&](const std::vector<std::vector<std::vector<double>>>& antecedents) {
        std::vector<LiteralRule> rules;
        for (const auto& a : antecedents) {
            LiteralRule r;
            r.antecedents = a;
            r.consequent = consequent;
            rules.push_back(r);
        }
        return literalBase(rules, 0, 10, 11);
    };
    struct Case {
        const char* name;
        std::vector<std::vector<std::vector<double>>> antecedents; // per rule
        int fired;
        bool sameGrid;
    } cases[] = {
        {"supports meeting between two points", {{low}, {mid}}, 2, true},
        {"supports a point apart", {{low}, {apart}}, 1, true},
        {"a support of none", {{low}, {none}, {none}}, 1, true},
        {"a NaN degree", {{low}, {undefined}}, 2, true},
        {"the last point and the one before", {{top}, {below}}, 2, true},
        {"the last point and one further", {{top}, {lower}}, 1, true},
        {"three sharing one cell", {{low}, {mid}, {at({2})}, {apart}}, 3, true},
        {"corners of two antecedents", {{low, low}, {low, top}, {top, low}, {top, top}}, 1, true},
        {"corners and one everywhere",
         {{low, low}, {low, top}, {top, low}, {top, top}, {everywhere, everywhere}},
         2,
         true},
        {"a box in both antecedents only",
         {{low, top}, {top, low}, {low, low}, {mid, mid}},
         2,
         true},
        {"another grid", {{low}, {finer}, {none}}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rb = base(c.antecedents);
        EXPECT_EQ(smoothingFiredRules(*rb), c.fired);
        if (c.sameGrid) {
            EXPECT_EQ(mostFiredOverCells(*rb, 1), c.fired);
        }
        EXPECT_LE(mostFiredInAnswers(*rb, {-0.5, 0.25, 0.95, 2}), c.fired);
    }
    // No rule fires without antecedents.
    EXPECT_EQ(smoothingFiredRules(*literalBase({}, 0, 10, 11)), 0);
}

TEST(Defuzzification, SmoothingFiredRulesBoundEveryInferenceOfLearnedAndWrittenBases)
{
    // The rules that fire together in real inferences never exceed the
    // bound: over every cell of one or two antecedents their most is the
    // bound where each meaning's support is one interval, and no more where
    // one is not ("or", "not"); no more in the inferences of the smoothing's
    // answers at inputs below, inside and above the contexts, nor for three
    // antecedents at every tenth cell.
    const SeriesColumn value{false, 0}, before{false, -1}, twoBefore{false, -2}, change{true, 0},
        changeBefore{true, -1}, next{false, 1}, nextChange{true, 1};
    struct Case {
        const char* name;
        std::unique_ptr<CRuleBase> rb;
        bool exact; // every meaning's support is one interval
    };
    std::vector<Case> cases;
    cases.push_back(
        {"two changes to a change",
         learnedFromSeries("UKDriverDeaths.txt", 100, {change, changeBefore, nextChange}), true});
    cases.push_back(
        {"one value to the next", learnedFromSeries("co2.txt", 100, {value, next}), true});
    cases.push_back({"three values to the next",
                     learnedFromSeries("ldeaths.txt", 72, {value, before, twoBefore, next}), true});
    std::string controller = std::string(PALVEX_TEST_DATA) + "/rulebase/controller-7x7.txt";
    cases.push_back({"7x7 controller", std::make_unique<CRuleBase>(&controller[0]), true});
    // Hedges, negations, a user term, "about", "or", "undef" and "ignor" on
    // a context about zero and on one that is not.
    {
        TInterval bounds[] = {{-1, 1}, {0, 4}, {0, 1}};
        CUniverse universe(bounds, 3);
        char x1[] = "x1", x2[] = "x2", y[] = "y";
        char* names[] = {x1, x2, y};
        int kinds[] = {0, 0, 1};
        auto rb = std::make_unique<CRuleBase>(2, 1, names, kinds, &universe, 301);
        static_cast<CBasicSettings*>(rb->getVarSet(1))
            ->m_userTerms.Add(new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(1.5, 2, 2.5, 0, 4),
                                                           "near2", nullptr));
        Rules rules(false);
        for (std::vector<std::string> items :
             std::vector<std::vector<std::string>>{{"-bi", "sm"},
                                                   {"not ze", "bi"},
                                                   {"ex +sm", "not me"},
                                                   {"ignor", "near2"},
                                                   {"undef", "undef"},
                                                   {"about 0.3", "ex bi"},
                                                   {"ro -me", "ml sm"},
                                                   {"ze", "sm or bi"},
                                                   {"ve +bi", "not near2"},
                                                   {"-sm", "about 3.9"}}) {
            Rule r(true);
            items.push_back("me");
            r.items = items;
            rules.insert(r);
        }
        rb->setRules(rules);
        cases.push_back({"hedged, negated and everywhere", std::move(rb), false});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int bound = smoothingFiredRules(*c.rb);
        if (c.rb->nAntVar() > 2) {
            EXPECT_LE(mostFiredOverCells(*c.rb, 10), bound);
            continue;
        }
        if (c.exact) {
            EXPECT_EQ(mostFiredOverCells(*c.rb, 1), bound);
        } else {
            EXPECT_LE(mostFiredOverCells(*c.rb, 1), bound);
        }
        EXPECT_LE(mostFiredInAnswers(*c.rb, {-1, 0.5, 3}), bound);
    }
}

} // namespace
