#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/inference/inference.h"
#include "fuzzy/literal_base.h"
#include "fuzzy/operators/opers.h"

namespace {

TEST(GetNextIndex, OdometerSteps)
{
    int sizes[] = {2, 3};
    int index[] = {1, 0};
    EXPECT_EQ(GetNextIndex(2, sizes, index), 1);
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[1], 1);
    int last[] = {1, 2};
    EXPECT_EQ(GetNextIndex(2, sizes, last), 0);
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(last[1], 0);
}

// Fuzzy inputs that are crisp (one grid point of degree 1) give the crisp
// methods' answer at that point.
TEST(FuzzyInputInference, SingletonInputsMatchCrispInference)
{
    LiteralRule a;
    a.antecedents = {{1, 0.5, 0}};
    a.consequent = {0, 0.4, 1};
    LiteralRule b;
    b.antecedents = {{0, 0.5, 1}};
    b.consequent = {1, 0.2, 0};
    auto rb = literalBase({a, b}, 0, 2, 3);
    double in[] = {1, 0, 0}; // degree 1 at grid index 0 (x = 0)
    CFuzzyDiscreteSet input(3, in, 0, 1);
    CFuzzyDiscreteSet* inputs[] = {&input};
    double x = 0;

    CFuzzyDiscreteSet* zf = LZadInfFuz(*rb, inputs);
    CFuzzyDiscreteSet* zc = LZadInfCrisp(*rb, &x, 0);
    EXPECT_TRUE(zf->isTemp());
    EXPECT_EQ(degreesOf(*zf), degreesOf(*zc));
    delete zf;
    delete zc;

    CFuzzyDiscreteSet* lf = LLogInfFuz(*rb, inputs);
    CFuzzyDiscreteSet* lc = LLogInfCrisp(*rb, &x);
    const std::vector<double> fuz = degreesOf(*lf);
    const std::vector<double> crisp = degreesOf(*lc);
    ASSERT_EQ(fuz.size(), crisp.size());
    for (size_t i = 0; i < fuz.size(); ++i)
        EXPECT_NEAR(fuz[i], crisp[i], 1e-12) << i; // a + t - 1 with a = 1
    delete lf;
    delete lc;
    EXPECT_FALSE(input.isTemp()); // the inputs stay the caller's
}

TEST(TakagiSugeno, WeightedMeanAndEdges)
{
    // Linguistic bases answer +infinity.
    auto ling = literalBase({firing(0.5, {1, 1})}, 0, 1, 2);
    double x = 0.5;
    EXPECT_TRUE(std::isinf(LTeskInfCrisp(*ling, &x)));

    // A Takagi-Sugeno base: y = 1 + 2 x1 with weight 0.25, y = 3 with
    // weight 0.75.
    CRuleBase rb;
    rb.setTypeOfBase(enums::takagi_sugeno);
    rb.m_antVars.Add(new CFuzzyVariable(strnew("x"), new CLinguisticSettings(0, 1), 2));
    rb.m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CTeskSettings(2, 6), 2));
    const double weights[] = {0.25, 0.75};
    const char* texts[] = {"1 + 2*x1", "3"};
    for (int r = 0; r < 2; ++r) {
        rb.m_antVars[0]->m_indices.Add(literalValue(rb, 0, {weights[r], weights[r]}, 0, 1));
        rb.m_sucVars[0]->m_indices.Add(rb.indexOf(texts[r], -1));
    }
    rb.m_enabled = new char[2]{1, 1};
    rb.m_sharpness = new unsigned short[2]{0, 0};
    rb.m_lastInput = new double[1]();
    // The coefficients as the consequents' texts give them.
    const double coefficients[2][2] = {{1, 2}, {3, 0}};
    for (int r = 0; r < 2; ++r) {
        auto* t = dynamic_cast<CTeskValue*>(rb.getValue(-1, r));
        ASSERT_NE(t, nullptr);
        t->m_coefficients[0] = coefficients[r][0];
        t->m_coefficients[1] = coefficients[r][1];
    }
    x = 0.5;
    EXPECT_DOUBLE_EQ(LTeskInfCrisp(rb, &x), 0.25 * 2 + 0.75 * 3);
    rb.setTypeOfBase(enums::singleton);
    EXPECT_DOUBLE_EQ(LTeskInfCrisp(rb, &x), 0.25 * 1 + 0.75 * 3);
    // No rule fires: the middle of the succedent's context.
    rb.m_enabled[0] = rb.m_enabled[1] = 0;
    EXPECT_DOUBLE_EQ(LTeskInfCrisp(rb, &x), 4);
    // Also where the sum of the bounds overflows.
    TInterval& context = rb.getVarSet(-1)->m_mainUniv.m_bounds[0];
    context = {0.95e308, 0.9502e308};
    EXPECT_DOUBLE_EQ(LTeskInfCrisp(rb, &x), 0.9501e308);
}

TEST(SmoothedDeduction, ConstantAnswerGivesItsGridPoint)
{
    // Every point of the neighbourhood deduces the consequent's kernel end
    // at index 1 of 5 on [0, 4]: v* = 1, and the single 1 sits at
    // floor(5 * 1 / 4) = 1.
    auto rb = literalBase({firing(1, {1, 1, 0, 0, 0})}, 0, 4, 5);
    double x = 0.5;
    CFuzzyDiscreteSet* R = FLTranInfCrisp(*rb, &x);
    EXPECT_FALSE(R->isTemp());
    EXPECT_EQ(degreesOf(*R), (std::vector<double>{0, 1, 0, 0, 0}));
    delete R;
}

TEST(RulePreselection, SimilarityAndRanking)
{
    double a[] = {1, 0.5, 0};
    double b[] = {0.5, 0.5, 0.5};
    CFuzzyDiscreteSet A(3, a, 0, 1);
    CFuzzyDiscreteSet B(3, b, 0, 1);
    CMinTNorm tnorm;
    CNegation negation;
    // sigma(min) = 1, sigma(B - A) = 0.5, sigma(A - B) = 0.5.
    EXPECT_DOUBLE_EQ(SimilarityMeasure(A, B, tnorm, negation), 0.5);
    CFuzzyDiscreteSet E1(3, nullptr, 0, 1);
    CFuzzyDiscreteSet E2(3, nullptr, 0, 1);
    EXPECT_TRUE(std::isnan(SimilarityMeasure(E1, E2, tnorm, negation)));

    LiteralRule r0;
    r0.antecedents = {{0, 0.5, 1}};
    r0.consequent = {1, 0};
    LiteralRule r1;
    r1.antecedents = {{1, 0.5, 0}};
    r1.consequent = {1, 0};
    LiteralRule r2 = r1;
    r2.enabled = false;
    auto rb = literalBase({r0, r1, r2}, 0, 1, 2);
    CFuzzyDiscreteSet* inputs[] = {&A};
    int order[] = {-1, -1, -1};
    EXPECT_EQ(PreselectRules(inputs, *rb, 2, order), 0);
    EXPECT_EQ(order[1], 1); // identical to the input
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[2], -1); // disabled: never ranked
}

} // namespace
