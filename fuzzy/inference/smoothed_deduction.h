#pragma once

#include "fuzzy/rules/inf_input.h"

class CRuleBase;
class CFuzzyDiscreteSet;

// Perception-based deduction averaged over a triangular neighbourhood of
// the input (a tenth of each context on each side). The result is a new
// set, not temporary, with a single 1 at the averaged value. No method
// table lists them.
CFuzzyDiscreteSet* FLTranInfCrisp(CRuleBase& rb, InfInput x);
// The same for a base with one antecedent, on the succedent's context; the
// caller's x[0] is left past the neighbourhood's right end.
CFuzzyDiscreteSet* FLTranInfCrispOneDimension(CRuleBase& rb, InfInput x);
