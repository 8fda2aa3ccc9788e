/*
 * Holds the behaviour every fuzzy set shares: ownership of a heap universe, access to the bounds
 * of a one-dimensional universe, and two conversions built on the concrete set's virtual
 * getMembDeg and getACut. getDiscretization walks the discrete set's grid in the order that set's
 * getNextI gives, and stores degrees in that same order, so the two must agree. getFuzzyACutSet
 * reads only dimension 0 of the universe for the bounds of the new set.
 */
#include "fuzzy/sets/fuzzy_set.h"

#include <cstddef>
#include <vector>

#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/sets/acut_set.h"
#include "fuzzy/sets/discrete_set.h"

namespace {
const char* const kSource = "fuzzy/fuzzyset";
}

// A deep copy, so each set's destructor deletes only its own universe; a source without a universe
// gives a copy without one.
CFuzzySet::CFuzzySet(const CFuzzySet& other)
    : m_universe(other.m_universe ? new CUniverse(*other.m_universe) : nullptr)
{
}

CFuzzySet::~CFuzzySet() { delete m_universe; }

const char* CFuzzySet::getName() const { return "noname"; }

void CFuzzySet::copy(CFuzzySet& other) { m_universe = other.m_universe; }

void CFuzzySet::dealloc()
{
    delete m_universe;
    m_universe = nullptr;
}

void CFuzzySet::clear() { m_universe = nullptr; }

void CFuzzySet::changeLowUniv(double x)
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    m_universe->m_bounds[0].low = x;
}

void CFuzzySet::changeHighUniv(double x)
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    m_universe->m_bounds[0].high = x;
}

double CFuzzySet::getLowUniv() const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    return m_universe->m_bounds[0].low;
}

double CFuzzySet::getHighUniv() const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    return m_universe->m_bounds[0].high;
}

CFuzzyDiscreteSet* CFuzzySet::getDiscretization(int* membNum) const
{
    const int dim = m_universe->m_dim;
    for (int i = 0; i < dim; ++i)
        FUZZY_ASSERT(membNum[i] > 1, kSource);

    CFuzzyDiscreteSet* set = new CFuzzyDiscreteSet(membNum, nullptr, *m_universe);
    const int total = set->m_totalMembNum;
    std::vector<double> degrees(static_cast<size_t>(total));
    std::vector<int> k(static_cast<size_t>(dim), 0);
    std::vector<double> x(static_cast<size_t>(dim));
    for (int p = 0; p < total; ++p) {
        for (int j = 0; j < dim; ++j) {
            const double low = m_universe->m_bounds[j].low;
            const double high = m_universe->m_bounds[j].high;
            const double width = high - low;
            // Example: low 0, high 10 and membNum 5 give a step of 2.5 and the points 0, 2.5, 5,
            // 7.5, 10 for k = 0 to 4.
            double xj = low + (k[j] * width) / (membNum[j] - 1);
            // The last point of each dimension falls exactly on the upper bound.
            if (xj > high && xj - high < width / (membNum[j] - 1) / 2)
                xj = high;
            x[j] = xj;
        }
        degrees[p] = getMembDeg(x.data());
        // getNextI moves k on to the next grid point, so it runs after degrees[p] is read for the
        // current one.
        set->getNextI(k.data());
    }
    set->setDegrees(degrees.data());
    return set;
}

CFuzzyACutSet* CFuzzySet::getFuzzyACutSet(int n, double* alphas) const
{
    std::vector<double> levels(static_cast<size_t>(n > 0 ? n : 0));
    std::vector<CAlphaCut> cuts(levels.size());
    for (int i = 0; i < n; ++i) {
        // Example: n = 4 with no alphas gives the levels 0.25, 0.5, 0.75 and 1; level 0 is never
        // produced, and n <= 0 gives no levels.
        levels[i] = alphas ? alphas[i] : static_cast<double>(i + 1) / n;
        cuts[i] = getACut(levels[i]);
    }
    const TInterval& b = m_universe->m_bounds[0];
    return new CFuzzyACutSet(n, levels.data(), cuts.data(), b.low, b.high);
}
