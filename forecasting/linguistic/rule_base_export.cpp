#include "forecasting/linguistic/linguistic_predictor.h"

#include "fuzzy/base/errors.h"
#include "fuzzy/rules/rule_base.h"
#include "numerics/text/replacing_file.h"

#include <stdexcept>
#include <string>

namespace norva {
namespace data {

void LinguisticPredictor::saveRuleBase(char* path)
{
    if (!ruleBase)
        return;
    try {
        ruleBase->savetofile(path);
    } catch (ESyntax* e) {
        std::string message = e->m_msg ? e->m_msg : "The rule base cannot be written.";
        delete e;
        throw std::runtime_error(message);
    }
    // Another predictor over the same variables may have bound them since.
    variables.setData(this);
    const doubleMatrix values = variables.getValues();
    ReplacingFile file("values.txt");
    file.out() << values;
    file.finish();
}

} // namespace data
} // namespace norva
