#pragma once

// The inverse F-transform of the known and forecast components: the
// components are computed with their nodes at -0.5 + j * period / 2, but
// read back as if node j lay at j * period / 2 (origin 0).

#include "forecasting/trends/component_trend.h"

namespace norva {
namespace data {

class InverseFTransformTrend : public ComponentTrend {
public:
    InverseFTransformTrend(yasper::ptr<Predictor> componentPredictor, unsigned period);

    double getTrendValue(unsigned t) override;
    std::string label() override;

protected:
    // Components of FTransformSerie; the predictor gets all but the last, so
    // its value j is component j.
    void getReady() override;
};

} // namespace data
} // namespace norva
