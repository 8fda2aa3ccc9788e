/*
 * Tests CUniverse, which holds low and high bounds for each dimension, and CAlphaCut, a set of
 * boxes made of intervals. The tests cover equality, deep copies, interval arithmetic, inclusion,
 * Hausdorff distance, emptiness, convexity and membership, plus the assertions that guard
 * operands. intervalBounds takes a 1-based box and dimension and returns a pointer the tests write
 * through. An interval whose low lies above its high counts as empty.
 */
#include "fuzzy/sets/alpha_cut.h"
#include "fuzzy/sets/universe.h"
#include "fuzzy_death.h"

namespace {

// A one-box, one-dimensional cut [low, high] (integer arguments would pick
// the box-count constructor).
CAlphaCut iv(double low, double high) { return CAlphaCut(low, high); }

TEST(Universe, EqualityIsBitwise)
{
    // Equality compares bits, so -0.0 and 0.0 differ although they compare equal as doubles.
    EXPECT_TRUE(CUniverse(0, 1, 1) == CUniverse(0, 1, 1));
    EXPECT_FALSE(CUniverse(-0.0, 1, 1) == CUniverse(0.0, 1, 1));
    EXPECT_FALSE(CUniverse(0, 1, 1) == CUniverse(0, 1, 2));
    EXPECT_FALSE(CUniverse(0, 1, 1) == CUniverse(0, 2, 1));
    TInterval bounds[2] = {{0, 1}, {-5, 5}};
    EXPECT_TRUE(CUniverse(bounds, 2) == CUniverse(bounds, 2));
}

TEST(Universe, ConstructorsSetEveryDimension)
{
    CUniverse u(-1, 2, 3);
    ASSERT_EQ(u.m_dim, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u.getUniverseBounds(i)->low, -1);
        EXPECT_EQ(u.getUniverseBounds(i)->high, 2);
    }
    TInterval iv{4, 3}; // reversed bounds are accepted
    CUniverse v(iv, 1);
    EXPECT_EQ(v.getUniverseBounds(0)->low, 4);
    EXPECT_EQ(v.getUniverseBounds(0)->high, 3);
    TInterval bounds[2] = {{0, 1}, {-5, 5}};
    CUniverse w(bounds, 2);
    // The bounds are copied: changing the array afterwards leaves w as it was.
    bounds[1].high = 9;
    EXPECT_EQ(w.getUniverseBounds(1)->low, -5);
    EXPECT_EQ(w.getUniverseBounds(1)->high, 5);
}

TEST(Universe, CopiesAreDeep)
{
    CUniverse a(0, 1, 2);
    CUniverse b(a);
    CUniverse c(5, 6, 1);
    c = a;
    a.getUniverseBounds(1)->high = 7;
    EXPECT_EQ(b.getUniverseBounds(1)->high, 1);
    EXPECT_EQ(c.getUniverseBounds(1)->high, 1);
    EXPECT_EQ(c.m_dim, 2);
    // Self-assignment keeps the bounds.
    c = c;
    EXPECT_TRUE(c == b);
}

void expectCut(const CAlphaCut& c, double low, double high)
{
    ASSERT_EQ(c.m_intervalsN, 1);
    ASSERT_EQ(c.m_dim, 1);
    EXPECT_DOUBLE_EQ(c.intervalBounds(1, 1)->low, low);
    EXPECT_DOUBLE_EQ(c.intervalBounds(1, 1)->high, high);
}

TEST(AlphaCut, IntervalArithmetic)
{
    // A product takes the smallest and largest of the four endpoint products: [-1, 2] * [3, 5]
    // gives -3, -5, 6 and 10, hence [-5, 10]; dividing [1, 2] by [0.5, 3] gives [1/3, 4].
    expectCut(iv(1, 2) + iv(3, 5), 4, 7);
    expectCut(iv(1, 2) - iv(3, 5), -4, -1);
    expectCut(iv(-1, 2) * iv(3, 5), -5, 10);
    expectCut(iv(-2, -1) * iv(-3, 4), -8, 6);
    expectCut(iv(1, 2) / iv(4, 8), 0.125, 0.5);
    expectCut(iv(1, 2) / iv(0.5, 3), 1.0 / 3, 4);
    expectCut(iv(1, 2) / iv(-4, -1), -2, -0.25);
}

TEST(AlphaCut, InclusionAndDistance)
{
    EXPECT_EQ(subsetOf(iv(0.2, 0.8), iv(0, 1)), 1);
    EXPECT_EQ(subsetOf(iv(0, 1), iv(0.2, 0.8)), 0);
    EXPECT_EQ(subsetOf(iv(0, 1), iv(0, 1)), 1);
    EXPECT_EQ(supersetOf(iv(0, 1), iv(0.2, 0.8)), 1);
    EXPECT_EQ(supersetOf(iv(0.2, 0.8), iv(0, 1)), 0);
    // Largest endpoint gap: |0 - 0.5| = 0.5 and |1 - 3| = 2, so the distance is 2.
    EXPECT_EQ(haussdorffMetric(iv(0, 1), iv(0.5, 3)), 2);
}

TEST(AlphaCut, EmptyConvexAndMembership)
{
    CAlphaCut empty(2, 1); // two empty boxes
    EXPECT_EQ(empty.isEmpty(), 1);
    EXPECT_EQ(empty.isConvex(), 1);
    EXPECT_EQ(iv(0, 1).isConvex(), 1);
    EXPECT_EQ(iv(0, 1).isEmpty(), 0);

    // A one-point cut holds only that exact value.
    CAlphaCut point(0.3);
    double in = 0.3, below = 0.29999, above = 0.30001;
    EXPECT_EQ(point.isIn(&in), 1);
    EXPECT_EQ(point.isIn(&below), 0);
    EXPECT_EQ(point.isIn(&above), 0);

    CAlphaCut two(2, 1); // boxes are counts here
    *two.intervalBounds(1, 1) = TInterval{0, 1};
    *two.intervalBounds(2, 1) = TInterval{2, 3};
    double x = 2.5, gap = 1.5;
    EXPECT_EQ(two.isIn(&x), 1);
    EXPECT_EQ(two.isIn(&gap), 0);
    EXPECT_EQ(two.isEmpty(), 0);
    // Two boxes with a gap between them are not convex.
    EXPECT_EQ(two.isConvex(), 0);

    CAlphaCut box(1, 2); // one box of two dimensions
    *box.intervalBounds(1, 1) = TInterval{0, 1};
    *box.intervalBounds(1, 2) = TInterval{0, 1};
    double p[2] = {0.5, 0.5}, q[2] = {0.5, 1.5};
    EXPECT_EQ(box.isIn(p), 1);
    EXPECT_EQ(box.isIn(q), 0);
    box.intervalBounds(1, 2)->low = 2; // one empty interval empties the box
    EXPECT_EQ(box.isEmpty(), 1);
    EXPECT_EQ(CAlphaCut(0, 1).isEmpty(), 1); // counts: no box at all
}

TEST(AlphaCut, CopiesAreDeep)
{
    CAlphaCut a = iv(0, 1);
    CAlphaCut b(a);
    CAlphaCut c(3);
    c = a;
    a.intervalBounds(1, 1)->high = 5;
    expectCut(b, 0, 1);
    expectCut(c, 0, 1);
    c = c;
    expectCut(c, 0, 1);
}

TEST(AlphaCutDeathTest, OperandAssertions)
{
    // Division requires one box in each cut and a divisor without 0, endpoints included; sums and
    // the metric require one box each; subsetOf requires its first cut to be a one-dimensional
    // single box.
    const char* division = "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1 && !(aCut2.isIn(0))";
    EXPECT_FUZZY_ASSERT(iv(1, 2) / iv(-1, 1), division, "fuzzy/universe");
    EXPECT_FUZZY_ASSERT(iv(1, 2) / iv(0, 3), division, "fuzzy/universe");
    EXPECT_FUZZY_ASSERT(iv(1, 2) / iv(-3, 0), division, "fuzzy/universe");
    EXPECT_FUZZY_ASSERT(iv(1, 2) + CAlphaCut(2, 1),
                        "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1", "fuzzy/universe");
    EXPECT_FUZZY_ASSERT(haussdorffMetric(CAlphaCut(2, 1), iv(1, 2)),
                        "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1", "fuzzy/universe");
    EXPECT_FUZZY_ASSERT(subsetOf(CAlphaCut(1, 2), iv(0, 1)),
                        "aCut1.m_dim == 1 && aCut1.m_intervalsN == 1", "fuzzy/universe");
}

} // namespace
