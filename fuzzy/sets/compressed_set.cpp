/*
 * Keeps only the support window of a one-dimensional discrete set and reports 0 for every grid
 * index outside it. The constructor reads the source through its virtual support and degree
 * methods. Copying from another compressed set therefore rebuilds the same window. expandDegrees
 * rebuilds the full grid, which lets the base class deep-copy a compressed set into a plain one.
 * Every method that would change or take over the degrees fails an assertion instead.
 */
#include "fuzzy/sets/compressed_set.h"

#include <ostream>

#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/fuzzyset";
}

CCompressedFuzzyDiscreteSet::CCompressedFuzzyDiscreteSet(const CFuzzyDiscreteSet& f)
    : CFuzzyDiscreteSet(), m_leftSuppI(0), m_rightSuppI(-1)
{
    FUZZY_ASSERT(f.m_universe->m_dim == 1, kSource);
    m_universe = new CUniverse(*f.m_universe);
    m_membNum = new int[1]{f.m_membNum[0]};
    m_totalMembNum = f.m_totalMembNum;
    // For degrees 0, .2, 1, 0 the window is 1 to 2 and stores .2, 1. An all-zero f gives right -1,
    // and no array is allocated.
    m_leftSuppI = f.getLeftSuppI();
    m_rightSuppI = f.getRightSuppI();
    if (m_rightSuppI >= 0) {
        m_membDeg = new double[m_rightSuppI - m_leftSuppI + 1];
        for (int i = m_leftSuppI; i <= m_rightSuppI; ++i)
            m_membDeg[i - m_leftSuppI] = f.getMembDegI(&i);
    }
}

CCompressedFuzzyDiscreteSet::CCompressedFuzzyDiscreteSet(const CCompressedFuzzyDiscreteSet& f)
    : CCompressedFuzzyDiscreteSet(static_cast<const CFuzzyDiscreteSet&>(f))
{
}

const char* CCompressedFuzzyDiscreteSet::getName() const { return "ocmpset"; }

double CCompressedFuzzyDiscreteSet::getMembDegI(const int* index) const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    // With an empty window every index falls outside and reads 0.
    if (index[0] < m_leftSuppI || index[0] > m_rightSuppI)
        return 0;
    return m_membDeg[index[0] - m_leftSuppI];
}

int CCompressedFuzzyDiscreteSet::getLeftSuppI() const { return m_leftSuppI; }

int CCompressedFuzzyDiscreteSet::getRightSuppI() const { return m_rightSuppI; }

double CCompressedFuzzyDiscreteSet::getSigmaCount() const
{
    double sum = 0;
    // Only the window is summed, since zeros elsewhere add nothing. An empty window gives a
    // negative bound and a sum of 0.
    for (int i = 0; i <= m_rightSuppI - m_leftSuppI; ++i)
        sum += m_membDeg[i];
    return sum;
}

double CCompressedFuzzyDiscreteSet::getSquare() const
{
    double sum = 0;
    for (int i = 0; i <= m_rightSuppI - m_leftSuppI; ++i)
        sum += m_membDeg[i] * m_membDeg[i];
    return sum;
}

bool CCompressedFuzzyDiscreteSet::expandDegrees(double* out) const
{
    // Always succeeds and writes all m_totalMembNum degrees, with zeros outside the window.
    for (int i = 0; i < m_totalMembNum; ++i)
        out[i] = getMembDegI(&i);
    return true;
}

bool CCompressedFuzzyDiscreteSet::setTemp()
{
    fuzzyAssertFailed("a compressed set is never temporary", kSource);
}

CFuzzyDiscreteSet& CCompressedFuzzyDiscreteSet::operator=(CFuzzyDiscreteSet&)
{
    fuzzyAssertFailed("a compressed set is read-only", kSource);
}

void CCompressedFuzzyDiscreteSet::copy(CFuzzyDiscreteSet&)
{
    fuzzyAssertFailed("a compressed set is read-only", kSource);
}

void CCompressedFuzzyDiscreteSet::copy(CFuzzySet&)
{
    fuzzyAssertFailed("a compressed set is read-only", kSource);
}

void CCompressedFuzzyDiscreteSet::setDegrees(const double*)
{
    fuzzyAssertFailed("a compressed set is read-only", kSource);
}

std::ostream& operator<<(std::ostream& out, const CCompressedFuzzyDiscreteSet& set)
{
    // The base printer reads each degree through the virtual getMembDegI, so it prints the full
    // grid.
    return out << static_cast<const CFuzzyDiscreteSet&>(set);
}
