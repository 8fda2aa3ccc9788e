#include "forecasting/trends/even_component_trend.h"

#include <utility>

namespace norva {
namespace data {

EvenComponentTrend::EvenComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned period)
    : ComponentTrend(std::move(componentPredictor), period)
{
}

double EvenComponentTrend::getTrendValue(unsigned t)
{
    // Training first: it rejects the period 0 before the division.
    checkReady();
    return component(2ull * (t / period()));
}

std::string EvenComponentTrend::label() { return "Even Components"; }

} // namespace data
} // namespace norva
