#pragma once

#include "fuzzy/sets/fuzzy_set.h"

// A fuzzy set whose degree is given by a function of the point.
class CFuzzyFuncDefSet : public CFuzzySet {
public:
    CFuzzyFuncDefSet(double (*f)(double*), const CUniverse& universe);

    const char* getName() const override;
    double getMembDeg(double* member) const override { return m_func(member); }
    // [0, 1] at every level.
    CAlphaCut getACut(double alpha) const override;

    double (*m_func)(double*); // not owned
};
