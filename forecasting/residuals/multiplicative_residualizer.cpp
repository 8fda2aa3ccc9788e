/*
 * Takes the residual as value over trend and multiplies it back. With value 12 and trend 8 the
 * residual is 1.5, and applyResidual(1.5, 8) gives 12 again.
 */
#include "forecasting/residuals/multiplicative_residualizer.h"

namespace norva {
namespace data {

MultiplicativeResidualizer::MultiplicativeResidualizer(unsigned shift) : Residualizer(shift) { }

double MultiplicativeResidualizer::applyResidual(double residual, double trend) const
{
    return trend * residual;
}

double MultiplicativeResidualizer::getResidual(double value, double trend) const
{
    return value / trend;
}

std::string MultiplicativeResidualizer::getDescription() const { return "Multiplicative"; }

} // namespace data
} // namespace norva
