/*
 * Tests of the alpha-cut fuzzy set, which stores a stack of cuts with their levels, and of the
 * function-defined set. Helpers build one-interval cuts and a two-level set with cuts at levels
 * 0.5 and 1 on the universe [0, 3]. The tests check degrees derived from the stack, cut lookup by
 * level and by index, consistency and convexity, deep copying, cut-by-cut interval arithmetic and
 * the distance between sets, and the assertions raised on mismatched inputs.
 */
#include "fuzzy/sets/acut_set.h"
#include "fuzzy/sets/func_def_set.h"
#include "fuzzy_death.h"

namespace {

CAlphaCut iv(double low, double high) { return CAlphaCut(low, high); }

// Requires a single interval, then checks its bounds; intervalBounds picks the interval counting
// from 1.
void expectCut(const CAlphaCut& c, double low, double high)
{
    ASSERT_EQ(c.m_intervalsN, 1);
    EXPECT_DOUBLE_EQ(c.intervalBounds(1, 1)->low, low);
    EXPECT_DOUBLE_EQ(c.intervalBounds(1, 1)->high, high);
}

CFuzzyACutSet twoLevels(CAlphaCut low, CAlphaCut high)
{
    double alphas[] = {0.5, 1};
    CAlphaCut cuts[] = {low, high};
    return CFuzzyACutSet(2, alphas, cuts, 0, 3);
}

double degreeAt(const CFuzzySet& s, double x) { return s.getMembDeg(&x); }

TEST(ACutSet, DegreesAndCutsByLevel)
{
    // The alpha-1 cut [0.5, 1] lies inside the alpha-0.5 cut [0, 2].
    CFuzzyACutSet s = twoLevels(iv(0, 2), iv(0.5, 1));
    EXPECT_STREQ(s.getName(), "alfacut");
    // 0.75 lies in the alpha-1 cut, so its degree is 1. 1.5 lies only in [0, 2], so its degree is
    // 0.5. 3 lies in neither cut, so its degree is 0.
    EXPECT_EQ(degreeAt(s, 0.75), 1);
    EXPECT_EQ(degreeAt(s, 1.5), 0.5);
    EXPECT_EQ(degreeAt(s, 3), 0);
    // Below the lowest stored level 0.5 the cut is empty. At 0.75 the lookup gives the 0.5 cut [0,
    // 2], the highest level not above it.
    EXPECT_EQ(s.getACutP(0.25, 0).isEmpty(), 1);
    expectCut(s.getACutP(0.75, 0), 0, 2);
    expectCut(s.getACutP(1, 0), 0.5, 1);
    expectCut(s.getACut(0.5), 0, 2);
    expectCut(s.getACutI(2), 0.5, 1);
    EXPECT_EQ(s.isConsistent(), 1);
    EXPECT_EQ(s.isConvex(), 1);
}

TEST(ACutSet, InconsistentAndNonConvexStacks)
{
    // Here the higher level's cut [0, 2] is wider than the lower level's cut [0.5, 1], so the
    // stack is inconsistent.
    CFuzzyACutSet wider = twoLevels(iv(0.5, 1), iv(0, 2));
    EXPECT_EQ(wider.isConsistent(), 0);
    CAlphaCut twoBoxes(2, 1);
    *twoBoxes.intervalBounds(1, 1) = TInterval{0, 1};
    *twoBoxes.intervalBounds(2, 1) = TInterval{2, 3};
    // A cut made of two disjoint intervals makes the set non-convex.
    CFuzzyACutSet split = twoLevels(twoBoxes, iv(0.5, 1));
    EXPECT_EQ(split.isConvex(), 0);
}

TEST(ACutSet, DefaultLevelsAndEmptyCuts)
{
    // With null levels and cuts, n levels are made at (i + 1) / n, here 0.25, 0.5, 0.75 and 1,
    // with empty cuts, so every degree is 0.
    CFuzzyACutSet s(4, nullptr, nullptr, 0, 1);
    ASSERT_EQ(s.m_aCutsN, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(s.m_alphas[i], (i + 1) / 4.0);
        EXPECT_EQ(s.m_aCuts[i].isEmpty(), 1);
    }
    EXPECT_EQ(degreeAt(s, 0.5), 0);
}

TEST(ACutSet, CopiesAreDeep)
{
    CFuzzyACutSet s = twoLevels(iv(0, 2), iv(0.5, 1));
    CFuzzyACutSet copy(s);
    // Changes to the original's cuts, levels and universe do not reach the copy.
    s.m_aCuts[0].intervalBounds(1, 1)->high = 9;
    s.m_alphas[0] = 0.1;
    s.m_universe->m_bounds[0].high = 9;
    expectCut(copy.getACutI(1), 0, 2);
    EXPECT_EQ(copy.m_alphas[0], 0.5);
    EXPECT_EQ(copy.getHighUniv(), 3);
}

TEST(ACutSet, CutwiseArithmeticAndDistance)
{
    CFuzzyACutSet a = twoLevels(iv(0, 2), iv(0.5, 1));
    CFuzzyACutSet b = twoLevels(iv(0, 3), iv(0.5, 1.5));
    // The result 1 matches the widest bound gap, 2 against 3 at level 0.5; the level-1 gap is 0.5.
    EXPECT_EQ(haussdorffMetric(a, b), 1);
    CFuzzyACutSet sum = a + b;
    // Cuts add as intervals: [0, 2] + [0, 3] = [0, 5], and [0.5, 1] + [0.5, 1.5] = [1, 2.5].
    expectCut(sum.getACutI(1), 0, 5);
    expectCut(sum.getACutI(2), 1, 2.5);
    EXPECT_EQ(sum.m_alphas[0], 0.5);
    EXPECT_EQ(sum.getLowUniv(), 0);
    EXPECT_EQ(sum.getHighUniv(), 1);
    CFuzzyACutSet diff = a - b;
    // [0, 2] - [0, 3] = [0 - 3, 2 - 0] = [-3, 2].
    expectCut(diff.getACutI(1), -3, 2);
    CFuzzyACutSet prod = a * b;
    // [0.5, 1] * [0.5, 1.5] = [0.25, 1.5].
    expectCut(prod.getACutI(2), 0.25, 1.5);
    CFuzzyACutSet c = twoLevels(iv(1, 2), iv(2, 4));
    // [0, 2] / [1, 2] = [0, 2], and [0.5, 1] / [2, 4] = [0.125, 0.5].
    CFuzzyACutSet quot = a / c;
    expectCut(quot.getACutI(1), 0, 2);
    expectCut(quot.getACutI(2), 0.125, 0.5);
}

double half(double*) { return 0.5; }

TEST(FuncDefSet, DegreeFromItsFunction)
{
    CFuzzyFuncDefSet f(half, CUniverse(0, 1, 1));
    EXPECT_STREQ(f.getName(), "funcdef");
    EXPECT_EQ(degreeAt(f, 0.3), 0.5);
    expectCut(f.getACut(0.9), 0, 1);
}

TEST(ACutSetDeathTest, Assertions)
{
    CFuzzyACutSet a = twoLevels(iv(0, 2), iv(0.5, 1));
    CFuzzyACutSet one(1, nullptr, nullptr, 0, 1);
    // Comparing or adding sets with different level counts asserts, as does a nonzero
    // interpolation argument.
    EXPECT_FUZZY_ASSERT(haussdorffMetric(a, one), "fS1.m_aCutsN == fS2.m_aCutsN", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(a + one, "fS1.m_aCutsN == fS2.m_aCutsN", "fuzzy/fuzzyset");
    double x = 1;
    EXPECT_FUZZY_ASSERT(a.getMembDegP(&x, 1), "interpolation == 0", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(a.getACutP(0.5, 2), "interpolation == 0", "fuzzy/fuzzyset");
    // Division asserts because the divisor's cut [0, 2] contains 0.
    EXPECT_FUZZY_ASSERT(a / a, "!(aCut2.isIn(0))", "fuzzy/universe");
    TInterval bounds[] = {{0, 1}, {0, 1}};
    CFuzzyFuncDefSet flat(half, CUniverse(bounds, 2));
    // Cuts of a function-defined set are taken only on a one-dimensional universe.
    EXPECT_FUZZY_ASSERT(flat.getACut(0.5), "m_universe->m_dim == 1", "fuzzy/fuzzyset");
}

} // namespace
