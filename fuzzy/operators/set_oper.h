#pragma once

#include "fuzzy/sets/discrete_set.h"

// One-argument operators: a scalar function of a degree, applied point by
// point to discrete sets. Set results are new sets marked temporary; a
// temporary operand is deleted once it has been read.
class C1ArgOper {
public:
    virtual ~C1ArgOper() = default;

    virtual double operator()(double x) const = 0;
    virtual CFuzzyDiscreteSet* operator()(CFuzzyDiscreteSet& fs) const;
    virtual CFuzzyDiscreteSet* negation(CFuzzyDiscreteSet& fs) const;
};

// Two-argument operators. Every set-level operation applies the operator's
// own scalar function point by point; its name only states the caller's
// intent (unionn of a t-norm still takes the t-norm). The operands must
// share universe and grid; temporary operands are deleted once each, also
// when one object is passed as both.
class C2ArgOper {
public:
    virtual ~C2ArgOper() = default;

    virtual double operator()(double a, double b) const = 0;
    virtual CFuzzyDiscreteSet* operator()(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const;
    virtual CFuzzyDiscreteSet* intersection(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const;
    virtual CFuzzyDiscreteSet* unionn(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const;
    virtual CFuzzyDiscreteSet* implication(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const;
    // On the product of the two universes: fs1's dimensions, then fs2's.
    virtual CFuzzyDiscreteSet* cartesianProduct(CFuzzyDiscreteSet& fs1,
                                                CFuzzyDiscreteSet& fs2) const;
    // intersection(fs1, neg.negation(fs2)).
    virtual CFuzzyDiscreteSet* difference(const C1ArgOper& neg, CFuzzyDiscreteSet& fs1,
                                          CFuzzyDiscreteSet& fs2) const;
};
