#pragma once

#include "fuzzy/sets/alpha_cut.h"
#include "fuzzy/sets/universe.h"

class CFuzzyDiscreteSet;
class CFuzzyACutSet;

// Root of the engine's fuzzy sets. A set owns its universe.
class CFuzzySet {
public:
    CFuzzySet() : m_universe(nullptr) { }
    CFuzzySet(const CFuzzySet& other);
    CFuzzySet& operator=(const CFuzzySet&) = delete;
    virtual ~CFuzzySet();

    // The set's type keyword ("noname" here).
    virtual const char* getName() const;
    // Points at other's universe without copying it (used to take over a
    // temporary).
    virtual void copy(CFuzzySet& other);
    // Deletes the universe and forgets the pointer.
    virtual void dealloc();
    // Forgets the universe without deleting it.
    virtual void clear();
    // Degree of the point given by one coordinate per dimension.
    virtual double getMembDeg(double* member) const = 0;
    virtual void changeLowUniv(double x);
    virtual void changeHighUniv(double x);
    virtual double getLowUniv() const;
    virtual double getHighUniv() const;
    // A new discrete set (owned by the caller, not temporary) sampling this
    // set on a grid of membNum[i] points in dimension i.
    virtual CFuzzyDiscreteSet* getDiscretization(int* membNum) const;
    virtual CAlphaCut getACut(double alpha) const = 0;
    // A new alpha-cut set of this set's cuts at n levels: alphas, or
    // (i + 1) / n when alphas is NULL. The caller owns it.
    virtual CFuzzyACutSet* getFuzzyACutSet(int n, double* alphas) const;

    CUniverse* m_universe; // owned; NULL in a set built empty
};
