#pragma once

// The linear trend as a base forecaster: its known part reads as the data,
// and the line continues it.

#include "forecasting/models/linear_trend.h"

namespace norva {
namespace data {

class LinearPredictor : public LinearTrend {
public:
    LinearPredictor() = default;

    // The known value t for t below size(), otherwise predict(t - size()).
    double getValue(unsigned t) override;
};

} // namespace data
} // namespace norva
