#pragma once

// A trend read from the F-transform components of the series: training
// hands the components to a base forecaster (the component predictor,
// possibly shared with other trends), and the trend reads that predictor's
// known and forecast components.

#include "forecasting/trends/trend_producer.h"
#include "numerics/core/yasper.h"

#include <string>

namespace norva {
namespace data {

class ComponentTrend : public TrendProducer {
public:
    ComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned period);

    unsigned period() const { return m_period; }
    // period / 2 in integer arithmetic (6 for 12 and for 13); the real half
    // period of the F-transform nodes is period / 2.0.
    unsigned half_period() const { return m_period / 2; }

    // label() + "[Component Predictor: " + the predictor's description + "]"
    std::string description() override;
    virtual std::string label();

protected:
    // Components at the nodes j * period / 2 from 0; the predictor gets all
    // but the first and the last, so its value m is component m + 1.
    // Throws std::domain_error for the period 0 and std::logic_error for a
    // series without values.
    void getReady() override;
    // The trend at size() + horizon.
    double doPredict(unsigned horizon) override;

    // Guards shared by the trainings of all component trends.
    void checkTrainable() const;
    // The component predictor's value m (a forecast past its values);
    // throws std::out_of_range when m does not fit an index.
    double component(unsigned long long m);

    yasper::ptr<Predictor> m_componentPredictor;
    unsigned m_period;
};

} // namespace data
} // namespace norva
