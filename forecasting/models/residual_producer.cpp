/*
 * Fits and runs the seasonal residual model. computeCoeficients cuts the values into whole seasons
 * and regresses each phase of a season on the same phase k seasons back. doPredict chains
 * forecasts through select, so horizons past one season read earlier forecasts. The forecast store
 * is cleared whenever the values change or training reruns, since it depends on both.
 */
#include "forecasting/models/residual_producer.h"

#include "forecasting/series/select.h"
#include "numerics/solvers/linear_lms_solve.h"

#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace norva {
namespace data {

ResidualProducer::ResidualProducer(unsigned seasons, unsigned period)
    : m_period(period), m_seasons(seasons)
{
}

doubleMatrix ResidualProducer::getResidualsMatrix()
{
    if (m_period == 0)
        throw std::domain_error("Period has to be positive.");
    // Integer division drops a partial last season: 10 values with period 4 give 2 rows.
    const unsigned rows = size() / m_period;
    doubleMatrix R(rows, m_period);
    for (unsigned i = 0; i < rows; ++i)
        for (unsigned j = 0; j < m_period; ++j)
            R[i][j] = values[i * m_period + j];
    return R;
}

void ResidualProducer::setValues(const doubleVector& v)
{
    Predictor::setValues(v);
    m_forecasts.clear();
}

void ResidualProducer::setValue(unsigned t, double x)
{
    Predictor::setValue(t, x);
    m_forecasts.clear();
}

std::string ResidualProducer::description()
{
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << "Steady[Free Seasons: " << m_seasons << "]";
    return os.str();
}

void ResidualProducer::getReady()
{
    m_forecasts.clear();
    computeCoeficients();
}

void ResidualProducer::computeCoeficients()
{
    const doubleMatrix R = getResidualsMatrix();
    const long long P = m_period;
    const long long k = m_seasons;
    // The last whole season is neither a target nor a predecessor.
    const long long targets = static_cast<long long>(R.nRows()) - k - 1;
    if (targets < 1)
        throw std::logic_error("Too few whole seasons for the residual model.");
    if (P * targets < k)
        throw std::logic_error("Too few values for the residual model's coefficients.");

    // Example: 6 whole seasons and k = 2 give 3 targets, rows 2 to 4, with predecessors starting
    // at rows 0 to 2.
    const unsigned T = static_cast<unsigned>(targets);
    doubleMatrix A(m_period * T, m_seasons);
    doubleVector y(m_period * T);
    for (unsigned i = 0; i < T; ++i) {
        for (unsigned j = 0; j < m_period; ++j) {
            const unsigned r = i * m_period + j;
            y[r] = R[m_seasons + i][j];
            // Column l holds the phase-j value of season i + l, so the columns run from the oldest
            // predecessor to the newest.
            for (unsigned l = 0; l < m_seasons; ++l)
                A[r][l] = R[i + l][j];
        }
    }
    // One equation per phase of each target season, one unknown per predecessor season.
    coefficients.resize(norva::math::linear_LMS_solve(A, y));
}

double ResidualProducer::doPredict(unsigned h)
{
    // Each forecast reads only forecasts of lower horizons, so filling the
    // store upwards serves every such read from it.
    while (m_forecasts.size() <= h)
        m_forecasts.push_back(computeForecast(static_cast<unsigned>(m_forecasts.size())));
    return m_forecasts[h];
}

double ResidualProducer::computeForecast(unsigned h)
{
    const long long span = static_cast<long long>(m_period) * m_seasons;
    // Example: n = 12, P = 4, k = 2 and h = 0 read indices 4 and 8; from is negative whenever n +
    // h < P * k.
    const long long from = static_cast<long long>(size()) + h - span;
    if (from < 0)
        throw std::out_of_range("Residual model reads before the series' start.");
    const long long to = from + span;
    // The upper end must fit in unsigned, the type select takes its bounds in.
    if (to > std::numeric_limits<unsigned>::max())
        throw std::out_of_range("Index out of range");
    const doubleVector inputs
        = select(*this, static_cast<unsigned>(from), static_cast<unsigned>(to), m_period);
    return inputs.dot(coefficients);
}

} // namespace data
} // namespace norva
