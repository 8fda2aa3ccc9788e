#include "forecasting/residuals/residualizer.h"

#include <locale>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace norva {
namespace data {

Residualizer::Residualizer(unsigned shift) : m_shift(shift) { }

void Residualizer::setTrend(yasper::ptr<TrendProducer> trend) { m_trend = std::move(trend); }

void Residualizer::setValues(const doubleVector& v)
{
    const unsigned n = v.size();
    if (n < m_shift) {
        std::ostringstream msg;
        msg.imbue(std::locale::classic());
        msg << "Series of " << n << " values is shorter than the residual shift " << m_shift << ".";
        throw std::out_of_range(msg.str());
    }
    const unsigned count = n - m_shift;
    // v may be our own values: copy before anything changes.
    const doubleVector series(v);
    TrendProducer& trend = *m_trend;
    trend.setValues(series);
    doubleVector residuals(count);
    for (unsigned p = 0; p < count; ++p)
        residuals[p] = getResidual(series[p + m_shift], trend[p + m_shift]);
    Serie::setValues(residuals);
}

double Residualizer::getValue(unsigned t)
{
    // Unsigned on purpose: a time before the shift wraps past the data and
    // fails the range check.
    return Serie::getValue(t - m_shift);
}

} // namespace data
} // namespace norva
