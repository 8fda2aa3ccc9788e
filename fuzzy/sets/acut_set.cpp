/*
 * Stores a fuzzy number as parallel arrays of levels and cuts on a copied universe. Both
 * constructors route through init, which frees the old arrays, installs the universe, and fills
 * default levels or empty cuts when the inputs are NULL. Membership and cut lookup walk the levels
 * upward from the lowest. They rely on the levels increasing and, for meaningful answers, on the
 * cuts being nested, which isConsistent checks. The arithmetic operators and the metric pair the
 * two sets' cuts level by level.
 */
#include "fuzzy/sets/acut_set.h"

#include <cstddef>
#include <vector>

#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/fuzzyset";

// Both sets need the same level count. Results take fS1's levels and the universe [0, 1]; init
// copies the cuts, so the vector's temporaries can go.
template <class Op> CFuzzyACutSet cutwise(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2, Op op)
{
    FUZZY_ASSERT(fS1.m_aCutsN == fS2.m_aCutsN, kSource);
    std::vector<CAlphaCut> cuts(static_cast<size_t>(fS1.m_aCutsN));
    for (int i = 0; i < fS1.m_aCutsN; ++i)
        cuts[i] = op(fS1.m_aCuts[i], fS2.m_aCuts[i]);
    return CFuzzyACutSet(fS1.m_aCutsN, fS1.m_alphas, cuts.data(), 0, 1);
}
} // namespace

CFuzzyACutSet::CFuzzyACutSet(int n, const double* alphas, const CAlphaCut* cuts, double univLow,
                             double univHigh)
    : m_aCutsN(0), m_alphas(nullptr), m_aCuts(nullptr)
{
    // The members start NULL so that init's release has nothing to free.
    init(CUniverse(univLow, univHigh, 1), n, alphas, cuts);
}

CFuzzyACutSet::CFuzzyACutSet(const CFuzzyACutSet& other)
    : CFuzzySet(), m_aCutsN(0), m_alphas(nullptr), m_aCuts(nullptr)
{
    init(*other.m_universe, other.m_aCutsN, other.m_alphas, other.m_aCuts);
}

CFuzzyACutSet::~CFuzzyACutSet() { release(); }

void CFuzzyACutSet::release()
{
    delete[] m_alphas;
    delete[] m_aCuts;
    m_alphas = nullptr;
    m_aCuts = nullptr;
    m_aCutsN = 0;
}

void CFuzzyACutSet::init(const CUniverse& universe, int n, const double* alphas,
                         const CAlphaCut* cuts)
{
    release();
    // The universe is copied before the old one is deleted, so init may be passed this set's own
    // universe.
    CUniverse* copy = new CUniverse(universe);
    delete m_universe;
    m_universe = copy;
    // A negative count gives a set with no levels.
    m_aCutsN = n > 0 ? n : 0;
    m_alphas = new double[m_aCutsN];
    m_aCuts = new CAlphaCut[m_aCutsN]; // empty cuts
    for (int i = 0; i < m_aCutsN; ++i) {
        // Default levels for n 4: 0.25, 0.5, 0.75, 1.
        m_alphas[i] = alphas ? alphas[i] : static_cast<double>(i + 1) / m_aCutsN;
        if (cuts)
            m_aCuts[i] = cuts[i];
    }
}

const char* CFuzzyACutSet::getName() const { return "alfacut"; }

double CFuzzyACutSet::getMembDegP(double* x, int interpolation) const
{
    FUZZY_ASSERT(interpolation == 0, kSource);
    int count = 0;
    // Counting stops at the first cut that misses x. With levels .25, .5, .75, 1 and x only in the
    // first two cuts, the result is .5. If x misses the lowest cut, the result is 0.
    while (count < m_aCutsN && m_aCuts[count].isIn(x))
        ++count;
    return count == 0 ? 0 : m_alphas[count - 1];
}

// i runs from 1 to m_aCutsN; getACutI(1) is m_aCuts[0].
CAlphaCut CFuzzyACutSet::getACutI(int i) const { return m_aCuts[i - 1]; }

CAlphaCut CFuzzyACutSet::getACutP(double alpha, int interpolation) const
{
    FUZZY_ASSERT(interpolation == 0, kSource);
    int found = -1;
    // Stops at the first level above alpha. With levels .25, .5, .75, 1 and alpha .6, found is 1,
    // giving the cut of level .5.
    for (int i = 0; i < m_aCutsN && !(m_alphas[i] > alpha); ++i)
        found = i;
    if (found < 0)
        return CAlphaCut(1, 1);
    return m_aCuts[found];
}

int CFuzzyACutSet::isConvex() const
{
    // A set with no levels counts as convex.
    for (int i = 0; i < m_aCutsN; ++i)
        if (m_aCuts[i].m_intervalsN != 1)
            return 0;
    return 1;
}

int CFuzzyACutSet::isConsistent() const
{
    // Each cut must lie within the one below it; subsetOf asserts that the inner cut is one box in
    // one dimension.
    for (int i = 1; i < m_aCutsN; ++i)
        if (!subsetOf(m_aCuts[i], m_aCuts[i - 1]))
            return 0;
    return 1;
}

CFuzzyACutSet operator+(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return cutwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a + b; });
}

CFuzzyACutSet operator-(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return cutwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a - b; });
}

CFuzzyACutSet operator*(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return cutwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a * b; });
}

CFuzzyACutSet operator/(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    return cutwise(fS1, fS2, [](const CAlphaCut& a, const CAlphaCut& b) { return a / b; });
}

double haussdorffMetric(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2)
{
    FUZZY_ASSERT(fS1.m_aCutsN == fS2.m_aCutsN, kSource);
    double d = 0;
    // The maximum over all levels; with no levels the distance is 0.
    for (int i = 0; i < fS1.m_aCutsN; ++i) {
        double di = haussdorffMetric(fS1.m_aCuts[i], fS2.m_aCuts[i]);
        if (di > d)
            d = di;
    }
    return d;
}
