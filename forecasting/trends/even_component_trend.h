#pragma once

// Holds each season's centre component over that season: over
// [s * period, (s + 1) * period) the trend is the component predictor's
// value 2s.

#include "forecasting/trends/component_trend.h"

namespace norva {
namespace data {

class EvenComponentTrend : public ComponentTrend {
public:
    EvenComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned period);

    double getTrendValue(unsigned t) override;
    std::string label() override;
};

} // namespace data
} // namespace norva
