#pragma once

// Residual = value / trend; forecast = trend * residual. A zero trend value
// gives an infinite or NaN residual.

#include "forecasting/residuals/residualizer.h"

namespace norva {
namespace data {

class MultiplicativeResidualizer : public Residualizer {
public:
    explicit MultiplicativeResidualizer(unsigned shift);

    double applyResidual(double residual, double trend) const override;
    double getResidual(double value, double trend) const override;
    // "Multiplicative"
    std::string getDescription() const override;
};

} // namespace data
} // namespace norva
