/*
 * Checks crisp-input inference over rule bases built from literal firing degrees and consequents.
 * LLogInfCrisp intersects per-rule implications, while LZadInfCrisp takes a union of consequents
 * clipped by a selectable t-norm. Each result is a temporary set that infer reads and then
 * deletes. Fixed cases check hand-traced degrees, and a seeded random test requires each fast path
 * to match its Plain counterpart exactly.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fuzzy/inference/inference.h"
#include "fuzzy/literal_base.h"
#include "fuzzy/sets/compressed_set.h"

namespace {

// Takes ownership of a result that must be marked temporary, copies out its degrees and frees it,
// so every call needs a freshly inferred set.
std::vector<double> infer(CFuzzyDiscreteSet* R)
{
    EXPECT_TRUE(R->isTemp());
    std::vector<double> d = degreesOf(*R);
    delete R;
    return d;
}

TEST(FuzzyApproximation, NoRuleFiring)
{
    // A rule firing at 0 constrains nothing: each implication is 1, while the clipped union is 0
    // at every point.
    auto rb = literalBase({firing(0, {0.2, 1, 0.5})}, 0, 2, 3);
    double x = 0.5;
    EXPECT_EQ(infer(LLogInfCrisp(*rb, &x)), std::vector<double>(3, 1.0));
    EXPECT_EQ(infer(LZadInfCrisp(*rb, &x, 0)), std::vector<double>(3, 0.0));
}

TEST(FuzzyApproximation, CnfIsTheIntersectionOfImplications)
{
    auto rb = literalBase({firing(0.6, {0, 0.5, 1}), firing(0.2, {0, 0.1, 0.3})}, 0, 2, 3);
    double x = 0.5;
    const std::vector<double> d = infer(LLogInfCrisp(*rb, &x));
    // These values fit the implication min(1, 1 - a + b): at point 0, 1 - 0.6 + 0 = 0.4 and 1 -
    // 0.2 + 0 = 0.8.
    EXPECT_NEAR(d[0], 0.4, 1e-12); // min(0.4, 0.8)
    EXPECT_NEAR(d[1], 0.9, 1e-12); // min(0.9, 0.9)
    EXPECT_NEAR(d[2], 1.0, 1e-12); // min(1, 1)
    // The base keeps the last crisp input it was given.
    EXPECT_EQ(rb->m_lastInput[0], 0.5);
}

TEST(FuzzyApproximation, DnfTNorms)
{
    auto rb = literalBase({firing(0.6, {0, 0.5, 1}), firing(0.8, {0.3, 0.9, 0})}, 0, 2, 3);
    double x = 0.5;
    struct Case {
        int tnorm;
        std::vector<double> expected;
    };
    // At point 1, the product gives max(0.6*0.5, 0.8*0.9) = 0.72, and selector 2 gives
    // max(0.6+0.5-1, 0.8+0.9-1) = 0.7.
    const std::vector<Case> cases = {
        {0, {0.3, 0.8, 0.6}},
        {1, {0.24, 0.72, 0.6}},
        {2, {0.1, 0.7, 0.6}},
        {7, {0.3, 0.8, 0.6}}, // any other value is the minimum
    };
    for (const Case& c : cases) {
        const std::vector<double> d = infer(LZadInfCrisp(*rb, &x, c.tnorm));
        for (size_t i = 0; i < d.size(); ++i)
            EXPECT_NEAR(d[i], c.expected[i], 1e-12) << "tnorm " << c.tnorm << " point " << i;
    }
    EXPECT_EQ(infer(LZadInfCrispProd(*rb, &x)), infer(LZadInfCrisp(*rb, &x, 1)));
    EXPECT_EQ(infer(LZadInfCrispLuk(*rb, &x)), infer(LZadInfCrisp(*rb, &x, 2)));
    EXPECT_EQ(infer(LZadInfCrispMin(*rb, &x)), infer(LZadInfCrisp(*rb, &x, 0)));
}

TEST(FuzzyApproximation, UnionStopsAtOne)
{
    // Rule results are combined by maximum, not by sum: point 1 is max(min(1,0), min(0.5,0.5)) =
    // 0.5.
    auto rb = literalBase({firing(1, {1, 0}), firing(0.5, {1, 0.5})}, 0, 1, 2);
    double x = 0.5;
    const std::vector<double> d = infer(LZadInfCrisp(*rb, &x, 0));
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], 0.5);
}

// Random bases: firing degrees of 0 (no fire), 1 (an implication of 0 ends
// a CNF point) and between, consequents holding 0, 1 and degrees between,
// some kept to their support as the pool keeps them, some rules disabled.
// Folding rule by rule must give the point-by-point degrees bit for bit.
TEST(FuzzyApproximation, FastPathsEqualThePlainOnes)
{
    // The fixed seed makes failing trials reproducible.
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(0, 1);
    // Each branch draws again, so about 30% of values are 0, 21% are 1 and the rest are uniform.
    auto degree = [&] { return u(gen) < 0.3 ? 0 : (u(gen) < 0.3 ? 1 : u(gen)); };
    for (int trial = 0; trial < 30; ++trial) {
        const int nAnt = 1 + trial % 2;
        std::vector<LiteralRule> rules;
        const int count = 10 + trial * 2;
        for (int r = 0; r < count; ++r) {
            LiteralRule rule;
            for (int i = 0; i < nAnt; ++i)
                rule.antecedents.push_back({degree(), degree(), degree()});
            rule.consequent.resize(17);
            for (double& v : rule.consequent)
                v = degree();
            rule.enabled = u(gen) > 0.1;
            rules.push_back(rule);
        }
        auto rb = literalBase(rules, -3, 5, 17);
        // Every second rule's consequent is replaced by a CCompressedFuzzyDiscreteSet built from
        // it, unless its right support index is -1.
        for (int r = 0; r < count; r += 2) {
            auto* v = static_cast<CFuzValue*>(rb->getValue(-1, r));
            if (v->m_meaning->getRightSuppI() == -1)
                continue;
            CFuzzyDiscreteSet* kept = new CCompressedFuzzyDiscreteSet(*v->m_meaning);
            delete v->m_meaning;
            v->m_meaning = kept;
        }
        for (int k = 0; k < 5; ++k) {
            std::vector<double> x(static_cast<size_t>(nAnt));
            for (double& v : x)
                v = u(gen);
            const std::string at = "trial " + std::to_string(trial) + " input " + std::to_string(k);
            // EXPECT_EQ on the vectors requires bitwise equality with no tolerance.
            EXPECT_EQ(infer(LLogInfCrisp(*rb, x.data())), infer(LLogInfCrispPlain(*rb, x.data())))
                << at;
            for (int tnorm : {0, 1, 2})
                EXPECT_EQ(infer(LZadInfCrisp(*rb, x.data(), tnorm)),
                          infer(LZadInfCrispPlain(*rb, x.data(), tnorm)))
                    << at << " tnorm " << tnorm;
        }
    }
}

} // namespace
