#pragma once

#include "fuzzy/rules/inf_input.h"

class CRuleBase;
class CFuzzyDiscreteSet;

// Logical (CNF) fuzzy approximation: the intersection over the fired rules
// of I(firing degree, consequent) with the Lukasiewicz implication; 1
// everywhere when no rule fires.
CFuzzyDiscreteSet* LLogInfCrisp(CRuleBase& rb, InfInput x);
// Functional (DNF) fuzzy approximation: the union over the fired rules of
// T(firing degree, consequent); tnorm 1 product, 2 Lukasiewicz, other
// values minimum.
CFuzzyDiscreteSet* LZadInfCrisp(CRuleBase& rb, InfInput x, int tnorm);
// The table's minimum row: LZadInfCrisp with 0.
CFuzzyDiscreteSet* LZadInfCrispMin(CRuleBase& rb, InfInput x);
CFuzzyDiscreteSet* LZadInfCrispProd(CRuleBase& rb, InfInput x);
CFuzzyDiscreteSet* LZadInfCrispLuk(CRuleBase& rb, InfInput x);

// Both approximations computed literally, point by point over every rule,
// firing degrees taken afresh; the reference the fast paths are tested
// against.
CFuzzyDiscreteSet* LLogInfCrispPlain(CRuleBase& rb, InfInput x);
CFuzzyDiscreteSet* LZadInfCrispPlain(CRuleBase& rb, InfInput x, int tnorm);
