/*
 * A ComponentTrend that maps time t to the odd component index 2 * ((t - half) / period) + 1. It
 * throws before the first half period.
 */
#include "forecasting/trends/odd_component_trend.h"

#include <stdexcept>
#include <utility>

namespace norva {
namespace data {

OddComponentTrend::OddComponentTrend(yasper::ptr<Predictor> componentPredictor, unsigned period)
    : ComponentTrend(std::move(componentPredictor), period)
{
}

double OddComponentTrend::getTrendValue(unsigned t)
{
    // The check comes before training, so an early t throws without training. It also keeps t -
    // half_period() from wrapping.
    if (t < half_period())
        throw std::out_of_range("Index out of range");
    // Training rejects the period 0 before the division.
    checkReady();
    // With period 12 the half is 6: times 6..17 give (t - 6) / 12 = 0 and component 1, and time 18
    // gives 2 * 1 + 1 = 3.
    return component(2ull * ((t - half_period()) / period()) + 1);
}

std::string OddComponentTrend::label() { return "Odd Components"; }

} // namespace data
} // namespace norva
