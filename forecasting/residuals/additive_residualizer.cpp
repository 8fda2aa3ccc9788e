/*
 * Takes the residual as value minus trend and adds it back. With value 12 and trend 10 the
 * residual is 2, and applyResidual(2, 10) gives 12 again.
 */
#include "forecasting/residuals/additive_residualizer.h"

namespace norva {
namespace data {

AdditiveResidualizer::AdditiveResidualizer(unsigned shift) : Residualizer(shift) { }

double AdditiveResidualizer::applyResidual(double residual, double trend) const
{
    return trend + residual;
}

double AdditiveResidualizer::getResidual(double value, double trend) const { return value - trend; }

std::string AdditiveResidualizer::getDescription() const { return "Additive"; }

} // namespace data
} // namespace norva
