#pragma once

// The simplest fuzzy forecaster: a rule base whose inputs are the v values
// before a point and whose output is the value at the point, forecasting one
// step at a time and feeding its forecasts back as inputs. It owns its
// learned base (shared with its memo of earlier trainings).

#include "forecasting/linguistic/rule_base_cache.h"
#include "forecasting/linguistic/training_memo.h"
#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"
#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

#include <string>
#include <vector>

class CRuleBase;
class InfInput;

namespace norva {
namespace data {

class RulePredictor : public Predictor {
public:
    explicit RulePredictor(unsigned v);

    // Both also empty the store of forecasts.
    void setValues(const doubleVector& values) override;
    void setValue(unsigned t, double x) override;
    // The known values plus the stored forecasts.
    unsigned end() const override;
    // "Rule[Rules count: 12, Input Variables: 3]"; without a base
    // "Rule[Input Variables: 3]".
    std::string description() override;
    // Learns from getData(); throws as getData() does.
    void getReady() override;
    // Computes the missing horizons up to h in increasing order. When one
    // fails, the store keeps only those computed before it.
    double doPredict(unsigned h) override;
    // n - v rows of v + 1 columns: row r holds the values r ... r + v.
    // Throws std::logic_error "No data to return." unless n > v.
    virtual doubleMatrix getData();

    unsigned nColumns() const { return v + 1; }
    // The base's output for v input values, inferred from a copy (inference
    // clamps its inputs in place).
    double predictValue(InfInput& inputs);

    // Learns through a cache shared with other models from now on.
    void shareLearning(yasper::ptr<RuleBaseCache> cache);

private:
    unsigned v;
    yasper::ptr<CRuleBase> ruleBase;
    doubleVector forecasts; // entry h: the forecast of horizon h
    TrainingMemo<yasper::ptr<CRuleBase>> learned;
    yasper::ptr<RuleBaseCache> sharedBases;
};

} // namespace data
} // namespace norva
