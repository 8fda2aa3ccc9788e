#pragma once

// The forecasters' side of the fuzzy engine: learning a rule base from a
// data matrix and asking it for a crisp output. Learned bases are shared by
// the predictor that learned them and its memo of earlier trainings.

#include "numerics/core/yasper.h"
#include "numerics/linalg/double_matrix.h"

#include <string>
#include <vector>

class CRuleBase;

namespace norva {
namespace data {

// Learns a rule base from m: one row per pattern, the last column the
// output. Throws std::length_error when m has no row or fewer than two
// columns (an input and an output), and passes on the learning's own
// exceptions ("Universe cannot be empty").
yasper::ptr<CRuleBase> learn_rule_base(const doubleMatrix& m);

// The base's crisp output for the given inputs, one per input variable.
// Inference clamps its inputs in place, so it gets a copy.
double infer(CRuleBase& base, std::vector<double> inputs);

unsigned rule_count(CRuleBase& base);
// The rules as the base writes them (one table row per rule).
std::string rule_texts(CRuleBase& base);

} // namespace data
} // namespace norva
