#pragma once

// Brown's double exponential smoothing. alpha is the discount factor (the
// weight of the previous smoothed value). It is searched among 0.70, 0.72,
// ..., 0.98: each trial starts from the line through the first 6 values and
// is scored by its sum of squared one-step errors over all known values.

#include "forecasting/series/predictor.h"

#include <string>

namespace norva {
namespace data {

class Winters : public Predictor {
public:
    Winters() = default;

    // "Winters[alpha: " alpha ", S: " S ", S2: " S2 "]"
    std::string description() override;

protected:
    // Throws std::logic_error with fewer than 6 known values.
    void getReady() override;
    double doPredict(unsigned h) override;

    // Keeps the alpha of the least error sum over the first m values; of
    // equal sums the smaller alpha, and a NaN sum never wins.
    void findAlfa(unsigned m);
    // The line through the first m values (abscissae 1..m).
    void regression(unsigned m);
    // The smoothing state one step before the first value.
    void initStats();
    // Runs the smoothing over the known values and returns the sum of the
    // squared one-step errors; S and S2 keep their final values.
    double computeSSE();

    double alpha = 0;
    double intercept = 0;
    double slope = 0;
    double S = 0;
    double S2 = 0;
};

} // namespace data
} // namespace norva
