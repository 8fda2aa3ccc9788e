/*
 * Tests the parametric fuzzy sets: triangular, trapezoid, quadratic and Gaussian. Membership is
 * checked at chosen points, and alpha-cuts are checked as single intervals. setParams must raise
 * ESyntax on bad input and keep the old parameters, and admissible must accept only what the
 * constructors accept. Other tests cover parameter remapping when a universe bound moves, stacks
 * of alpha-cuts and copying. Death tests check the assertions on parameter order, on support
 * within the universe and on membership queries outside it.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/sets/acut_set.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy_death.h"

namespace {

const double kTol = 1e-12;

// getMembDeg takes the point by pointer, so the argument is copied to a local first.
double degreeAt(const CFuzzySet& s, double x) { return s.getMembDeg(&x); }

void expectCut(const CAlphaCut& c, double low, double high)
{
    // Every cut tested here is one interval; intervalBounds and getACutI are indexed from 1 as
    // used here.
    ASSERT_EQ(c.m_intervalsN, 1);
    EXPECT_NEAR(c.intervalBounds(1, 1)->low, low, kTol);
    EXPECT_NEAR(c.intervalBounds(1, 1)->high, high, kTol);
}

std::vector<double> paramsOf(const CFuzzyParamSet& s)
{
    std::vector<double> p(static_cast<size_t>(s.paramCnt()));
    s.getParams(p.data());
    return p;
}

struct Point {
    double x, degree;
};

void expectDegrees(const CFuzzySet& s, const std::vector<Point>& points)
{
    for (const Point& p : points)
        EXPECT_NEAR(degreeAt(s, p.x), p.degree, kTol) << "x = " << p.x;
}

TEST(QuadraticSet, DegreesAtTheBreakPoints)
{
    // Parameters in order: support, equilibrium, kernel, kernel, equilibrium, support. Each flank
    // is two quadratic pieces, e.g. at 0.05 the degree is 2·(0.05/0.2)² = 0.125 and at 0.15 it is
    // 1 - 2·(0.05/0.2)² = 0.875.
    CFuzzyQuadraticSet q(0, 0.1, 0.2, 0.4, 0.5, 0.6, 0, 1);
    expectDegrees(q,
                  {{0, 0},
                   {0.05, 0.125},
                   {0.1, 0.5},
                   {0.15, 0.875},
                   {0.2, 1},
                   {0.3, 1},
                   {0.4, 1},
                   {0.45, 0.875},
                   {0.5, 0.5},
                   {0.55, 0.125},
                   {0.6, 0},
                   {0.8, 0},
                   {1, 0}});
}

TEST(QuadraticSet, CutsAtLevels)
{
    CFuzzyQuadraticSet q(0, 0.1, 0.2, 0.4, 0.5, 0.6, 0, 1);
    // Cuts invert the flank formulas: level 0.125 maps back to 0.05 and 0.55. Level 0 gives the
    // whole support.
    expectCut(q.getACut(0.125), 0.05, 0.55);
    expectCut(q.getACut(0.5), 0.1, 0.5);
    expectCut(q.getACut(0.875), 0.15, 0.45);
    expectCut(q.getACut(1), 0.2, 0.4);
    expectCut(q.getACut(0), 0, 0.6);
}

TEST(QuadraticSet, CoincidingParametersJump)
{
    // When a support coincides with its equilibrium point, the degree at that point is 0.5, with 0
    // just outside it.
    CFuzzyQuadraticSet right(0, 0.1, 0.2, 0.4, 0.6, 0.6, 0, 1);
    EXPECT_NEAR(degreeAt(right, 0.6), 0.5, kTol);
    CFuzzyQuadraticSet left(0.2, 0.2, 0.3, 0.4, 0.5, 0.6, 0, 1);
    EXPECT_NEAR(degreeAt(left, 0.2), 0.5, kTol);
    EXPECT_EQ(degreeAt(left, 0.19), 0);
    // When an equilibrium point coincides with the kernel, that point has degree 1.
    CFuzzyQuadraticSet kernel(0, 0.1, 0.1, 0.4, 0.5, 0.6, 0, 1);
    EXPECT_EQ(degreeAt(kernel, 0.1), 1);
}

TEST(TriangSet, DegreesAndCut)
{
    CFuzzyTriangSet t(0, 0.5, 1, 0, 1);
    expectDegrees(t, {{0, 0}, {0.25, 0.5}, {0.5, 1}, {0.75, 0.5}, {1, 0}});
    expectCut(t.getACut(0.5), 0.25, 0.75);
    // At level 1 the cut degenerates to the single point 0.5.
    expectCut(t.getACut(1), 0.5, 0.5);
    CFuzzyTriangSet rightVertical(0, 1, 1, 0, 1);
    EXPECT_EQ(degreeAt(rightVertical, 1), 1);
    CFuzzyTriangSet leftVertical(0.2, 0.2, 0.6, 0, 1);
    expectDegrees(leftVertical, {{0.1, 0}, {0.2, 1}, {0.4, 0.5}});
}

TEST(TrapezoidSet, DegreesAndCut)
{
    CFuzzyTrapezoidSet t(0, 0.25, 0.75, 1, 0, 1);
    expectDegrees(t, {{0, 0}, {0.125, 0.5}, {0.25, 1}, {0.5, 1}, {0.75, 1}, {0.875, 0.5}, {1, 0}});
    expectCut(t.getACut(0.5), 0.125, 0.875);
    expectCut(t.getACut(1), 0.25, 0.75);
}

TEST(TrapezoidSet, VerticalSideBelongsToTheKernel)
{
    // Zero-width flanks: the points 0.2 and 0.5 themselves take degree 1.
    CFuzzyTrapezoidSet t(0.2, 0.2, 0.5, 0.5, 0, 1);
    expectDegrees(t, {{0.1, 0}, {0.2, 1}, {0.35, 1}, {0.5, 1}, {0.6, 0}});
}

TEST(GaussianSet, DegreesAndCut)
{
    // The degree is 1 on the kernel [0.25, 0.75]; outside it the expected values fit exp(-d²/p0),
    // where d is the distance to the kernel and p0 the first parameter: 0.25²/0.5 = 0.125.
    CFuzzyGaussianSet g(0.5, 0.25, 0.75, 0.5, 0, 1);
    expectDegrees(g,
                  {{0, std::exp(-0.125)}, {0.25, 1}, {0.5, 1}, {0.75, 1}, {1, std::exp(-0.125)}});
    // Each of these levels, including 0.1, gives the kernel as the cut.
    for (double alpha : {0.1, 0.5, 1.0})
        expectCut(g.getACut(alpha), 0.25, 0.75);
}

TEST(ParamSets, NamesCountsAndParameters)
{
    CFuzzyTriangSet triang(0, 1);
    CFuzzyTrapezoidSet trapezoid(0, 1);
    CFuzzyQuadraticSet quadratic(0, 1);
    CFuzzyGaussianSet gaussian(0, 1);
    struct Case {
        CFuzzyParamSet* set;
        const char* name;
        std::vector<double> params;
    } cases[] = {
        {&triang, "triang", {0.1, 0.4, 0.9}},
        {&trapezoid, "trapezoid", {0.1, 0.2, 0.3, 0.9}},
        {&quadratic, "quadratic", {0, 0.1, 0.2, 0.4, 0.5, 0.6}},
        {&gaussian, "gaussian", {0.3, 0.4, 0.6, 0.2}},
    };
    for (Case& c : cases) {
        EXPECT_STREQ(c.set->getName(), c.name);
        EXPECT_EQ(c.set->paramCnt(), static_cast<int>(c.params.size()));
        // Sets built from bounds alone report all-zero parameters until setParams is called.
        EXPECT_EQ(paramsOf(*c.set), std::vector<double>(c.params.size(), 0.0)) << c.name;
        c.set->setParams(c.params.data());
        EXPECT_EQ(paramsOf(*c.set), c.params) << c.name;
        EXPECT_EQ(c.set->getLowUniv(), 0);
        EXPECT_EQ(c.set->getHighUniv(), 1);
    }
    EXPECT_NEAR(degreeAt(triang, 0.4), 1, kTol);
    // 0.1 lies 0.3 left of the kernel start, and p0 is 0.3, giving exp(-0.09/0.3).
    EXPECT_NEAR(degreeAt(gaussian, 0.1), std::exp(-0.09 / 0.3), kTol);
}

TEST(ParamSets, SetParamsRefusesBadParametersWithAnError)
{
    CFuzzyTriangSet triang(0, 1);
    CFuzzyTrapezoidSet trapezoid(0, 1);
    CFuzzyQuadraticSet quadratic(0, 1);
    CFuzzyGaussianSet gaussian(0, 1);
    struct Case {
        CFuzzyParamSet* set;
        std::vector<double> params;
    } cases[] = {
        {&triang, {0.5, 0.4, 0.9}},
        {&triang, {0.1, NAN, 0.9}},
        {&triang, {-INFINITY, 0.4, 0.9}},
        {&trapezoid, {0.1, 0.3, 0.2, 0.9}},
        {&quadratic, {0, 0.1, 0.2, 0.4, 0.7, 0.6}},
        {&gaussian, {0, 0.4, 0.6, 0.2}},
        {&gaussian, {0.3, 0.4, 0.6, -0.2}},
        {&gaussian, {0.3, 0.7, 0.6, 0.2}},
    };
    for (Case& c : cases) {
        std::vector<double> before = paramsOf(*c.set);
        try {
            c.set->setParams(c.params.data());
            ADD_FAILURE() << c.set->getName() << " accepted bad parameters";
        } catch (ESyntax* e) {
            EXPECT_STREQ(e->m_msg, "missing or bad parameter");
            delete e;
        }
        // A refused setParams leaves the earlier parameters as they were.
        EXPECT_EQ(paramsOf(*c.set), before) << c.set->getName();
    }
}

TEST(ParamSets, AdmissibleTellsWhatTheConstructorAccepts)
{
    // "about" a number past the context's upper bound gives parameters out of
    // order once they are clamped to the normalised context.
    auto about = [](double v) {
        return std::vector<double>{std::max(0.0, v - 0.2),  std::max(0.0, v - 0.12),
                                   std::max(0.0, v - 0.04), std::min(1.0, v + 0.04),
                                   std::min(1.0, v + 0.12), std::min(1.0, v + 0.2)};
    };
    EXPECT_TRUE(CFuzzyQuadraticSet::admissible(about(0.5).data(), 0, 1));
    // about(0.95) clamps to {0.75, 0.83, 0.91, 0.99, 1, 1}, which is still ordered. about(1.2)
    // clamps to {1, 1.08, 1.16, 1, 1, 1}, which is out of order.
    EXPECT_TRUE(CFuzzyQuadraticSet::admissible(about(0.95).data(), 0, 1));
    EXPECT_FALSE(CFuzzyQuadraticSet::admissible(about(1.2).data(), 0, 1));
    EXPECT_FALSE(CFuzzyQuadraticSet::admissible(about(1.5).data(), 0, 1));
    const double wide[] = {-0.1, 0, 0.1, 0.2, 0.3, 0.4};
    EXPECT_FALSE(CFuzzyQuadraticSet::admissible(wide, 0, 1));
    const double t[] = {0, 0.5, 1};
    EXPECT_TRUE(CFuzzyTriangSet::admissible(t, 0, 1));
    // With the lower bound at 0.1, a support starting at 0 lies outside the universe.
    EXPECT_FALSE(CFuzzyTriangSet::admissible(t, 0.1, 1));
    const double z[] = {0, 0.5, 0.5, 1.5};
    EXPECT_FALSE(CFuzzyTrapezoidSet::admissible(z, 0, 1));
}

TEST(ParamSets, MovingABoundRemapsTheParameters)
{
    CFuzzyTriangSet t(0.2, 0.5, 0.8, 0, 1);
    // Moving the upper bound to 2 rescales every parameter linearly: 0.2, 0.5, 0.8 become 0.4, 1,
    // 1.6.
    t.changeHighUniv(2);
    EXPECT_EQ(t.getHighUniv(), 2);
    EXPECT_EQ(t.getLowUniv(), 0);
    std::vector<double> p = paramsOf(t);
    EXPECT_NEAR(p[0], 0.4, kTol);
    EXPECT_NEAR(p[1], 1, kTol);
    EXPECT_NEAR(p[2], 1.6, kTol);

    CFuzzyQuadraticSet q(0, 0.1, 0.2, 0.4, 0.5, 0.6, 0, 1);
    // The lower bound at -1 maps x to -1 + 2x, so 0.1 becomes -0.8.
    q.changeLowUniv(-1);
    p = paramsOf(q);
    std::vector<double> expected = {-1, -0.8, -0.6, -0.2, 0, 0.2};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(p[i], expected[i], kTol);

    CFuzzyGaussianSet g(0.5, 0.25, 0.75, 0.5, 0, 1);
    // Scaling to [0, 3] multiplies all four Gaussian parameters by 3, including the first.
    g.changeHighUniv(3);
    p = paramsOf(g);
    expected = {1.5, 0.75, 2.25, 1.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[i], expected[i], kTol);
}

TEST(ParamSets, CutStackOfASet)
{
    CFuzzyTriangSet t(0, 0.5, 1, 0, 1);
    // With a count of 2 and no level list, the levels are 0.5 and 1; an explicit list is used as
    // given.
    std::unique_ptr<CFuzzyACutSet> a(t.getFuzzyACutSet(2, nullptr));
    ASSERT_EQ(a->m_aCutsN, 2);
    EXPECT_EQ(a->m_alphas[0], 0.5);
    EXPECT_EQ(a->m_alphas[1], 1);
    expectCut(a->getACutI(1), 0.25, 0.75);
    expectCut(a->getACutI(2), 0.5, 0.5);
    EXPECT_EQ(a->getLowUniv(), 0);
    EXPECT_EQ(a->getHighUniv(), 1);
    double levels[] = {0.25};
    a.reset(t.getFuzzyACutSet(1, levels));
    EXPECT_EQ(a->m_alphas[0], 0.25);
    expectCut(a->getACutI(1), 0.125, 0.875);
}

TEST(ParamSets, CopiesOwnTheirUniverse)
{
    CFuzzyTriangSet t(0.2, 0.5, 0.8, 0, 1);
    // The copy keeps its bounds and parameters after the source's universe is changed.
    CFuzzyTriangSet copy(t);
    t.changeHighUniv(2);
    EXPECT_EQ(copy.getHighUniv(), 1);
    EXPECT_EQ(paramsOf(copy), (std::vector<double>{0.2, 0.5, 0.8}));
}

TEST(ParamSetsDeathTest, ConstructorAndMembershipAssertions)
{
    // A support end at 1.2 lies outside the universe [0, 1].
    EXPECT_FUZZY_ASSERT(CFuzzyQuadraticSet(0, 0.1, 0.2, 0.4, 0.5, 1.2, 0, 1),
                        "univLow <= leftSupp && univHigh >= rightSupp", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(
        CFuzzyQuadraticSet(0, 0.3, 0.2, 0.4, 0.5, 0.6, 0, 1),
        "leftSupp <= leftEquilib && leftEquilib <= leftKernel && leftKernel <= rightKernel "
        "&& rightKernel <= rightEquilib && rightEquilib <= rightSupp",
        "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(CFuzzyTriangSet(0.6, 0.5, 1, 0, 1),
                        "leftSupp <= kernel && kernel <= rightSupp", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(
        CFuzzyTrapezoidSet(0, 0.5, 0.4, 1, 0, 1),
        "leftSupp <= leftKernel && leftKernel <= rightKernel && rightKernel <= rightSupp",
        "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(CFuzzyTriangSet(-0.1, 0.5, 1, 0, 1),
                        "univLow <= leftSupp && univHigh >= rightSupp", "fuzzy/fuzzyset");
    const char* member
        = "m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high";
    CFuzzyQuadraticSet q(0, 0.1, 0.2, 0.4, 0.5, 0.6, 0, 1);
    // Membership queries outside the universe assert for each shape, including a set built from
    // bounds only.
    EXPECT_FUZZY_ASSERT(degreeAt(q, 1.5), member, "fuzzy/fuzzyset");
    CFuzzyGaussianSet g(0.5, 0.25, 0.75, 0.5, 0, 1);
    EXPECT_FUZZY_ASSERT(degreeAt(g, -0.5), member, "fuzzy/fuzzyset");
    CFuzzyTrapezoidSet z(0, 1);
    EXPECT_FUZZY_ASSERT(degreeAt(z, 2), member, "fuzzy/fuzzyset");
}

} // namespace
