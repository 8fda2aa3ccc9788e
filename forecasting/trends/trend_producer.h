#pragma once

// The base of every trend: a predictor whose value at any time, inside or
// past its known values, is its trend function.

#include "forecasting/series/predictor.h"

namespace norva {
namespace data {

class TrendProducer : public Predictor {
public:
    TrendProducer() = default;

    // The trend at t, without a range check, so operator[] reads the trend
    // everywhere as well.
    double getValue(unsigned t) override;

    // The trend function; trains the trend when needed.
    virtual double getTrendValue(unsigned t) = 0;
};

} // namespace data
} // namespace norva
