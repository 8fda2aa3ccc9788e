#pragma once

// Forecasts with a fuzzy rule base learned from the series itself: the
// input variables' values at a time t are the rules' inputs and the output
// variable's value at t their output. Forecasts are one step at a time, each
// horizon reading the forecasts of the smaller ones. The predictor owns its
// learned base (shared with its memo of earlier trainings); the variables are
// shared with other predictors and are bound to this one before every use.

#include "forecasting/linguistic/rule_base_cache.h"
#include "forecasting/linguistic/training_memo.h"
#include "forecasting/linguistic/variable_array.h"
#include "forecasting/series/cached_predictor.h"
#include "numerics/core/yasper.h"

#include <string>
#include <vector>

class CRuleBase;

namespace norva {
namespace data {

class LinguisticPredictor : public CachedPredictor {
public:
    // The inputs are copied (sharing their variables); the output comes last.
    LinguisticPredictor(const VariableArray& inputs, yasper::ptr<PredictorVariable> output);
    LinguisticPredictor(const doubleVector& values, const VariableArray& inputs,
                        yasper::ptr<PredictorVariable> output);

    // "Linguistic[Rules count: N,\nSignature: ...{\n<rules>}]"; throws
    // std::logic_error when no rule base has been learned.
    std::string description() override;
    // Learns from every time at which all variables are defined over the
    // known values. Throws std::length_error when there is no such time.
    void getReady() override;
    // The output variable's series value for the inferred output at the time
    // t at which the output refers to index size() + h.
    double computePrediction(unsigned h) override;

    // Writes the learned base to path as a rule-base text file, then the
    // variables' data matrix (bound to this predictor) to "values.txt" in
    // the working folder, each whole or not at all (the file that was there
    // stays when a write fails). Nothing when no base has been learned yet.
    // A path or "values.txt" that cannot be written is passed over silently;
    // a base the file cannot hold throws std::runtime_error and writes
    // neither.
    void saveRuleBase(char* path);
    // Learns through a cache shared with other models from now on.
    void shareLearning(yasper::ptr<RuleBaseCache> cache);

protected:
    VariableArray variables;
    yasper::ptr<CRuleBase> ruleBase;

private:
    // What one set of known values gave: the base and the forecasts so far.
    struct Learned {
        yasper::ptr<CRuleBase> base;
        std::vector<double> forecasts;
    };
    TrainingMemo<Learned> learned;
    yasper::ptr<RuleBaseCache> sharedBases;
};

} // namespace data
} // namespace norva
