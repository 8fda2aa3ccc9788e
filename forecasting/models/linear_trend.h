#pragma once

// The least-squares straight line through the known values, fitted against
// the abscissae 1, 2, ..., n: the trend at index t is the line at t + 1.

#include "forecasting/trends/trend_producer.h"

#include <string>

namespace norva {
namespace data {

class LinearTrend : public TrendProducer {
public:
    LinearTrend() = default;

    // The line as text: the slope and "*t " unless the slope is 0, "+" for
    // a positive intercept, the intercept unless it is 0 ("2*t -3",
    // "0.5*t +1", "+1.5", "" for the zero line).
    std::string params() const;
    // "Linear[" + params() + "]"
    std::string description() override;
    double getTrendValue(unsigned t) override;

protected:
    void getReady() override;
    // The trend at size() + h.
    double doPredict(unsigned h) override;

    double intercept = 0;
    double slope = 0;
};

} // namespace data
} // namespace norva
