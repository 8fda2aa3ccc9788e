#pragma once

#include "fuzzy/sets/discrete_set.h"

// Point-wise differences of two discrete sets (a, b: their degrees at a grid
// point), with the preconditions and the handling of temporary operands of
// C2ArgOper::intersection; each result is a new temporary set.

// |a - b|.
CFuzzyDiscreteSet* symmetricDifference(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
// max(0, a - b).
CFuzzyDiscreteSet* difference1(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
// 0 where b is above 0, else a.
CFuzzyDiscreteSet* difference2(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2);
