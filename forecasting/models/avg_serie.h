#pragma once

// The mean of two predictors trained on the same values.

#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"

#include <string>

namespace norva {
namespace data {

class AvgSerie : public Predictor {
public:
    AvgSerie(yasper::ptr<Predictor> s1, yasper::ptr<Predictor> s2);

    // "Avg[S1: " + S1's description + ", S2: " + S2's description + "]"
    std::string description() override;

protected:
    void getReady() override;
    double doPredict(unsigned h) override;

    yasper::ptr<Predictor> m_s1;
    yasper::ptr<Predictor> m_s2;
};

} // namespace data
} // namespace norva
