#pragma once

#include "fuzzy/rules/inf_input.h"

class CRuleBase;
class CFuzzyDiscreteSet;

// Inference for fuzzy inputs: x points to one set per antecedent, each on
// that variable's grid. Every combination of grid indices is visited; the
// last-input buffer is not touched. Results are new temporary sets.
// Sup-min composition of the input with the rules' union.
CFuzzyDiscreteSet* LZadInfFuz(CRuleBase& rb, InfInput x);
// Logical counterpart with the Lukasiewicz implication and t-norm.
CFuzzyDiscreteSet* LLogInfFuz(CRuleBase& rb, InfInput x);
// Odometer step over n indices, index 0 fastest: 1 while it moves on, 0
// when it wrapped to all zeros.
int GetNextIndex(int n, int* sizes, int* index);
