#include "forecasting/linguistic/linguistic_predictor.h"

#include "forecasting/linguistic/learned_base.h"

#include <climits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace norva {
namespace data {

LinguisticPredictor::LinguisticPredictor(const VariableArray& inputs,
                                         yasper::ptr<PredictorVariable> output)
    : variables(inputs)
{
    variables.addVariable(std::move(output));
}

LinguisticPredictor::LinguisticPredictor(const doubleVector& values, const VariableArray& inputs,
                                         yasper::ptr<PredictorVariable> output)
    : CachedPredictor(values), variables(inputs)
{
    variables.addVariable(std::move(output));
}

std::string LinguisticPredictor::description()
{
    std::string d = "Linguistic[";
    if (ruleBase)
        d += "Rules count: " + std::to_string(rule_count(*ruleBase)) + ",\n";
    d += "Signature: " + variables.signature() + "{\n";
    d += rule_texts(*ruleBase);
    return d + "}]";
}

void LinguisticPredictor::getReady()
{
    variables.setData(this);
    if (yasper::ptr<CRuleBase>* base = learned.find(values)) {
        ruleBase = *base;
        return;
    }
    // Training comes before any forecast is stored, so the rows hold known
    // values only.
    yasper::ptr<CRuleBase> base = learn_rule_base(variables.getValues());
    ruleBase = base;
    learned.remember(values, std::move(base));
}

double LinguisticPredictor::computePrediction(unsigned h)
{
    checkReady();
    // Another predictor over the same variables may have bound them since.
    variables.setData(this);
    const long long index = static_cast<long long>(size()) + h;
    if (index > INT_MAX)
        throw std::out_of_range("Prediction horizon out of range");
    const int t = variables.getOutputVariable()->getIndexOfTime(int(index));
    const doubleVector in = variables.getInputValues(t);
    std::vector<double> x(in.size());
    for (unsigned i = 0; i < in.size(); ++i)
        x[i] = in[i];
    const double y = infer(*ruleBase, std::move(x));
    return variables.getOutputVariable()->setValue(t, y);
}

} // namespace data
} // namespace norva
