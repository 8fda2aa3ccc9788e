/*
 * Learns a base from every window of v + 1 known values and forecasts one horizon at a time, each
 * reading the ones before through operator[]. Forecasts are stored by horizon and dropped whenever
 * the known values change; getReady takes a memo hit as is, and otherwise learns through the
 * shared cache when one is set.
 */
#include "forecasting/linguistic/rule_predictor.h"

#include "forecasting/linguistic/learned_base.h"
#include "forecasting/series/select.h"
#include "fuzzy/rules/inf_input.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace norva {
namespace data {

RulePredictor::RulePredictor(unsigned inputs) : v(inputs) { }

void RulePredictor::setValues(const doubleVector& values)
{
    Predictor::setValues(values);
    // The stored forecasts came from the old values, and doPredict would otherwise return them
    // unchanged.
    forecasts.resize(0);
}

void RulePredictor::setValue(unsigned t, double x)
{
    Predictor::setValue(t, x);
    forecasts.resize(0);
}

unsigned RulePredictor::end() const { return size() + forecasts.size(); }

std::string RulePredictor::description()
{
    std::string d = "Rule[";
    if (ruleBase)
        d += "Rules count: " + std::to_string(rule_count(*ruleBase)) + ", ";
    return d + "Input Variables: " + std::to_string(v) + "]";
}

doubleMatrix RulePredictor::getData()
{
    const unsigned n = size();
    if (n <= v)
        throw std::logic_error("No data to return.");
    // Example: n = 5, v = 3 gives 2 rows, values 0 to 3 and values 1 to 4.
    doubleMatrix m(n - v, v + 1);
    for (unsigned r = 0; r < n - v; ++r)
        for (unsigned c = 0; c <= v; ++c)
            m[r][c] = values[r + c];
    return m;
}

void RulePredictor::getReady()
{
    if (yasper::ptr<CRuleBase>* base = learned.find(values)) {
        ruleBase = *base;
        return;
    }
    const doubleMatrix m = getData();
    yasper::ptr<CRuleBase> base = sharedBases ? sharedBases->learn(m) : learn_rule_base(m);
    ruleBase = base;
    learned.remember(values, std::move(base));
}

void RulePredictor::shareLearning(yasper::ptr<RuleBaseCache> cache)
{
    sharedBases = std::move(cache);
}

double RulePredictor::predictValue(InfInput& inputs)
{
    return infer(*ruleBase, std::vector<double>(inputs.crisp(), inputs.crisp() + v));
}

double RulePredictor::doPredict(unsigned h)
{
    if (h < forecasts.size())
        return forecasts[h];
    const unsigned n = size();
    if (n <= v)
        throw std::logic_error("No data to return.");
    // Keeps n + h + 1 within unsigned, so the indices below cannot wrap.
    if (h > std::numeric_limits<unsigned>::max() - n - 1)
        throw std::out_of_range("Prediction horizon out of range");
    const unsigned computed = forecasts.size();
    // The horizons already stored are copied into a vector of h + 1 entries; the new ones start at
    // 0 and are filled in order.
    doubleVector grown(h + 1, 0.0);
    for (unsigned i = 0; i < computed; ++i)
        grown[i] = forecasts[i];
    forecasts.resize(grown);

    unsigned j = computed;
    try {
        std::vector<double> in(v);
        for (; j <= h; ++j) {
            // Indices at or past n read the forecasts stored in this loop.
            const unsigned i = n + j;
            for (unsigned k = 0; k < v; ++k)
                in[k] = (*this)[i - v + k];
            InfInput x(in.data());
            forecasts[j] = predictValue(x);
        }
    } catch (...) {
        // j starts at computed, so a failure at the first new horizon brings the store back to its
        // size before the call.
        forecasts.resize(select(forecasts, 0, j, 1));
        throw;
    }
    return forecasts[h];
}

} // namespace data
} // namespace norva
