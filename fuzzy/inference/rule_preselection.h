#pragma once

#include "fuzzy/rules/inf_input.h"

class CRuleBase;
class CFuzzyDiscreteSet;
class C1ArgOper;
class C2ArgOper;

// Similarity of two sets on one universe and grid: sigma(A and B) over the
// sigma counts of both bounded differences and of the intersection.
double SimilarityMeasure(CFuzzyDiscreteSet& A, CFuzzyDiscreteSet& B, C2ArgOper& tnorm,
                         C1ArgOper& negation);
// Ranks the k enabled rules whose antecedents are most similar to the
// fuzzy inputs: order[rule] = 1 ... k. Returns 0.
int PreselectRules(InfInput x, CRuleBase& rb, int k, int* order);
