#pragma once

// A linguistic forecaster with a model of its own for every horizon: the
// forecast of horizon h comes from a rule base learned on the pairs (inputs
// at t, output for horizon h at t) and inferred once at the last known time.
// Only the output variable differs between horizons: the value h + 1 steps
// ahead, or its difference to the current value.

#include "forecasting/linguistic/rule_base_cache.h"
#include "forecasting/linguistic/training_memo.h"
#include "forecasting/linguistic/variable_array.h"
#include "forecasting/series/cached_predictor.h"
#include "numerics/core/yasper.h"

#include <string>
#include <vector>

namespace norva {
namespace data {

class IndependentLingPredictor : public CachedPredictor {
public:
    explicit IndependentLingPredictor(const VariableArray& inputs);

    // "Independent Linguistic[" + the description of the model of every
    // stored horizon + "]".
    std::string description() override;
    // Each horizon learns its own model when it is forecast.
    void getReady() override;
    double computePrediction(unsigned h) override;

    // A new output variable for horizon h.
    virtual yasper::ptr<PredictorVariable> getOutputVariable(unsigned h) = 0;
    // The inputs followed by the output variable of horizon h.
    VariableArray getVariables(unsigned h);

    // The models of every horizon learn through a cache shared with other
    // models from now on.
    void shareLearning(yasper::ptr<RuleBaseCache> cache);

protected:
    VariableArray inputs;

private:
    // What the model of one horizon gave for one set of known values.
    struct Horizon {
        bool known = false;
        double forecast = 0;
        std::string description;
    };
    TrainingMemo<std::vector<Horizon>> learned;
    yasper::ptr<RuleBaseCache> sharedBases;
};

// Output S(t + h + 1).
class IndependentValueLingPredictor : public IndependentLingPredictor {
public:
    explicit IndependentValueLingPredictor(const VariableArray& inputs);
    yasper::ptr<PredictorVariable> getOutputVariable(unsigned h) override;
};

// Output S(t + h + 1) - S(t).
class IndependentDiffLingPredictor : public IndependentLingPredictor {
public:
    explicit IndependentDiffLingPredictor(const VariableArray& inputs);
    yasper::ptr<PredictorVariable> getOutputVariable(unsigned h) override;
};

} // namespace data
} // namespace norva
