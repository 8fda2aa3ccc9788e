/*
 * A ComponentTrend whose training computes components with FTransformSerie, origin -0.5, and whose
 * value at t is an inverse F-transform over the component predictor's known and forecast values.
 * Both steps use the same period.
 */
#include "forecasting/trends/inverse_f_transform_trend.h"

#include "forecasting/series/select.h"
#include "forecasting/trends/f_transform_serie.h"
#include "numerics/ftransform/inverse_f_transform.h"

#include <utility>

namespace norva {
namespace data {

InverseFTransformTrend::InverseFTransformTrend(yasper::ptr<Predictor> componentPredictor,
                                               unsigned period)
    : ComponentTrend(std::move(componentPredictor), period)
{
}

void InverseFTransformTrend::getReady()
{
    checkTrainable();
    doubleVector c = FTransformSerie(period()).computeFT(values);
    // Dropping only the last component keeps index j of the predictor equal to component j.
    m_componentPredictor->setValues(select(c, 0, c.size() - 1, 1));
}

double InverseFTransformTrend::getTrendValue(unsigned t)
{
    // Training first sets up the component predictor that the inverse transform reads.
    checkReady();
    return inverse_f_transform(*m_componentPredictor, period(), t, 0);
}

std::string InverseFTransformTrend::label() { return "Inverse FT"; }

} // namespace data
} // namespace norva
