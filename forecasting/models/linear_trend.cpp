/*
 * Fits the least-squares line in getReady through linear_regression, then evaluates it for trend
 * values and forecasts; the description is written in the classic locale, so the decimal point
 * never depends on the user's settings.
 */
#include "forecasting/models/linear_trend.h"

#include "numerics/stats/linear_regression.h"

#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace norva {
namespace data {

std::string LinearTrend::params() const
{
    std::ostringstream os;
    os.imbue(std::locale::classic());
    // A NaN slope or intercept counts as not 0.
    if (!(slope == 0))
        os << slope << "*t ";
    if (intercept > 0)
        os << "+";
    if (!(intercept == 0))
        os << intercept;
    return os.str();
}

std::string LinearTrend::description() { return "Linear[" + params() + "]"; }

void LinearTrend::getReady() { linear_regression(values, intercept, slope); }

double LinearTrend::getTrendValue(unsigned t)
{
    checkReady();
    // Index t lies at abscissa t + 1: with intercept 2 and slope 0.5, t = 0 gives 2.5.
    return intercept + slope * (static_cast<double>(t) + 1);
}

double LinearTrend::doPredict(unsigned h)
{
    // Summed in 64 bits so that size() + h cannot wrap before the range check.
    const unsigned long long t = static_cast<unsigned long long>(size()) + h;
    if (t > std::numeric_limits<unsigned>::max())
        throw std::out_of_range("Index out of range");
    return getTrendValue(static_cast<unsigned>(t));
}

} // namespace data
} // namespace norva
