#pragma once

#include "fuzzy/sets/fuzzy_set.h"

// A fuzzy number stored as a stack of cuts, one per level; the levels
// increase from the lowest one, and the cuts of a consistent set are nested.
class CFuzzyACutSet : public CFuzzySet {
public:
    // n levels (alphas, or (i + 1) / n when NULL) with copies of the cuts (or
    // empty cuts when cuts is NULL) on the universe [univLow, univHigh].
    CFuzzyACutSet(int n, const double* alphas, const CAlphaCut* cuts, double univLow,
                  double univHigh);
    CFuzzyACutSet(const CFuzzyACutSet& other);
    ~CFuzzyACutSet() override;

    void init(const CUniverse& universe, int n, const double* alphas, const CAlphaCut* cuts);

    const char* getName() const override;
    double getMembDeg(double* member) const override { return getMembDegP(member, 0); }
    CAlphaCut getACut(double alpha) const override { return getACutP(alpha, 0); }

    // The highest level whose cut and the cuts below it all contain x.
    virtual double getMembDegP(double* x, int interpolation) const;
    // The cut of level i, counted from 1.
    virtual CAlphaCut getACutI(int i) const;
    // The cut of the highest level not above alpha; empty below the lowest.
    virtual CAlphaCut getACutP(double alpha, int interpolation) const;

    int isConvex() const;
    int isConsistent() const;

    int m_aCutsN;
    double* m_alphas;   // owned, m_aCutsN levels
    CAlphaCut* m_aCuts; // owned, the cut of each level

private:
    void release();
};

// Cut-wise arithmetic: fS1's levels, the universe [0, 1].
CFuzzyACutSet operator+(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
CFuzzyACutSet operator-(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
CFuzzyACutSet operator*(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
CFuzzyACutSet operator/(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
// The largest Hausdorff distance between corresponding cuts.
double haussdorffMetric(const CFuzzyACutSet& fS1, const CFuzzyACutSet& fS2);
