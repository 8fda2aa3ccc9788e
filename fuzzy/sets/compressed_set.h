#pragma once

#include <iosfwd>

#include "fuzzy/sets/discrete_set.h"

// A one-dimensional discrete set stored by the window of its support:
// m_membDeg holds the degrees of grid indices m_leftSuppI to m_rightSuppI,
// every other degree is 0; m_membNum and m_totalMembNum describe the full
// grid. A compressed set is read-only: it is never marked temporary, taken
// over or assigned into.
class CCompressedFuzzyDiscreteSet : public CFuzzyDiscreteSet {
public:
    // Copies f's universe, grid and support window; f is unchanged.
    explicit CCompressedFuzzyDiscreteSet(const CFuzzyDiscreteSet& f);
    CCompressedFuzzyDiscreteSet(const CCompressedFuzzyDiscreteSet& f);
    CCompressedFuzzyDiscreteSet& operator=(const CCompressedFuzzyDiscreteSet&) = delete;

    const char* getName() const override;
    double getMembDegI(const int* index) const override;
    int getLeftSuppI() const override;
    int getRightSuppI() const override;
    double getSigmaCount() const override;
    double getSquare() const override;

    // Read-only: each of these fails an assertion.
    bool setTemp() override;
    CFuzzyDiscreteSet& operator=(CFuzzyDiscreteSet& other) override;
    void copy(CFuzzyDiscreteSet& other) override;
    void copy(CFuzzySet& other) override;
    void setDegrees(const double* deg) override;

    int m_leftSuppI;
    int m_rightSuppI; // -1 when no degree is stored

protected:
    bool expandDegrees(double* out) const override;
};

// The text form of the full grid.
std::ostream& operator<<(std::ostream& out, const CCompressedFuzzyDiscreteSet& set);
