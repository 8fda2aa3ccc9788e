#pragma once

#include <iosfwd>

#include "fuzzy/sets/fuzzy_set.h"
#include "fuzzy/sets/temp_base.h"

// A grid of membership degrees over the universe. The grid point with index
// vector (k_0, ..., k_d-1) lies at low_j + k_j * (high_j - low_j) /
// (m_membNum[j] - 1); its degree is stored at k_0 + m_membNum[0] * (k_1 +
// m_membNum[1] * (...)): dimension 0 varies fastest.
//
// Temporary results: a set handed over as a result is marked (setTemp);
// every consumer deletes a marked set after reading it, and a receiver that
// keeps one clears the mark.
class CFuzzyDiscreteSet : public CFuzzySet, public CTempBase {
public:
    // n points on a new universe [univLow, univHigh]; degrees copied from deg,
    // or all 0 when deg is NULL.
    CFuzzyDiscreteSet(int n, const double* deg, double univLow, double univHigh);
    // A copy of the universe and of its m_dim point counts; degrees copied from
    // deg, or all 0 when deg is NULL.
    CFuzzyDiscreteSet(const int* membNum, const double* deg, const CUniverse& universe);
    // Deep copy of any discrete set (a compressed one gives its full grid);
    // never marked temporary.
    CFuzzyDiscreteSet(const CFuzzyDiscreteSet& other);
    CFuzzyDiscreteSet(); // no universe, counts or degrees
    ~CFuzzyDiscreteSet() override;

    const char* getName() const override;
    using CFuzzySet::copy;
    void dealloc() override;
    void clear() override;
    double getMembDeg(double* member) const override;
    CAlphaCut getACut(double alpha) const override;

    // Replaces the degrees by copies of m_totalMembNum values (none for NULL).
    virtual void setDegrees(const double* deg);
    virtual double getMembDegI(const int* index) const;
    // First / last grid index whose degree is not 0 (NaN counts as not 0);
    // m_totalMembNum / -1 when every degree is 0. One dimension only.
    virtual int getLeftSuppI() const;
    virtual int getRightSuppI() const;
    // Next grid point, dimension 0 fastest; 0 once it wraps to all zeros.
    virtual int getNextI(int* index) const;
    // Assignment that takes over and deletes a temporary source; a kept
    // source is deep-copied. This set's own mark is unchanged.
    virtual CFuzzyDiscreteSet& operator=(CFuzzyDiscreteSet& other);
    // Points at other's universe, counts and degrees without copying them.
    virtual void copy(CFuzzyDiscreteSet& other);
    virtual double getSigmaCount() const;
    virtual double getSquare() const;

    // 0 equal, 1 this set lies in other, -1 other lies in this set, -100
    // incomparable (also for different universes or grids).
    int isFuzzySubset(const CFuzzyDiscreteSet* other) const;

    int* m_membNum;     // owned, one count per dimension
    double* m_membDeg;  // owned, NULL while the set has no degrees
    int m_totalMembNum; // product of the counts

protected:
    // Writes the full grid of degrees to out (m_totalMembNum values); false
    // when the set holds no degrees.
    virtual bool expandDegrees(double* out) const;

private:
    void deepCopy(const CFuzzyDiscreteSet& other);
};

// Low and high bound (one dimension), then every degree in fixed notation
// with 3 decimals, ten to a line.
std::ostream& operator<<(std::ostream& out, const CFuzzyDiscreteSet& set);
