#pragma once

// Residual = value - trend; forecast = trend + residual.

#include "forecasting/residuals/residualizer.h"

namespace norva {
namespace data {

class AdditiveResidualizer : public Residualizer {
public:
    explicit AdditiveResidualizer(unsigned shift);

    double applyResidual(double residual, double trend) const override;
    double getResidual(double value, double trend) const override;
    // "Additive"
    std::string getDescription() const override;
};

} // namespace data
} // namespace norva
