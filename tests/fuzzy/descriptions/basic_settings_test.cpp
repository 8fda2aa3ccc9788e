/*
 * Tests the description settings. The basic settings start with one negation and the two
 * connectives, but no user terms and no atom meanings. Fuzzy constants come back as quadratic sets
 * on a normalised context. The triangular settings build ready-made terms and hedges from the
 * context. The best-fit search picks the user term of highest degree. Copying user expressions
 * clones every set onto the target's universe. The helpers read parameters back through the
 * parametric-set interface and collect names from a null-terminated list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/operators/set_oper.h"
#include "fuzzy/sets/param_sets.h"

namespace {

std::vector<double> paramsOf(const CFuzzySet* s)
{
    // A set without the parametric interface gives an empty vector, so a later comparison fails on
    // its size instead of dereferencing null.
    const CFuzzyParamSet* p = dynamic_cast<const CFuzzyParamSet*>(s);
    std::vector<double> out(static_cast<size_t>(p ? p->paramCnt() : 0));
    if (p)
        p->getParams(out.data());
    return out;
}

std::vector<std::string> namesOf(char** names)
{
    std::vector<std::string> out;
    // The loop stops at the first null pointer, so the name array must end with one.
    for (char** n = names; *n; ++n)
        out.push_back(*n);
    return out;
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want)
{
    // The sizes are checked first so that the indexing below stays in range; an ASSERT here
    // returns only from this helper, and the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-12) << "parameter " << i;
}

} // namespace

TEST(BasicSettings, StartsWithNegationAndTheTwoConnectives)
{
    CBasicSettings s(0, 10);
    EXPECT_STREQ(s.getName(), "basic");
    EXPECT_FALSE(s.isTesk());
    EXPECT_EQ(s.m_symmetric, 0);
    EXPECT_EQ(s.m_userTerms.GetSize(), 0);
    ASSERT_EQ(s.m_modifiers.GetSize(), 1);
    EXPECT_EQ(namesOf(s.m_modifiers[0]->m_names), (std::vector<std::string>{"not", "no"}));
    // Negation takes 0.25 to 0.75; "and" gives the smaller of 0.3 and 0.6 and "or" the larger.
    EXPECT_DOUBLE_EQ((*s.m_modifiers[0]->m_element)(0.25), 0.75);
    ASSERT_EQ(s.m_operators.GetSize(), 2);
    EXPECT_EQ(namesOf(s.m_operators[0]->m_names), (std::vector<std::string>{"and"}));
    EXPECT_EQ(namesOf(s.m_operators[1]->m_names), (std::vector<std::string>{"or"}));
    EXPECT_DOUBLE_EQ((*s.m_operators[0]->m_element)(0.3, 0.6), 0.3);
    EXPECT_DOUBLE_EQ((*s.m_operators[1]->m_element)(0.3, 0.6), 0.6);
    // The basic settings have no atom meanings, so they answer null rather than a set.
    EXPECT_EQ(s.getMeaning(AT_SMALL, MOD_NONE), nullptr);
    EXPECT_EQ(s.contextLow(), 0);
    EXPECT_EQ(s.contextHigh(), 10);

    EXPECT_STREQ(CLinguisticSettings(0, 1).getName(), "linguistic");
    EXPECT_STREQ(CTriangSettings(0, 1).getName(), "triang");
    CTeskSettings tesk(0, 1);
    EXPECT_STREQ(tesk.getName(), "tesk");
    EXPECT_TRUE(tesk.isTesk());
}

TEST(BasicSettings, FuzzyConstantsOnTheNormalisedContext)
{
    struct Row {
        double low, high, x;
        std::vector<double> params;
        double univLow;
    };
    // x is normalised to the context, and the six points lie 0.2, 0.12 and 0.04 on each side of
    // it, clipped to the universe. Example: 5 on [0, 10] gives 0.5 and 0.3 ... 0.7; 9.5 gives
    // 0.95, and 1.07 and 1.15 clip to 1; 0 clips -0.2, -0.12 and -0.04 to 0.
    const std::vector<Row> table = {
        {0, 10, 5, {0.3, 0.38, 0.46, 0.54, 0.62, 0.7}, 0},
        {0, 10, 9.5, {0.75, 0.83, 0.91, 0.99, 1, 1}, 0},
        {0, 10, 0, {0, 0, 0, 0.04, 0.12, 0.2}, 0},
        {-4, 4, -4, {-1, -1, -1, -0.96, -0.88, -0.8}, -1},
    };
    for (const Row& r : table) {
        // The row on [-4, 4] goes through the linguistic settings, whose symmetric context
        // normalises to [-1, 1]: -4 becomes -1, and its three left points clip to -1.
        std::unique_ptr<CBasicSettings> s(r.low < 0 ? new CLinguisticSettings(r.low, r.high)
                                                    : new CBasicSettings(r.low, r.high));
        std::unique_ptr<CFuzzySet> set(s->getFuzzyConst(r.x));
        ASSERT_STREQ(set->getName(), "quadratic");
        expectNear(paramsOf(set.get()), r.params);
        EXPECT_EQ(set->getLowUniv(), r.univLow);
        EXPECT_EQ(set->getHighUniv(), 1);
    }
}

TEST(TriangSettings, ReadyMadeTerms)
{
    CTriangSettings s(0, 8);
    ASSERT_EQ(s.m_userTerms.GetSize(), 3);
    EXPECT_EQ(namesOf(s.m_userTerms[0]->m_names), (std::vector<std::string>{"sm", "small"}));
    // On [0, 8] the three terms meet at the halves: sm (0, 0, 4), me (2, 4, 6) and bi (4, 8, 8),
    // each on the whole context as its universe.
    expectNear(paramsOf(s.m_userTerms[0]->m_element), {0, 0, 4});
    expectNear(paramsOf(s.m_userTerms[1]->m_element), {2, 4, 6});
    expectNear(paramsOf(s.m_userTerms[2]->m_element), {4, 8, 8});
    EXPECT_EQ(s.m_userTerms[2]->m_element->getLowUniv(), 0);
    EXPECT_EQ(s.m_userTerms[2]->m_element->getHighUniv(), 8);

    ASSERT_EQ(s.m_modifiers.GetSize(), 3);
    EXPECT_EQ(namesOf(s.m_modifiers[1]->m_names), (std::vector<std::string>{"ve", "very"}));
    EXPECT_EQ(namesOf(s.m_modifiers[2]->m_names), (std::vector<std::string>{"ro", "roughly"}));
    // At these points "ve" raises 0.25 to 0.5 and "ro" lowers 0.5 to 0.25.
    EXPECT_DOUBLE_EQ((*s.m_modifiers[1]->m_element)(0.25), 0.5);
    EXPECT_DOUBLE_EQ((*s.m_modifiers[2]->m_element)(0.5), 0.25);

    // Around zero each side is cut in thirds: on [-6, 3], ze is (-2, 0, 1), -bi is (-6, -6, -4)
    // and +bi is (2, 3, 3), seven terms in all.
    CTriangSettings around(-6, 3);
    ASSERT_EQ(around.m_userTerms.GetSize(), 7);
    const std::vector<std::string> first = {"-bi", "-me", "-sm", "ze", "+sm", "+me", "+bi"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(around.m_userTerms[i]->firstName(), first[static_cast<size_t>(i)]);
    EXPECT_EQ(namesOf(around.m_userTerms[3]->m_names), (std::vector<std::string>{"ze", "zero"}));
    expectNear(paramsOf(around.m_userTerms[3]->m_element), {-2, 0, 1});
    expectNear(paramsOf(around.m_userTerms[0]->m_element), {-6, -6, -4});
    expectNear(paramsOf(around.m_userTerms[6]->m_element), {2, 3, 3});

    // The context [1, 5] gets no ready-made terms.
    EXPECT_EQ(CTriangSettings(1, 5).m_userTerms.GetSize(), 0);
}

TEST(BasicSettings, BestFittingUserTerm)
{
    CBasicSettings none(0, 10);
    CLingTerm t(1, 2, 0, 0);
    // With no user terms the search returns 0 and leaves the term untouched, so m_atom keeps its
    // 1.
    EXPECT_EQ(none.findBestFitTerm(3, &t), 0);
    EXPECT_EQ(t.m_atom, 1);

    // Two terms with the same degree 0.7 at x = 3: the first wins.
    CBasicSettings s(0, 10);
    s.m_userTerms.Add(new CNamedElement<CFuzzySet>(
        new CFuzzyTriangSet(0, 1, 7.666666666666667, 0, 10), "a", nullptr));
    s.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(-7, 10, 10, -7, 10), "b", nullptr));
    s.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(5, 8, 10, 0, 10), "c", nullptr));
    double x = 3;
    // At 3, "a" gives (7.667 - 3) / (7.667 - 1) = 0.7 and "b" gives (3 + 7) / 17 = 0.588; "c"
    // starts at 5, so it gives 0.
    EXPECT_NEAR(s.m_userTerms[0]->m_element->getMembDeg(&x), 0.7, 1e-12);
    EXPECT_NEAR(s.m_userTerms[1]->m_element->getMembDeg(&x), 0.588, 1e-3);
    EXPECT_EQ(s.findBestFitTerm(3, &t), 1);
    EXPECT_EQ(t.m_atom, ATOM_USER_TERM);
    EXPECT_EQ(t.m_userTerm, 0);
    // At 9, "a" has ended, "b" gives 16 / 17 and "c" gives 0.5, so index 1 wins.
    EXPECT_EQ(s.findBestFitTerm(9, &t), 1);
    EXPECT_EQ(t.m_userTerm, 1);
    // All degrees 0: the first term.
    EXPECT_EQ(s.findBestFitTerm(-20, &t), 1);
    EXPECT_EQ(t.m_userTerm, 0);
}

TEST(BasicSettings, BestFitTieGoesToTheFirst)
{
    CBasicSettings s(0, 10);
    s.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 5, 10, 0, 10), "left", nullptr));
    s.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 5, 10, 0, 10), "right", nullptr));
    CLingTerm t;
    // Both give 3.5 / 5 = 0.7; a later term replaces an earlier one only when strictly higher.
    EXPECT_EQ(s.findBestFitTerm(3.5, &t), 1); // both 0.7
    EXPECT_EQ(t.m_userTerm, 0);
}

TEST(BasicSettings, CopyUserExpressionsKeepsNamesShapesAndParameters)
{
    CTriangSettings src(0, 8);
    src.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyQuadraticSet(1, 2, 3, 4, 5, 6, 0, 8), "q", nullptr));
    src.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyGaussianSet(1, 2, 3, 1, 0, 8), "g", "gauss"));
    src.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTrapezoidSet(1, 2, 3, 4, 0, 8), "t", nullptr));
    CLinguisticSettings dst(0, 16);
    // The three ready-made terms of the source come first, then the three added ones, in order.
    EXPECT_EQ(dst.copyUserExpressions(&src), 0);
    ASSERT_EQ(dst.m_userTerms.GetSize(), 6);
    const std::vector<std::string> shapes
        = {"triang", "triang", "triang", "quadratic", "gaussian", "trapezoid"};
    for (int i = 0; i < 6; ++i) {
        const CFuzzySet* copy = dst.m_userTerms[i]->m_element;
        EXPECT_STREQ(copy->getName(), shapes[static_cast<size_t>(i)].c_str());
        EXPECT_NE(copy, src.m_userTerms[i]->m_element);
        // The parameters are copied as they are, not rescaled from 8 to 16; only the universe
        // becomes the target's [0, 16].
        EXPECT_EQ(paramsOf(copy), paramsOf(src.m_userTerms[i]->m_element));
        EXPECT_EQ(copy->getLowUniv(), 0);
        EXPECT_EQ(copy->getHighUniv(), 16);
        EXPECT_EQ(namesOf(dst.m_userTerms[i]->m_names), namesOf(src.m_userTerms[i]->m_names));
    }
}
