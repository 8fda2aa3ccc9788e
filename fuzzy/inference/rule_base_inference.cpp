// CRuleBase::doInference: the crisp answer of a base, dispatched to its
// inference and defuzzification methods.

#include <cmath>
#include <stdexcept>
#include <string>

#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/fuzzy_input_inference.h"
#include "fuzzy/inference/takagi_sugeno.h"
#include "fuzzy/rules/rule_base.h"

// Gives a crisp answer for the crisp inputs x, which are first clamped in place into each
// antecedent's context. It refuses a base whose last change left expressions unevaluated, and it
// refuses NaN inputs, which clamping leaves as they are. Non-linguistic bases go to LTeskInfCrisp.
// A linguistic base needs an inference method other than null, the first single-table handler,
// LLogInfFuz or LZadInfFuz, and it needs a defuzzification method; smoothing must also pass
// smoothingRefusal. The inferred set is then defuzzified into the result.
double CRuleBase::doInference(InfInput x)
{
    if (m_unevaluated)
        throw std::logic_error("the rule base has expressions without a meaning: the last change "
                               "of its rules or variables did not evaluate");
    boundInput(x);
    // Outside data must end in an error before it reaches the meanings'
    // range assertions.
    for (int i = 0; i < nAntVar(); ++i)
        if (std::isnan(x[i]))
            throw std::domain_error("inference input is not a number");
    if (m_typeOfBase != enums::linguistic)
        return LTeskInfCrisp(*this, x);
    const InfMethod tesk = m_infSingleTable[0].handler;
    if (m_infMethod == nullptr || m_infMethod == tesk || m_infMethod == &LLogInfFuz
        || m_infMethod == &LZadInfFuz)
        throw std::logic_error("the inference method does not answer crisp inputs of a "
                               "linguistic rule base");
    if (m_defMethod == nullptr)
        throw std::logic_error("the rule base has no defuzzification method");
    if (m_defMethod == &SmoothDeffuzLingExpr) {
        const std::string refusal = smoothingRefusal(*this);
        if (!refusal.empty())
            throw std::length_error(refusal);
    }
    CFuzzyDiscreteSet* set = m_infMethod(*this, x);
    double result = 0;
    m_defMethod(*this, set, &result);
    return result;
}
