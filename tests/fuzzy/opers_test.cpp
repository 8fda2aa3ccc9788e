/*
 * Tests the scalar and set operators of opers.h. Each t-norm, t-conorm, implication, negation and
 * modifier is checked on a table of values, and death tests show that arguments outside [0, 1]
 * trip assertions. The set forms return new heap sets that are marked temporary; take frees each
 * one after reading its degrees. Operands marked temporary are consumed by the operator, and
 * CountedSet shows that each is destroyed exactly once, even when one object is passed as both
 * operands. Other tests cover compressed operands, cartesian product layout, multi-dimensional
 * grids and the assertions that operands must share universe and grid.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "fuzzy/operators/opers.h"
#include "fuzzy/sets/compressed_set.h"
#include "fuzzy_death.h"

namespace {

// Counts destructions, to show that temporary operands are deleted once.
struct CountedSet : CFuzzyDiscreteSet {
    // Counts destructions across all CountedSet objects; tests reset it to 0 before counting.
    static int deaths;
    explicit CountedSet(const std::vector<double>& deg)
        : CFuzzyDiscreteSet(static_cast<int>(deg.size()), deg.data(), 0, 1)
    {
    }
    // Increments on every destruction, including deletions done inside the operators.
    ~CountedSet() override { ++deaths; }
};
int CountedSet::deaths = 0;

// After setTemp the operator that receives the set deletes it, so the caller must not keep or
// delete the pointer.
CountedSet* temporary(const std::vector<double>& deg)
{
    CountedSet* s = new CountedSet(deg);
    s->setTemp();
    return s;
}

// The full grid in storage order (a compressed set through its window).
std::vector<double> degreesOf(const CFuzzyDiscreteSet& s)
{
    // Multi-dimensional sets are copied straight from m_membDeg; one-dimensional ones are read
    // point by point through getMembDegI, which takes the index by pointer.
    if (s.m_universe->m_dim != 1)
        return std::vector<double>(s.m_membDeg, s.m_membDeg + s.m_totalMembNum);
    std::vector<double> d;
    for (int i = 0; i < s.m_totalMembNum; ++i)
        d.push_back(s.getMembDegI(&i));
    return d;
}

// Takes a result, checks that it is marked temporary and returns its degrees.
std::vector<double> take(CFuzzyDiscreteSet* result)
{
    // Owning the result first means it is freed even when the expectation below fails.
    std::unique_ptr<CFuzzyDiscreteSet> owned(result);
    EXPECT_TRUE(result->isTemp());
    return degreesOf(*result);
}

void expectNear(const std::vector<double>& got, const std::vector<double>& want)
{
    // ASSERT_EQ only leaves this helper, so mismatched sizes skip the per-element checks. The
    // 1e-15 tolerance absorbs rounding in results such as 1 - 0.25.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-15) << "at " << i;
}

TEST(ScalarOpers, TwoArgumentTable)
{
    const CMinTNorm min;
    const CMaxTConorm max;
    const CProductTNorm product;
    const CLukasiewiczTNorm lukT;
    const CLukasiewiczImplication lukI;
    // Each row gives the operator, a label for failure messages, both arguments and the result.
    // The Łukasiewicz rows follow max(0, a+b-1) for the t-norm and min(1, 1-a+b) for the
    // implication; for example (0.75, 0.5) gives 0.25 and 0.75.
    struct Case {
        const C2ArgOper* op;
        const char* name;
        double a, b, expected;
    } cases[] = {
        {&min, "min", 0.25, 0.75, 0.25},
        {&min, "min", 0, 1, 0},
        {&min, "min", 1, 1, 1},
        {&max, "max", 0.25, 0.75, 0.75},
        {&max, "max", 0, 1, 1},
        {&max, "max", 0, 0, 0},
        {&product, "prod", 0.25, 0.75, 0.1875},
        {&product, "prod", 0, 1, 0},
        {&product, "prod", 1, 1, 1},
        {&lukT, "lukT", 0.25, 0.75, 0},
        {&lukT, "lukT", 0.75, 0.5, 0.25},
        {&lukT, "lukT", 1, 1, 1},
        {&lukT, "lukT", 0, 1, 0},
        {&lukI, "lukI", 0.75, 0.5, 0.75},
        {&lukI, "lukI", 0.5, 0.75, 1},
        {&lukI, "lukI", 0, 0, 1},
        {&lukI, "lukI", 1, 0, 0},
        {&lukI, "lukI", 1, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ((*c.op)(c.a, c.b), c.expected)
            << c.name << "(" << c.a << ", " << c.b << ")";
}

TEST(ScalarOpers, OneArgumentTable)
{
    const CNegation neg;
    // Modifiers raise the degree to m_exponent: square(0.5) = 0.25 and root(0.25) = 0.5.
    const CModifier square(2), root(0.5);
    EXPECT_EQ(neg(0.25), 0.75);
    EXPECT_EQ(neg(0), 1);
    EXPECT_EQ(neg(1), 0);
    EXPECT_EQ(neg(1.5), -0.5); // any number is accepted
    EXPECT_EQ(square(0.5), 0.25);
    EXPECT_EQ(square(0), 0);
    EXPECT_EQ(square(1), 1);
    EXPECT_EQ(root(0.25), 0.5);
    // A fractional power of a negative degree gives NaN rather than an assertion.
    EXPECT_TRUE(std::isnan(root(-0.25)));
    EXPECT_EQ(square.m_exponent, 2);
}

// NaN fails both range comparisons, so it trips the same assertion as 1.25 or -0.25.
TEST(ScalarOpersDeathTest, ArgumentsOutsideTheUnitInterval)
{
    const CMinTNorm min;
    const CLukasiewiczImplication lukI;
    const CProductTNorm product;
    EXPECT_FUZZY_ASSERT(min(1.25, 0.5), "(a >= 0) && (a <= 1)", "fuzzy/opers");
    EXPECT_FUZZY_ASSERT(min(0.5, -0.25), "(b >= 0) && (b <= 1)", "fuzzy/opers");
    EXPECT_FUZZY_ASSERT(lukI(NAN, 0.5), "(a >= 0) && (a <= 1)", "fuzzy/opers");
    EXPECT_FUZZY_ASSERT(product(0.5, NAN), "(b >= 0) && (b <= 1)", "fuzzy/opers");
}

TEST(SetOpers, RolesUseTheOperatorsOwnFunction)
{
    CFuzzyDiscreteSet a(3, std::vector<double>{0, 0.5, 1}.data(), 0, 1);
    CFuzzyDiscreteSet b(3, std::vector<double>{1, 0.5, 0}.data(), 0, 1);
    const CMinTNorm min;
    const CMaxTConorm max;
    // Every role on a CMinTNorm applies min, including unionn, and every role on a CMaxTConorm
    // applies max, including intersection.
    EXPECT_EQ(take(min.intersection(a, b)), (std::vector<double>{0, 0.5, 0}));
    EXPECT_EQ(take(min.unionn(a, b)), (std::vector<double>{0, 0.5, 0}));
    EXPECT_EQ(take(min(a, b)), (std::vector<double>{0, 0.5, 0}));
    EXPECT_EQ(take(max.unionn(a, b)), (std::vector<double>{1, 0.5, 1}));
    EXPECT_EQ(take(max.intersection(a, b)), (std::vector<double>{1, 0.5, 1}));
    const CLukasiewiczImplication lukI;
    // min(1, 1-a+b) per point: (0,1)→1, (0.5,0.5)→1, (1,0)→0.
    EXPECT_EQ(take(lukI.implication(a, b)), (std::vector<double>{1, 1, 0}));
    // Kept operands stay as they were.
    EXPECT_EQ(degreesOf(a), (std::vector<double>{0, 0.5, 1}));
    EXPECT_FALSE(a.isTemp());
}

TEST(SetOpers, CompressedOperandCombinesAsItsFullGrid)
{
    CFuzzyDiscreteSet plain(5, std::vector<double>{0, 0, 0.3, 0.7, 0}.data(), 0, 1);
    // The compressed copy of plain still combines point by point over all five points.
    CCompressedFuzzyDiscreteSet c(plain);
    CFuzzyDiscreteSet flat(5, std::vector<double>{0.1, 0.1, 0.1, 0.1, 0.1}.data(), 0, 1);
    EXPECT_EQ(take(CMaxTConorm().unionn(c, flat)), (std::vector<double>{0.1, 0.1, 0.3, 0.7, 0.1}));
    EXPECT_EQ(take(CMinTNorm().intersection(flat, c)), (std::vector<double>{0, 0, 0.1, 0.1, 0}));
}

TEST(SetOpers, TemporaryOperandsAreDeletedOnce)
{
    const CMinTNorm min;
    CountedSet::deaths = 0;
    CountedSet kept({0.2, 0.8});
    // The temporary first operand is deleted by the operator, so deaths becomes 1, while kept is
    // untouched.
    EXPECT_EQ(take(min.intersection(*temporary({0.5, 0.5}), kept)),
              (std::vector<double>{0.2, 0.5}));
    EXPECT_EQ(CountedSet::deaths, 1);
    EXPECT_EQ(take(min.intersection(kept, *temporary({0.5, 0.5}))),
              (std::vector<double>{0.2, 0.5}));
    EXPECT_EQ(CountedSet::deaths, 2);
    // Both operands are temporary, so both are deleted and deaths rises by two, to 4.
    EXPECT_EQ(take(min.intersection(*temporary({1, 0}), *temporary({0.5, 0.5}))),
              (std::vector<double>{0.5, 0}));
    EXPECT_EQ(CountedSet::deaths, 4);

    CountedSet* both = temporary({0.25, 0.75});
    // One temporary object passed as both operands is destroyed once, not twice.
    EXPECT_EQ(take(min.intersection(*both, *both)), (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(CountedSet::deaths, 5);
    both = temporary({0.25, 0.75});
    // With max, cell (i, j) at index i + 2j is max(a_i, a_j): 0.25, 0.75, 0.75, 0.75.
    EXPECT_EQ(take(CMaxTConorm().cartesianProduct(*both, *both)),
              (std::vector<double>{0.25, 0.75, 0.75, 0.75}));
    EXPECT_EQ(CountedSet::deaths, 6);
    EXPECT_EQ(take(CNegation()(*temporary({0.25, 1}))), (std::vector<double>{0.75, 0}));
    EXPECT_EQ(CountedSet::deaths, 7);
    // |a - b| per point: |0.25-0.2| = 0.05 and |1-0.8| = 0.2.
    expectNear(take(symmetricDifference(*temporary({0.25, 1}), kept)), {0.05, 0.2});
    EXPECT_EQ(CountedSet::deaths, 8);
    EXPECT_FALSE(kept.isTemp());
}

TEST(SetOpers, DifferenceTakesTheNegationOfTheSecondOperand)
{
    const CMinTNorm min;
    const CNegation neg;
    CFuzzyDiscreteSet a(3, std::vector<double>{0.2, 0.9, 1}.data(), 0, 1);
    CFuzzyDiscreteSet b(3, std::vector<double>{0.5, 0.25, 1}.data(), 0, 1);
    // min(a_i, 1 - b_i): min(0.2,0.5)=0.2, min(0.9,0.75)=0.75, min(1,0)=0.
    expectNear(take(min.difference(neg, a, b)), {0.2, 0.75, 0});

    CountedSet::deaths = 0;
    expectNear(take(min.difference(neg, a, *temporary({0.5, 0.25, 1}))), {0.2, 0.75, 0});
    EXPECT_EQ(CountedSet::deaths, 1);
    expectNear(take(min.difference(neg, *temporary({0.2, 0.9, 1}), b)), {0.2, 0.75, 0});
    EXPECT_EQ(CountedSet::deaths, 2);
    // One temporary as both operands: min(a, 1 - a), and deleted once.
    CountedSet* both = temporary({0.2, 0.9, 1});
    expectNear(take(min.difference(neg, *both, *both)), {0.2, 0.1, 0});
    EXPECT_EQ(CountedSet::deaths, 3);
    // The same non-temporary set as both operands gives the same result and is not deleted.
    expectNear(take(min.difference(neg, a, a)), {0.2, 0.1, 0});
}

TEST(SetOpers, PointwiseDifferences)
{
    CFuzzyDiscreteSet a(4, std::vector<double>{0.5, 0.5, 0, 1}.data(), 0, 1);
    CFuzzyDiscreteSet b(4, std::vector<double>{0.25, 0.75, 0, 0}.data(), 0, 1);
    // |a-b| per point; difference1 below matches max(0, a-b) on these values, e.g. 0.5-0.25 = 0.25
    // and 0.5-0.75 clipped to 0.
    EXPECT_EQ(take(symmetricDifference(a, b)), (std::vector<double>{0.25, 0.25, 0, 1}));
    EXPECT_EQ(take(difference1(a, b)), (std::vector<double>{0.25, 0, 0, 1}));
    EXPECT_EQ(take(difference2(a, b)), (std::vector<double>{0, 0, 0, 1}));
}

TEST(SetOpers, OneArgumentOperatorOnASet)
{
    CFuzzyDiscreteSet a(3, std::vector<double>{0, 0.25, 1}.data(), 0, 2);
    std::unique_ptr<CFuzzyDiscreteSet> n(CNegation().negation(a));
    EXPECT_TRUE(n->isTemp());
    EXPECT_EQ(degreesOf(*n), (std::vector<double>{1, 0.75, 0}));
    // The result's universe equals the operand's but is a separate object, so each set can free
    // its own.
    EXPECT_TRUE(*n->m_universe == *a.m_universe);
    EXPECT_NE(n->m_universe, a.m_universe);
    // A modifier applied to a set raises each degree: 0.25^0.5 = 0.5.
    EXPECT_EQ(take(CModifier(0.5)(a)), (std::vector<double>{0, 0.5, 1}));
}

TEST(SetOpers, CartesianProductLayout)
{
    CFuzzyDiscreteSet a(2, std::vector<double>{0.2, 0.8}.data(), 0, 1);
    CFuzzyDiscreteSet b(3, std::vector<double>{0.5, 1, 0.1}.data(), -1, 3);
    std::unique_ptr<CFuzzyDiscreteSet> p(CMinTNorm().cartesianProduct(a, b));
    EXPECT_TRUE(p->isTemp());
    ASSERT_EQ(p->m_universe->m_dim, 2);
    EXPECT_EQ(p->m_universe->m_bounds[0].low, 0);
    EXPECT_EQ(p->m_universe->m_bounds[0].high, 1);
    EXPECT_EQ(p->m_universe->m_bounds[1].low, -1);
    EXPECT_EQ(p->m_universe->m_bounds[1].high, 3);
    EXPECT_EQ(p->m_membNum[0], 2);
    // The product's universe is 2-D, with one axis per operand and each axis keeping its operand's
    // bounds and point count.
    EXPECT_EQ(p->m_membNum[1], 3);
    // Degree (i, j) at linear index i + 2j: min(a_i, b_j).
    EXPECT_EQ(std::vector<double>(p->m_membDeg, p->m_membDeg + 6),
              (std::vector<double>{0.2, 0.5, 0.2, 0.8, 0.1, 0.1}));
}

TEST(SetOpers, ResultTakesTheGridOfTheOperands)
{
    int counts[] = {2, 2};
    TInterval bounds[] = {{0, 1}, {5, 6}};
    CUniverse u(bounds, 2);
    // A 2×2 grid on a 2-D universe; intersection keeps that shape in the result.
    CFuzzyDiscreteSet a(counts, std::vector<double>{0, 0.25, 0.5, 1}.data(), u);
    CFuzzyDiscreteSet b(counts, std::vector<double>{1, 0.5, 0.25, 0}.data(), u);
    std::unique_ptr<CFuzzyDiscreteSet> r(CProductTNorm().intersection(a, b));
    EXPECT_EQ(r->m_universe->m_dim, 2);
    EXPECT_EQ(std::vector<double>(r->m_membDeg, r->m_membDeg + 4),
              (std::vector<double>{0, 0.125, 0.125, 0}));
}

TEST(SetOpersDeathTest, OperandsMustShareUniverseAndGrid)
{
    const CMinTNorm min;
    CFuzzyDiscreteSet fine(301, nullptr, 0, 1);
    CFuzzyDiscreteSet coarse(101, nullptr, 0, 1);
    // delete wraps each call so that the expression compiles and any result is freed. Here 301 and
    // 101 points fail the first check.
    EXPECT_FUZZY_ASSERT(delete min.intersection(fine, coarse),
                        "fs1.m_totalMembNum == fs2.m_totalMembNum", "fuzzy/opers");
    CFuzzyDiscreteSet wider(301, nullptr, 0, 2);
    // The point counts agree, but the universes [0, 1] and [0, 2] differ.
    EXPECT_FUZZY_ASSERT(delete min.intersection(fine, wider),
                        "*(fs1.m_universe) == *(fs2.m_universe)", "fuzzy/opers");
    int c23[] = {2, 3}, c32[] = {3, 2};
    CUniverse u(0, 1, 2);
    CFuzzyDiscreteSet s23(c23, nullptr, u), s32(c32, nullptr, u);
    // Grids of 2×3 and 3×2 have the same total of 6 points, so only the per-axis comparison
    // catches them.
    EXPECT_FUZZY_ASSERT(delete min.intersection(s23, s32),
                        "!memcmp(fs1.m_membNum, fs2.m_membNum, fs1.m_universe->m_dim*sizeof(int))",
                        "fuzzy/opers");
    EXPECT_FUZZY_ASSERT(delete difference1(fine, coarse),
                        "fs1.m_totalMembNum == fs2.m_totalMembNum", "fuzzy/opers");
    CFuzzyDiscreteSet bad(2, std::vector<double>{0.5, 1.5}.data(), 0, 1);
    CFuzzyDiscreteSet ok(2, std::vector<double>{0.5, 0.5}.data(), 0, 1);
    // A stored degree of 1.5 passes the grid checks but trips the scalar range assertion during
    // combination.
    EXPECT_FUZZY_ASSERT(delete min.intersection(bad, ok), "(a >= 0) && (a <= 1)", "fuzzy/opers");
}

} // namespace
