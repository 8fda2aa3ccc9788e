#pragma once

// Holds each season-boundary component over the season shifted by half:
// over [s * period + half, (s + 1) * period + half) the trend is the
// component predictor's value 2s + 1 (half = period / 2 in integers). It has
// no value before the first half period.

#include "forecasting/trends/component_trend.h"

namespace norva {
namespace data {

class OddComponentTrend : public ComponentTrend {
public:
    OddComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned period);

    // Throws std::out_of_range "Index out of range" for t below
    // half_period().
    double getTrendValue(unsigned t) override;
    std::string label() override;
};

} // namespace data
} // namespace norva
