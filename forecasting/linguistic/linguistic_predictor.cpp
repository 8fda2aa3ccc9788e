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

void LinguisticPredictor::shareLearning(yasper::ptr<RuleBaseCache> cache)
{
    sharedBases = std::move(cache);
}

void LinguisticPredictor::getReady()
{
    variables.setData(this);
    if (Learned* hit = learned.find(values)) {
        ruleBase = hit->base;
        return;
    }
    // Training comes before any forecast is stored, so the rows hold known
    // values only.
    const doubleMatrix m = variables.getValues();
    Learned entry;
    entry.base = sharedBases ? sharedBases->learn(m) : learn_rule_base(m);
    ruleBase = entry.base;
    learned.remember(values, std::move(entry));
}

double LinguisticPredictor::computePrediction(unsigned h)
{
    checkReady();
    // The same values and base give the same forecasts.
    Learned* memo = learned.find(values);
    if (memo && memo->base == ruleBase && h < memo->forecasts.size())
        return memo->forecasts[h];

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
    const double forecast = variables.getOutputVariable()->setValue(t, y);
    // Horizons come in increasing order after a training; a direct call for
    // a later horizon is not remembered.
    memo = learned.find(values);
    if (memo && memo->base == ruleBase && h == memo->forecasts.size())
        memo->forecasts.push_back(forecast);
    return forecast;
}

} // namespace data
} // namespace norva
