#pragma once

// The seasonal residual model: each value is a least-squares combination of
// the values at the same phase in the k previous seasons.

#include "forecasting/series/predictor.h"
#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

#include <string>
#include <vector>

namespace norva {
namespace data {

class ResidualProducer : public Predictor {
public:
    // k = seasons previous seasons of length period enter a forecast.
    ResidualProducer(unsigned seasons, unsigned period);

    unsigned period() const { return m_period; }

    // The n / period whole seasons as rows (the values after the last whole
    // season are left out). Throws std::domain_error for the period 0.
    doubleMatrix getResidualsMatrix();

    // Both also drop the forecasts of the previous training.
    void setValues(const doubleVector& v) override;
    void setValue(unsigned t, double x) override;

    // "Steady[Free Seasons: " k "]"
    std::string description() override;

protected:
    void getReady() override;
    // The dot product of the coefficients with the values at n + h - P * k,
    // n + h - P * (k - 1), ..., read through operator[] so that indices past
    // the data are the model's own forecasts. Every forecast is kept until
    // the values change, so a long horizon costs linear time.
    double doPredict(unsigned h) override;

    // Fits the coefficients on the whole seasons: every season with k
    // predecessors except the last one is a target. Throws std::logic_error
    // when there is no target season or fewer equations than coefficients.
    void computeCoeficients();

    unsigned m_period;
    unsigned m_seasons;
    doubleVector coefficients;

private:
    double computeForecast(unsigned h);

    // Forecast of horizon h at index h, for the current training.
    std::vector<double> m_forecasts;
};

} // namespace data
} // namespace norva
