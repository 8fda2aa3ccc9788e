/*
 * Trends built on F-transform components of the series. getReady checks the period and the data,
 * computes the components with origin 0 and hands the inner ones to the shared component
 * predictor. getTrendValue in derived classes maps a time to a component index, and component
 * reads it through the predictor's operator[], which gives forecasts past the predictor's values.
 * doPredict maps a horizon to an absolute time.
 */
#include "forecasting/trends/component_trend.h"

#include "forecasting/series/select.h"
#include "numerics/ftransform/f_transform_vector.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace norva {
namespace data {

ComponentTrend::ComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned period)
    : m_componentPredictor(std::move(componentPredictor)), m_period(period)
{
}

std::string ComponentTrend::description()
{
    // getDescription trains the component predictor if needed before describing it.
    return label() + "[Component Predictor: " + m_componentPredictor->getDescription() + "]";
}

std::string ComponentTrend::label() { return "Component Trend"; }

void ComponentTrend::checkTrainable() const
{
    // Checked before any later division by the period.
    if (m_period == 0)
        throw std::domain_error("Period has to be positive.");
    if (size() == 0)
        throw std::logic_error("Trend without training data.");
}

void ComponentTrend::getReady()
{
    checkTrainable();
    doubleVector c = FTransformVector(m_period, 0).computeFT(values);
    // At least two components for a series of at least one value.
    m_componentPredictor->setValues(select(c, 1, c.size() - 1, 1));
}

double ComponentTrend::doPredict(unsigned horizon)
{
    // Widened to 64 bits, so size() + horizon cannot wrap before the range check.
    unsigned long long t = static_cast<unsigned long long>(size()) + horizon;
    if (t > std::numeric_limits<unsigned>::max())
        throw std::out_of_range("Index out of range");
    return getTrendValue(static_cast<unsigned>(t));
}

double ComponentTrend::component(unsigned long long m)
{
    if (m > std::numeric_limits<unsigned>::max())
        throw std::out_of_range("Index out of range");
    // An index past the predictor's known values returns its forecast, so the trend extends past
    // the data.
    return (*m_componentPredictor)[static_cast<unsigned>(m)];
}

} // namespace data
} // namespace norva
