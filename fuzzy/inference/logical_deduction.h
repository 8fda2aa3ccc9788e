#pragma once

#include "fuzzy/rules/inf_input.h"

class CRuleBase;
class CFuzzyDiscreteSet;

// Perception-based logical deduction, the inference of every learned base.
// Among the fired rules a group is chosen: a firing degree of at least the
// virtual maximum counts as maximal, and among the candidates the smallest
// sharpness wins. The result is the Lukasiewicz implication of the group's
// rules, with a zero consequent degree giving 1 - lead (the firing degree
// of the rule that began the group). A new temporary set on the first
// succedent; 0 everywhere when no rule fires. Writes the last-input buffer.
CFuzzyDiscreteSet* LLogInfPreCrisp(CRuleBase& rb, InfInput x);
// The virtual maximum of the deduction: 0.05.
double setVirtualMax(CRuleBase& rb, InfInput x);

// The deduction computed literally, firing degrees rescanned at every grid
// point; the reference the fast path is tested against.
CFuzzyDiscreteSet* LLogInfPreCrispPlain(CRuleBase& rb, InfInput x);

// Firing degree of rule r for crisp inputs: the minimum of the antecedent
// degrees, the scan cut short at the first zero.
double firingDegree(CRuleBase& rb, int r, const double* x);

// One group step over literal firing degrees: for each enabled rule (order
// given) its degree s and sharpness decide whether it starts, joins or
// stays out of the group. Fills group (rule positions) and lead; returns
// the group size. Exposed so that the selection can be checked alone.
int selectGroup(const double* s, const unsigned short* sharpness, int n, double virtualMax,
                int* group, double& lead);
// The deduction's degree at one grid point for a group whose consequent
// degrees there are B and firing degrees s.
double combineGroup(const double* B, const double* s, int size, double lead);
