/*
 * Tests logical-deduction inference. The tests check how selectGroup picks the firing rules that
 * form a group, how combineGroup joins their implications at one grid point, and the full
 * LLogInfPreCrisp run over literal bases built by literalBase and firing. The final test checks
 * that it matches LLogInfPreCrispPlain exactly on random bases. The infer helper gives every
 * antecedent variable the same input value and returns the result's degrees.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fuzzy/inference/inference.h"
#include "fuzzy/literal_base.h"

namespace {

// Runs an inference and returns its degrees, deleting the temporary result.
template <class Method> std::vector<double> infer(Method method, CRuleBase& rb, double x = 0.5)
{
    // One input per antecedent variable, each equal to x.
    std::vector<double> in(static_cast<size_t>(rb.nAntVar()), x);
    CFuzzyDiscreteSet* R = method(rb, in.data());
    // The method returns a temporary set, so the helper owns it and deletes it after copying the
    // degrees.
    EXPECT_TRUE(R->isTemp());
    std::vector<double> d = degreesOf(*R);
    delete R;
    return d;
}

// One selectGroup case: per-rule firing degrees and sharpness, with the expected group indices and
// lead degree.
struct GroupCase {
    const char* name;
    std::vector<double> firing;
    std::vector<unsigned short> sharpness;
    std::vector<int> group;
    double lead;
};

TEST(LogicalDeduction, GroupSelectionOverLiteralDegrees)
{
    const std::vector<GroupCase> cases = {
        {"below the virtual maximum the higher degree wins", {0.03, 0.04}, {5, 5}, {1}, 0.04},
        {"a later lower degree stays out", {0.06, 0.04}, {5, 5}, {0}, 0.06},
        {"maximal degrees of equal sharpness share the group", {0.3, 0.8}, {5, 5}, {0, 1}, 0.3},
        {"the smaller sharpness wins", {0.3, 0.8}, {7, 5}, {1}, 0.8},
        {"a larger sharpness stays out", {0.3, 0.8}, {5, 7}, {0}, 0.3},
        {"rules that do not fire take no part", {0, 0.02, 0, 0.02}, {1, 5, 1, 5}, {1, 3}, 0.02},
        {"no rule fires", {0, 0}, {5, 5}, {}, 0},
    };
    for (const GroupCase& c : cases) {
        std::vector<int> group(c.firing.size());
        // Starts at -1, so the "no rule fires" case only passes if selectGroup writes 0 into lead.
        double lead = -1;
        // 0.05 is the virtual maximum that setVirtualMax reports in WritesTheLastInput; below it
        // only the higher degree is kept.
        const int size = selectGroup(c.firing.data(), c.sharpness.data(),
                                     static_cast<int>(c.firing.size()), 0.05, group.data(), lead);
        // The return value is the group's size, and only that prefix of group is filled.
        group.resize(static_cast<size_t>(size));
        EXPECT_EQ(group, c.group) << c.name;
        EXPECT_DOUBLE_EQ(lead, c.lead) << c.name;
    }
}

TEST(LogicalDeduction, CombinationAtOneGridPoint)
{
    // The first rule changes nothing (B = 1), the second lowers y to
    // 1 - 0.8 + 0.1, the third (B = 0) sets y to 1 - lead.
    const double B[] = {1, 0.1, 0};
    const double s[] = {0.3, 0.8, 0.5};
    EXPECT_DOUBLE_EQ(combineGroup(B, s, 3, 0.3), 0.7);
    // An implication of 0 ends the point at 0.
    const double B2[] = {0, 0, 0.5};
    const double s2[] = {1, 1, 1};
    EXPECT_EQ(combineGroup(B2, s2, 2, 1), 0);
}

TEST(LogicalDeduction, OneRuleFiring)
{
    auto rb = literalBase({firing(0.6, {1, 0, 0.3, 0.7, 1})}, 0, 4, 5);
    const std::vector<double> d = infer(LLogInfPreCrisp, *rb);
    // Each point is min(1, 1 - 0.6 + B): 0 gives 0.4, 0.3 gives 0.7, and 0.7 gives 1.1, which is
    // capped at 1.
    const std::vector<double> expected = {1, 0.4, 0.4 + 0.3, 1, 1};
    ASSERT_EQ(d.size(), expected.size());
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_NEAR(d[i], expected[i], 1e-12) << i;
}

TEST(LogicalDeduction, GroupOfThreeThroughTheBase)
{
    auto rb = literalBase(
        {firing(0.3, {1, 1, 1}), firing(0.8, {1, 0.1, 1}), firing(0.5, {1, 0, 1})}, 0, 2, 3);
    const std::vector<double> d = infer(LLogInfPreCrisp, *rb);
    // Point 1 holds the implications 1, 0.1 and 0 from CombinationAtOneGridPoint, so it gives 0.7.
    // Point 0 has every implication at 1 and stays 1.
    EXPECT_DOUBLE_EQ(d[1], 0.7);
    EXPECT_EQ(d[0], 1);
}

TEST(LogicalDeduction, NoRuleFiringGivesTheEmptySet)
{
    auto rb = literalBase({firing(0, {1, 1, 1}), firing(0, {0, 1, 0})}, 0, 2, 3);
    // When nothing fires, both paths give all zeros rather than all ones.
    EXPECT_EQ(infer(LLogInfPreCrisp, *rb), std::vector<double>(3, 0.0));
    EXPECT_EQ(infer(LLogInfPreCrispPlain, *rb), std::vector<double>(3, 0.0));
}

TEST(LogicalDeduction, DisabledRulesAreSkipped)
{
    // The disabled rule's 0 at point 0 would pull d[0] down if it were counted. At point 1 the
    // enabled rule gives 1 - 0.9 + 0 = 0.1.
    auto rb = literalBase({firing(0.9, {0, 1, 0}, 0, false), firing(0.9, {1, 0, 0})}, 0, 2, 3);
    const std::vector<double> d = infer(LLogInfPreCrisp, *rb);
    EXPECT_EQ(d[0], 1);
    EXPECT_NEAR(d[1], 0.1, 1e-12);
}

TEST(LogicalDeduction, WritesTheLastInput)
{
    auto rb = literalBase({firing(0.5, {1, 0})}, 0, 1, 2);
    double x = 0.25;
    delete LLogInfPreCrisp(*rb, &x);
    EXPECT_EQ(rb->m_lastInput[0], 0.25);
    EXPECT_EQ(setVirtualMax(*rb, &x), 0.05);
}

// Random bases in the learned form: rules share a handful of antecedent
// meanings per variable, consequents on 31 points, a few sharpness values
// and some disabled rules. The fast path must give the plain path's
// degrees bit for bit.
TEST(LogicalDeduction, FastPathEqualsThePlainOne)
{
    // A fixed seed makes every trial reproducible.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int trial = 0; trial < 30; ++trial) {
        // The number of antecedents cycles through 1, 2 and 3.
        const int nAnt = 1 + trial % 3;
        const int antGrid = 11;
        std::vector<std::vector<double>> shapes;
        // Five shared shapes make antecedent meanings repeat across rules.
        for (int k = 0; k < 5; ++k) {
            std::vector<double> g(antGrid);
            for (double& v : g)
                v = u(gen) < 0.4 ? 0 : (u(gen) < 0.3 ? 1 : u(gen));
            shapes.push_back(g);
        }
        std::vector<LiteralRule> rules;
        const int count = 20 + trial * 3;
        for (int r = 0; r < count; ++r) {
            LiteralRule rule;
            for (int i = 0; i < nAnt; ++i)
                rule.antecedents.push_back(shapes[gen() % shapes.size()]);
            rule.consequent.resize(31);
            for (double& v : rule.consequent)
                v = u(gen) < 0.3 ? 0 : (u(gen) < 0.3 ? 1 : u(gen));
            // Sharpness takes only the values 10, 11 or 12, so ties between rules are common.
            rule.sharpness = static_cast<unsigned short>(10 + gen() % 3);
            rule.enabled = u(gen) > 0.1;
            rules.push_back(rule);
        }
        auto rb = literalBase(rules, -3, 5, 31);
        for (int k = 0; k < 10; ++k) {
            std::vector<double> x(static_cast<size_t>(nAnt));
            for (double& v : x)
                v = u(gen);
            CFuzzyDiscreteSet* fast = LLogInfPreCrisp(*rb, x.data());
            CFuzzyDiscreteSet* plain = LLogInfPreCrispPlain(*rb, x.data());
            // Whole vectors are compared for exact equality, not within a tolerance.
            EXPECT_EQ(degreesOf(*fast), degreesOf(*plain)) << "trial " << trial << " input " << k;
            delete fast;
            delete plain;
        }
    }
}

} // namespace
