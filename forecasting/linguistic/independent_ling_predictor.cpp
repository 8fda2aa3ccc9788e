/*
 * Gives each horizon a model of its own. computePrediction builds a temporary LinguisticPredictor
 * over the inputs and the horizon's output variable, and lets it learn through the shared
 * rule-base cache. It keeps the forecast and description in a memo keyed by the known values,
 * which later calls with the same values read. description() reads that memo too and builds a
 * model only for a horizon not forecast yet. The two subclasses differ only in their output
 * variable.
 */
#include "forecasting/linguistic/independent_ling_predictor.h"

#include "forecasting/linguistic/difference_var.h"
#include "forecasting/linguistic/linguistic_predictor.h"
#include "forecasting/linguistic/value_var.h"

#include <climits>
#include <stdexcept>

namespace norva {
namespace data {

namespace {

// Horizon h is the value h + 1 steps ahead, so h = 0 gives shift 1; an h of INT_MAX or more
// throws, since h + 1 would not fit an int.
int output_shift(unsigned h)
{
    if (h >= unsigned(INT_MAX))
        throw std::out_of_range("Prediction horizon out of range");
    return int(h) + 1;
}

} // namespace

IndependentLingPredictor::IndependentLingPredictor(const VariableArray& in) : inputs(in) { }

void IndependentLingPredictor::getReady() { }

std::string IndependentLingPredictor::description()
{
    std::string d = "Independent Linguistic[";
    std::vector<Horizon>* memo = learned.find(values);
    for (unsigned h = 0; h < predictions.size(); ++h) {
        if (memo && h < memo->size() && (*memo)[h].known)
            d += (*memo)[h].description;
        else {
            LinguisticPredictor model(values, inputs, getOutputVariable(h));
            model.shareLearning(sharedBases);
            d += model.getDescription();
        }
    }
    return d + "]";
}

double IndependentLingPredictor::computePrediction(unsigned h)
{
    if (std::vector<Horizon>* memo = learned.find(values))
        if (h < memo->size() && (*memo)[h].known)
            return (*memo)[h].forecast;

    // The temporary model binds the shared inputs to itself; whoever reads
    // them next binds them again.
    LinguisticPredictor model(values, inputs, getOutputVariable(h));
    model.shareLearning(sharedBases);
    Horizon result;
    result.forecast = model.computePrediction(h);
    result.description = model.description();
    result.known = true;

    std::vector<Horizon>* memo = learned.find(values);
    if (!memo)
        memo = &learned.remember(values, std::vector<Horizon>());
    // Growing the vector to h + 1 entries leaves any lower horizon not forecast yet with known
    // false, so both readers rebuild that one instead of trusting it.
    if (memo->size() <= h)
        memo->resize(h + 1);
    (*memo)[h] = std::move(result);
    return (*memo)[h].forecast;
}

void IndependentLingPredictor::shareLearning(yasper::ptr<RuleBaseCache> cache)
{
    sharedBases = std::move(cache);
}

VariableArray IndependentLingPredictor::getVariables(unsigned h)
{
    VariableArray a(inputs);
    a.addVariable(getOutputVariable(h));
    return a;
}

IndependentValueLingPredictor::IndependentValueLingPredictor(const VariableArray& in)
    : IndependentLingPredictor(in)
{
}

yasper::ptr<PredictorVariable> IndependentValueLingPredictor::getOutputVariable(unsigned h)
{
    return yasper::ptr<PredictorVariable>(new ValueVar(output_shift(h)));
}

IndependentDiffLingPredictor::IndependentDiffLingPredictor(const VariableArray& in)
    : IndependentLingPredictor(in)
{
}

yasper::ptr<PredictorVariable> IndependentDiffLingPredictor::getOutputVariable(unsigned h)
{
    const int shift = output_shift(h);
    // A first-order difference whose step equals the shift reaches back to t: for h = 2, shift 3
    // gives S(t + 3) - S(t).
    return yasper::ptr<PredictorVariable>(new DifferenceVar(shift, 1, unsigned(shift)));
}

} // namespace data
} // namespace norva
