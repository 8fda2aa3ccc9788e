#pragma once

// Learning a linguistic rule base from a data matrix: one row per pattern,
// one column per variable, the last column being the output.

#include <vector>

class CRuleBase;
class CUniverse;
class doubleMatrix;

namespace norva::fuzzy {

// Learns a rule base: one context and one evaluative-expression variable
// per column ("var_0" ... "var_<c-1>", the last one the succedent, 301 grid
// points), one rule per distinct row, inconsistent rules merged. The caller
// owns the result. Throws std::invalid_argument for a matrix without rows,
// with fewer than two columns, with a value that is not finite or with a
// context so wide that inference on it would overflow (600 times its width
// beyond the largest double, so wider than about 3e305), and
// std::range_error "Universe cannot be empty" for a column without spread
// and without a negative value; an engine error raised while the rules are
// evaluated becomes a std::runtime_error. Nothing stays allocated on a throw.
CRuleBase* create_rulebase(const doubleMatrix& m);

// One interval per column: [min, max], or [-M, M] with M = max(-min, max)
// when the column holds a negative value; the last column's bounds are
// multiplied by 1.05. The caller owns the result. Throws
// std::invalid_argument for a matrix without rows or columns, with a value
// that is not finite or with an interval too wide for inference (as for
// create_rulebase),
// std::range_error "Universe cannot be empty" for
// the first column whose interval is a single point.
CUniverse* create_universe(const doubleMatrix& m);

// Replaces rb's rules by one rule per row of m (repeated rows once). Column
// i belongs to the next antecedent when kinds[i] is 0, else to the next
// succedent; each value becomes the expression that its variable's
// description finds best for it in the given mode. Throws
// std::invalid_argument when m's columns do not match kinds or rb's
// variables, or a variable's description is not linguistic; an engine error
// from evaluating the rules reaches the caller as the engine throws it.
void create_rules(CRuleBase* rb, const doubleMatrix& m, std::vector<int>& kinds, int mode);

// A new array of count new texts "var_0" ... "var_<count-1>"; release it
// with delete_variable_names.
char** init_default_variable_names(unsigned count);
// Frees every non-null text and the array; a null array is left alone.
void delete_variable_names(char** names, unsigned count);

} // namespace norva::fuzzy
