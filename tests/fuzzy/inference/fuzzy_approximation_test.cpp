#include <gtest/gtest.h>

#include <vector>

#include "fuzzy/inference/inference.h"
#include "fuzzy/literal_base.h"

namespace {

std::vector<double> infer(CFuzzyDiscreteSet* R)
{
    EXPECT_TRUE(R->isTemp());
    std::vector<double> d = degreesOf(*R);
    delete R;
    return d;
}

TEST(FuzzyApproximation, NoRuleFiring)
{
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
    EXPECT_NEAR(d[0], 0.4, 1e-12); // min(0.4, 0.8)
    EXPECT_NEAR(d[1], 0.9, 1e-12); // min(0.9, 0.9)
    EXPECT_NEAR(d[2], 1.0, 1e-12); // min(1, 1)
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
    auto rb = literalBase({firing(1, {1, 0}), firing(0.5, {1, 0.5})}, 0, 1, 2);
    double x = 0.5;
    const std::vector<double> d = infer(LZadInfCrisp(*rb, &x, 0));
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], 0.5);
}

} // namespace
