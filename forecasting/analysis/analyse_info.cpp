/*
 * Builds analysis variants with no testing error yet and compares them by validation error alone.
 */
#include "forecasting/analysis/analyse_info.h"

#include <cmath>
#include <utility>

#include "numerics/core/constants.h"

namespace norva {
namespace data {

AnalyseInfo::AnalyseInfo(yasper::ptr<Predictor> p, std::string n, double validation)
    : predictor(std::move(p)), name(std::move(n)), validationError(validation),
      testingError(math::real_inf)
{
}

bool error_ranks_before(double a, double b)
{
    // A NaN never ranks before anything, not even another NaN, so two NaNs count as equal.
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

bool operator<(const AnalyseInfo& a, const AnalyseInfo& b)
{
    return error_ranks_before(a.validationError, b.validationError);
}

} // namespace data
} // namespace norva
