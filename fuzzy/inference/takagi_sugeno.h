#pragma once

#include "fuzzy/rules/inf_input.h"

class CRuleBase;

// Takagi-Sugeno (singleton) inference: the mean of the rules' consequent
// values weighted by their firing degrees; the middle of the first
// succedent's context when no rule fires, +infinity on a linguistic base.
// Writes the last-input buffer.
double LTeskInfCrisp(CRuleBase& rb, InfInput x);
