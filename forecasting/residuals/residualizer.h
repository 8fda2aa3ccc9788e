#pragma once

// The residual side of a trend-and-season model: turns a series into its
// residuals against a trend, from `shift` values after the series' start
// on, and joins a forecast residual with a forecast trend value again.

#include "forecasting/series/serie.h"
#include "forecasting/trends/trend_producer.h"
#include "numerics/core/yasper.h"

#include <string>

namespace norva {
namespace data {

class Residualizer : public Serie {
public:
    explicit Residualizer(unsigned shift);

    unsigned shift() const { return m_shift; }
    void setTrend(yasper::ptr<TrendProducer> trend);

    // Gives the whole series to the trend (which makes it untrained) and
    // keeps the residuals of v[shift], ..., v[n - 1] against it, value p
    // being the residual at time p + shift. Throws std::out_of_range when v
    // is shorter than the shift, std::logic_error without a trend; on a
    // failure the previous residuals stay.
    void setValues(const doubleVector& v) override;
    // The residual at series time t; a time before the shift or past the
    // data fails the series' range check.
    double getValue(unsigned t) override;

    virtual double applyResidual(double residual, double trend) const = 0;
    virtual double getResidual(double value, double trend) const = 0;
    virtual std::string getDescription() const = 0;

protected:
    unsigned m_shift;
    yasper::ptr<TrendProducer> m_trend;
};

} // namespace data
} // namespace norva
