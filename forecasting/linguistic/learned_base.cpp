/*
 * Checks the shapes that a rule base's learning and inference need before handing the matrix or
 * the inputs to the fuzzy engine, and reads a learned base's rule count and rule text.
 */
#include "forecasting/linguistic/learned_base.h"

#include "fuzzy/rules/inf_input.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"

#include <stdexcept>

namespace norva {
namespace data {

yasper::ptr<CRuleBase> learn_rule_base(const doubleMatrix& m)
{
    // Learning reads row 0 before anything else; say what is missing instead.
    if (m.nRows() == 0)
        throw std::length_error("No data to learn a rule base from.");
    if (m.nCols() < 2)
        throw std::length_error("A rule base needs an input and an output column.");
    return yasper::ptr<CRuleBase>(norva::fuzzy::create_rulebase(m));
}

double infer(CRuleBase& base, std::vector<double> inputs)
{
    // The input count must equal the base's input variables exactly; the by-value vector is the
    // copy that inference may clamp.
    if (inputs.size() != unsigned(base.nAntVar()))
        throw std::logic_error("The inputs do not match the rule base's input variables.");
    return base.doInference(InfInput(inputs.data()));
}

unsigned rule_count(CRuleBase& base) { return unsigned(base.nRules()); }

std::string rule_texts(CRuleBase& base) { return base.getRules(); }

} // namespace data
} // namespace norva
