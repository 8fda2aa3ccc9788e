/*
 * Exercises discrete fuzzy sets sampled on a regular grid over a universe. It also covers the
 * compressed variant, which stores only its support window, and the discretizations that other
 * kinds of set produce. Tests build sets from degree arrays, read them back by index or by
 * coordinate, and compare sums, support indices and text output with hand-computed numbers.
 * Several tests track ownership: assigning a set marked temporary absorbs and deletes it, while a
 * kept set is deep-copied, and CountedSet counts destructions to show each temporary dies once.
 * The death tests pin the assertion text raised when a precondition is broken.
 */
#include <memory>
#include <sstream>
#include <vector>

#include "fuzzy/sets/compressed_set.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/func_def_set.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy_death.h"

namespace {

// Reads the degree at every flat index from 0 to m_totalMembNum - 1 through getMembDegI, so a
// compressed set yields its whole grid, zeros outside the window included.
std::vector<double> degreesOf(const CFuzzyDiscreteSet& s)
{
    std::vector<double> d;
    for (int i = 0; i < s.m_totalMembNum; ++i)
        d.push_back(s.getMembDegI(&i));
    return d;
}

// getMembDeg takes a coordinate array, so a one-dimensional point is passed by address.
double degreeAt(const CFuzzySet& s, double x) { return s.getMembDeg(&x); }

// Counts destructions, to show who deletes a temporary and how often.
struct CountedSet : CFuzzyDiscreteSet {
    // Shared by all instances; each test that checks it resets it to 0 first.
    static int deaths;
    CountedSet(int n, const double* deg) : CFuzzyDiscreteSet(n, deg, 0, 1) { }
    ~CountedSet() override { ++deaths; }
};
int CountedSet::deaths = 0;

// Five points on [0, 1] are 0.25 apart. At 0.125, halfway between degrees 0 and 0.5, the result is
// 0.25. At 0.3, which is 0.2 of a step past 0.25, it is 0.5 + 0.2 * (1 - 0.5). Sigma count is the
// sum 2, and getSquare is the sum of squares 0.25 + 1 + 0.25 = 1.5.
TEST(DiscreteSet, InterpolatesBetweenGridPoints)
{
    const double deg[] = {0, 0.5, 1, 0.5, 0};
    CFuzzyDiscreteSet s(5, deg, 0, 1);
    EXPECT_STREQ(s.getName(), "discrete");
    EXPECT_DOUBLE_EQ(degreeAt(s, 0.125), 0.25);
    EXPECT_DOUBLE_EQ(degreeAt(s, 0.5), 1);
    EXPECT_DOUBLE_EQ(degreeAt(s, 1), 0);
    EXPECT_DOUBLE_EQ(degreeAt(s, 0), 0);
    EXPECT_DOUBLE_EQ(degreeAt(s, 0.3), 0.5 + 0.2 * 0.5);
    EXPECT_DOUBLE_EQ(s.getSigmaCount(), 2);
    EXPECT_DOUBLE_EQ(s.getSquare(), 1.5);
}

// The support runs from the first to the last nonzero index. An all-zero set reports left = count
// (5) and right = -1, an empty window with left > right. NaN is not zero, so it counts as support.
TEST(DiscreteSet, SupportIndices)
{
    const double deg[] = {0, 0, 0.3, 0.7, 0};
    CFuzzyDiscreteSet s(5, deg, 0, 1);
    EXPECT_EQ(s.getLeftSuppI(), 2);
    EXPECT_EQ(s.getRightSuppI(), 3);
    CFuzzyDiscreteSet zeros(5, nullptr, 0, 1);
    EXPECT_EQ(zeros.getLeftSuppI(), 5);
    EXPECT_EQ(zeros.getRightSuppI(), -1);
    const double withNan[] = {0, NAN, 0};
    CFuzzyDiscreteSet n(3, withNan, 0, 1);
    EXPECT_EQ(n.getLeftSuppI(), 1);
    EXPECT_EQ(n.getRightSuppI(), 1);
}

// With counts {2, 3}, the first index varies fastest: flat index = k0 + 2 * k1, so {1, 2} maps to
// 5 and degree 0.5. getNextI steps to the next point and answers false after the last one, leaving
// k back at {0, 0}.
TEST(DiscreteSet, GridWalkAndStorageOrder)
{
    int counts[] = {2, 3};
    TInterval bounds[] = {{0, 1}, {0, 2}};
    const double deg[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5};
    CFuzzyDiscreteSet s(counts, deg, CUniverse(bounds, 2));
    EXPECT_EQ(s.m_totalMembNum, 6);
    int k[2] = {0, 0};
    std::vector<std::vector<int>> visited;
    while (s.getNextI(k))
        visited.push_back({k[0], k[1]});
    EXPECT_EQ(visited, (std::vector<std::vector<int>>{{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(k[0], 0);
    EXPECT_EQ(k[1], 0);
    int last[] = {1, 2};
    EXPECT_EQ(s.getMembDegI(last), 0.5);
    // More than one dimension: the nearest grid point.
    double x[] = {0.9, 1.2};
    EXPECT_EQ(s.getMembDeg(x), 0.3);
}

// Only the degrees from m_leftSuppI to m_rightSuppI are stored, with m_membDeg[0] at index 2,
// while m_totalMembNum keeps the full count 5. The sums are 0.3 + 0.7 = 1.0 and 0.09 + 0.49 =
// 0.58. 0.625 lies halfway between grid points 0.5 (0.3) and 0.75 (0.7), giving 0.5. isFuzzySubset
// answers 0 for equal sets.
TEST(DiscreteSet, CompressionKeepsTheSupportWindow)
{
    const double deg[] = {0, 0, 0.3, 0.7, 0};
    CFuzzyDiscreteSet plain(5, deg, 0, 1);
    CCompressedFuzzyDiscreteSet c(plain);
    EXPECT_STREQ(c.getName(), "ocmpset");
    EXPECT_EQ(c.m_leftSuppI, 2);
    EXPECT_EQ(c.m_rightSuppI, 3);
    EXPECT_EQ(c.m_totalMembNum, 5);
    EXPECT_EQ(c.m_membDeg[0], 0.3);
    EXPECT_EQ(c.m_membDeg[1], 0.7);
    EXPECT_EQ(degreesOf(c), (std::vector<double>{0, 0, 0.3, 0.7, 0}));
    EXPECT_DOUBLE_EQ(c.getSigmaCount(), 1.0);
    EXPECT_DOUBLE_EQ(c.getSquare(), 0.58);
    EXPECT_DOUBLE_EQ(degreeAt(c, 0.625), 0.5);
    EXPECT_FALSE(c.isTemp());
    EXPECT_EQ(plain.isFuzzySubset(&c), 0);

    // Copies: of the window, and back to the full grid.
    CCompressedFuzzyDiscreteSet again(c);
    EXPECT_EQ(again.m_leftSuppI, 2);
    EXPECT_EQ(degreesOf(again), degreesOf(c));
    CFuzzyDiscreteSet full(c);
    EXPECT_STREQ(full.getName(), "discrete");
    EXPECT_EQ(std::vector<double>(full.m_membDeg, full.m_membDeg + 5), degreesOf(c));
    CFuzzyDiscreteSet assigned;
    assigned = c;
    EXPECT_EQ(std::vector<double>(assigned.m_membDeg, assigned.m_membDeg + 5), degreesOf(c));
}

// With no support, nothing is allocated, yet m_membNum keeps the grid size, so index reads and
// expansion still give four zeros.
TEST(DiscreteSet, CompressingAnEmptySupportStoresNothing)
{
    CFuzzyDiscreteSet zeros(4, nullptr, 0, 1);
    CCompressedFuzzyDiscreteSet c(zeros);
    EXPECT_EQ(c.m_rightSuppI, -1);
    EXPECT_EQ(c.m_membDeg, nullptr);
    EXPECT_EQ(c.m_membNum[0], 4);
    EXPECT_EQ(degreesOf(c), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(c.getSigmaCount(), 0);
    CFuzzyDiscreteSet full(c);
    EXPECT_EQ(degreesOf(full), (std::vector<double>{0, 0, 0, 0}));
}

// Membership functions over a coordinate array; plane makes each coordinate's share visible in the
// sampled value.
double identity(double* x) { return x[0]; }
double plane(double* x) { return x[0] + 10 * x[1]; }

// n points sample low + i * (high - low) / (n - 1), so 3 points on [0, 1] give 0, 0.5, 1. The
// result is not temporary and the caller deletes it.
TEST(DiscreteSet, DiscretizationSamplesTheGridUpToTheUpperBound)
{
    CFuzzyFuncDefSet id(identity, CUniverse(0, 1, 1));
    int three = 3;
    std::unique_ptr<CFuzzyDiscreteSet> s(id.getDiscretization(&three));
    EXPECT_FALSE(s->isTemp());
    EXPECT_EQ(degreesOf(*s), (std::vector<double>{0, 0.5, 1}));

    int n301 = 301;
    s.reset(id.getDiscretization(&n301));
    EXPECT_EQ(s->m_membDeg[300], 1.0);

    // 0.3 + 300 * 0.6 / 300 rounds above 0.9; the sample is pinned to 0.9.
    CFuzzyFuncDefSet shifted(identity, CUniverse(0.3, 0.9, 1));
    s.reset(shifted.getDiscretization(&n301));
    EXPECT_EQ(s->m_membDeg[300], 0.9);
    // The peak 0.6 falls on sample 150 of 301, and the last sample lands exactly on the right foot
    // 0.9, giving degree 0.
    CFuzzyTriangSet t(0.3, 0.6, 0.9, 0.3, 0.9);
    s.reset(t.getDiscretization(&n301));
    EXPECT_DOUBLE_EQ(s->m_membDeg[150], 1);
    EXPECT_EQ(s->m_membDeg[300], 0);

    // Storage runs with x0 fastest: (0,0) (1,0) (0,1) (1,1) (0,2) (1,2) give 0, 1, 10, 11, 20, 21.
    int counts[] = {2, 3};
    TInterval bounds[] = {{0, 1}, {0, 2}};
    CFuzzyFuncDefSet p(plane, CUniverse(bounds, 2));
    s.reset(p.getDiscretization(counts));
    EXPECT_EQ(std::vector<double>(s->m_membDeg, s->m_membDeg + 6),
              (std::vector<double>{0, 1, 10, 11, 20, 21}));
}

// Against base {0.2, 0.5}: equal gives 0, an argument at least as high everywhere gives 1, one at
// most as high gives -1, and mixed order gives -100. A different universe or grid size also gives
// -100.
TEST(DiscreteSet, FuzzySubsetComparison)
{
    auto set = [](double a, double b) {
        const double d[] = {a, b};
        return CFuzzyDiscreteSet(2, d, 0, 1);
    };
    CFuzzyDiscreteSet base = set(0.2, 0.5);
    struct Case {
        double a, b;
        int expected;
    } cases[] = {{0.2, 0.5, 0}, {0.3, 0.5, 1}, {0.1, 0.5, -1}, {0.1, 0.6, -100}};
    for (const Case& c : cases) {
        CFuzzyDiscreteSet other = set(c.a, c.b);
        EXPECT_EQ(base.isFuzzySubset(&other), c.expected) << c.a << " " << c.b;
    }
    EXPECT_EQ(base.isFuzzySubset(&base), 0);
    const double d2[] = {0.2, 0.5};
    CFuzzyDiscreteSet otherUniverse(2, d2, 0, 2);
    EXPECT_EQ(base.isFuzzySubset(&otherUniverse), -100);
    const double d3[] = {0.2, 0.5, 0.5};
    CFuzzyDiscreteSet otherGrid(3, d3, 0, 1);
    EXPECT_EQ(base.isFuzzySubset(&otherGrid), -100);
}

// The target takes the temporary's degree array, grid size and universe, deletes it exactly once,
// and is not itself marked temporary.
TEST(DiscreteSet, AssigningATemporaryTakesItOverAndDeletesItOnce)
{
    CountedSet::deaths = 0;
    const double deg[] = {0.1, 0.9};
    CountedSet* temp = new CountedSet(2, deg);
    temp->setTemp();
    double* degrees = temp->m_membDeg;
    CFuzzyDiscreteSet target(3, nullptr, 0, 5);
    target = *temp;
    EXPECT_EQ(CountedSet::deaths, 1);
    EXPECT_EQ(target.m_membDeg, degrees); // taken over, not copied
    EXPECT_EQ(target.m_totalMembNum, 2);
    EXPECT_EQ(target.getHighUniv(), 1);
    EXPECT_FALSE(target.isTemp());

    // The receiver's own mark is unchanged.
    CFuzzyDiscreteSet* marked = new CFuzzyDiscreteSet(2, nullptr, 0, 1);
    marked->setTemp();
    // Assigning onto a set that is itself temporary still consumes the source, but it keeps the
    // receiver's own mark.
    CountedSet* temp2 = new CountedSet(2, deg);
    temp2->setTemp();
    *marked = *temp2;
    EXPECT_EQ(CountedSet::deaths, 2);
    EXPECT_TRUE(marked->isTemp());
    delete marked;
}

// A kept source is deep-copied, degrees and universe both, so later writes to it do not reach the
// target. Assigning to itself leaves the values intact.
TEST(DiscreteSet, AssigningAKeptSetCopiesIt)
{
    CountedSet::deaths = 0;
    const double deg[] = {0.1, 0.9};
    CountedSet kept(2, deg);
    CFuzzyDiscreteSet target;
    target = kept;
    EXPECT_EQ(CountedSet::deaths, 0);
    EXPECT_NE(target.m_membDeg, kept.m_membDeg);
    kept.m_membDeg[0] = 0.5;
    kept.m_universe->m_bounds[0].high = 3;
    EXPECT_EQ(target.m_membDeg[0], 0.1);
    EXPECT_EQ(target.getHighUniv(), 1);
    target = target;
    EXPECT_EQ(target.m_membDeg[0], 0.1);
}

// The copy constructor neither takes over nor deletes a temporary source. setTemp answers true and
// clrTemp false, and after the pair the copy is not temporary.
TEST(DiscreteSet, CopiesAreNeverTemporary)
{
    CountedSet::deaths = 0;
    const double deg[] = {0.1, 0.9};
    CountedSet* temp = new CountedSet(2, deg);
    temp->setTemp();
    CFuzzyDiscreteSet copy(*temp);
    EXPECT_FALSE(copy.isTemp());
    EXPECT_EQ(degreesOf(copy), degreesOf(*temp));
    EXPECT_EQ(CountedSet::deaths, 0);
    delete temp;
    EXPECT_EQ(CountedSet::deaths, 1);
    EXPECT_EQ(copy.setTemp(), true);
    EXPECT_EQ(copy.clrTemp(), false);
    EXPECT_FALSE(copy.isTemp());
}

// dealloc releases the storage and nulls each pointer, which is what keeps the later destructors
// from releasing again.
TEST(DiscreteSet, DeallocForgetsWhatItDeletes)
{
    CFuzzyDiscreteSet s(3, nullptr, 0, 1);
    s.dealloc();
    EXPECT_EQ(s.m_universe, nullptr);
    EXPECT_EQ(s.m_membNum, nullptr);
    EXPECT_EQ(s.m_membDeg, nullptr);
    CFuzzyTriangSet t(0, 1);
    t.dealloc();
    EXPECT_EQ(t.m_universe, nullptr);
    // Both destructors run afterwards without a second release.
}

// setDegrees copies the given array; nullptr drops the storage, after which the sigma count is 0.
TEST(DiscreteSet, SetDegreesReplacesOrDrops)
{
    CFuzzyDiscreteSet s(2, nullptr, 0, 1);
    EXPECT_EQ(degreesOf(s), (std::vector<double>{0, 0}));
    const double deg[] = {0.25, 0.75};
    s.setDegrees(deg);
    EXPECT_EQ(degreesOf(s), (std::vector<double>{0.25, 0.75}));
    s.setDegrees(nullptr);
    EXPECT_EQ(s.m_membDeg, nullptr);
    EXPECT_EQ(s.getSigmaCount(), 0);
    CAlphaCut cut = s.getACut(0.7);
    EXPECT_EQ(cut.intervalBounds(1, 1)->low, 0);
    EXPECT_EQ(cut.intervalBounds(1, 1)->high, 1);
}

// The universe bounds come first, then degrees with three decimals, ten per line. The stream's own
// formatting is unchanged afterwards, as 0.1234567 prints with six significant digits. A
// compressed set prints its full grid.
TEST(DiscreteSet, TextForm)
{
    const double deg[] = {0, 0.5, 1};
    CFuzzyDiscreteSet s(3, deg, 0, 2);
    std::ostringstream out;
    out << s << 0.1234567;
    EXPECT_EQ(out.str(), "low = 0  high = 2\n0.000 0.500 1.000 \n0.123457");

    std::vector<double> eleven(11, 0.25);
    CFuzzyDiscreteSet longer(11, eleven.data(), 0, 1);
    CCompressedFuzzyDiscreteSet c(longer);
    std::ostringstream out2;
    out2 << c;
    EXPECT_EQ(out2.str(),
              "low = 0  high = 1\n"
              "0.250 0.250 0.250 0.250 0.250 0.250 0.250 0.250 0.250 0.250 \n"
              "0.250 \n");
}

// Index 5 and index -1 both fail the same bound check. A universe with equal bounds, a one-point
// discretization, and one-dimensional queries or compression on a two-dimensional set are all
// refused.
TEST(DiscreteSetDeathTest, Preconditions)
{
    const double deg[] = {0, 0.5, 1, 0.5, 0};
    CFuzzyDiscreteSet s(5, deg, 0, 1);
    EXPECT_FUZZY_ASSERT(
        degreeAt(s, 1.2),
        "m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high",
        "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(degreeAt(s, NAN), "*member <= m_universe->m_bounds->high",
                        "fuzzy/fuzzyset");
    int five = 5, minus = -1;
    EXPECT_FUZZY_ASSERT(s.getMembDegI(&five), "index[i] < m_membNum[i]", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(s.getMembDegI(&minus), "index[i] < m_membNum[i]", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(CFuzzyDiscreteSet(3, nullptr, 1, 1), "univLow < univHigh",
                        "fuzzy/fuzzyset");
    int one = 1;
    EXPECT_FUZZY_ASSERT(delete s.getDiscretization(&one), "membNum[i] > 1", "fuzzy/fuzzyset");

    int counts[] = {2, 2};
    CFuzzyDiscreteSet flat(counts, nullptr, CUniverse(0, 1, 2));
    EXPECT_FUZZY_ASSERT(flat.getLeftSuppI(), "m_universe->m_dim == 1", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(flat.getLowUniv(), "m_universe->m_dim == 1", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(CCompressedFuzzyDiscreteSet{flat}, "f.m_universe->m_dim == 1",
                        "fuzzy/fuzzyset");
}

// setTemp, assignment through a base reference, copy and setDegrees are each refused on a
// compressed set.
TEST(DiscreteSetDeathTest, CompressedSetIsReadOnly)
{
    const double deg[] = {0, 0.5, 0};
    CFuzzyDiscreteSet plain(3, deg, 0, 1);
    CCompressedFuzzyDiscreteSet c(plain);
    EXPECT_FUZZY_ASSERT(c.setTemp(), "a compressed set is never temporary", "fuzzy/fuzzyset");
    CFuzzyDiscreteSet& asPlain = c;
    EXPECT_FUZZY_ASSERT(asPlain = plain, "a compressed set is read-only", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(c.copy(plain), "a compressed set is read-only", "fuzzy/fuzzyset");
    EXPECT_FUZZY_ASSERT(c.setDegrees(deg), "a compressed set is read-only", "fuzzy/fuzzyset");
}

} // namespace
