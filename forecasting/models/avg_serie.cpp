#include "forecasting/models/avg_serie.h"

#include "numerics/core/scalar_functions.h"

#include <utility>

namespace norva {
namespace data {

AvgSerie::AvgSerie(yasper::ptr<Predictor> s1, yasper::ptr<Predictor> s2)
    : m_s1(std::move(s1)), m_s2(std::move(s2))
{
}

// The two models may share a component predictor, and each training hands
// it new values: S1 always goes first, in statements of its own.

std::string AvgSerie::description()
{
    const std::string d1 = m_s1->getDescription();
    const std::string d2 = m_s2->getDescription();
    return "Avg[S1: " + d1 + ", S2: " + d2 + "]";
}

void AvgSerie::getReady()
{
    m_s1->setValues(values);
    m_s2->setValues(values);
}

double AvgSerie::doPredict(unsigned h)
{
    const double p1 = m_s1->predict(h);
    const double p2 = m_s2->predict(h);
    return norva::math::avg(p1, p2);
}

} // namespace data
} // namespace norva
