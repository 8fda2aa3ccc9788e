/*
 * Scores each added predictor variant on a series and keeps the outcome in results, which every
 * method here shares. analyzeSerie trains each variant on all but the last v values and measures
 * its forecast of them. With a testing length, it retrains the variant on those values and
 * measures a forecast of the testing values taken from the end of whole. A variant that fails
 * keeps +infinity for the failed step; results are then sorted, and bestIndex, rankingOrder and
 * report read them.
 */
#include "forecasting/analysis/serie_analyzer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <locale>
#include <new>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "forecasting/series/select.h"
#include "numerics/core/constants.h"
#include "numerics/linalg/double_vector.h"
#include "numerics/stats/error_measures.h"

namespace norva {
namespace data {

void SerieAnalyzer::addPredictor(yasper::ptr<Predictor> p, std::string name)
{
    results.emplace_back(std::move(p), std::move(name), math::real_inf);
}

std::size_t SerieAnalyzer::analyzeSerie(Serie& serie, Serie& whole, unsigned v, Settings* settings)
{
    const unsigned m = serie.size();
    // With m = 100 and v = 20, the variant trains on the first 80 values and is scored on the last
    // 20; m below v gives no such split.
    if (m < v)
        return 0; // no training and validation parts to evaluate on
    const unsigned trainEnd = m - v;
    doubleVector& values = serie.getValues();
    const doubleVector training = select(values, 0, trainEnd, 1);
    const doubleVector all = select(values, 0, m, 1);
    const doubleVector validation = select(values, trainEnd, m, 1);
    // A negative testing length counts as none.
    const unsigned t = settings->testingLength > 0 ? unsigned(settings->testingLength) : 0;
    const int total = int(results.size());

    for (std::size_t i = 0; i < results.size(); ++i) {
        std::cout << '.' << std::flush;
        AnalyseInfo& entry = results[i];
        // The variant sees only the training values, so the validation values it gives are
        // forecasts.
        entry.predictor->setValues(training);
        double validationError = math::real_inf;
        double testingError = math::real_inf;
        try {
            // Reading past the known values trains the variant and forecasts.
            const doubleVector forecast = select_ptr(entry.predictor, trainEnd, m, 1);
            validationError = relative_distance(validation, forecast);
            if (t > 0) {
                // Retrained on all m values, the variant forecasts past the validation part, to be
                // matched against the last t values of whole.
                entry.predictor->setValues(all);
                const unsigned n = whole.size();
                // Throwing leaves the testing error at +infinity and keeps the validation error
                // already measured.
                if (n < t)
                    throw std::length_error("testing part longer than the series");
                const doubleVector testing = select(whole.getValues(), n - t, n, 1);
                const doubleVector testForecast = select_ptr(entry.predictor, m, m + t, 1);
                testingError = relative_distance(testing, testForecast);
            }
        } catch (...) {
            // A variant that cannot train or forecast keeps +infinity for
            // the step that failed.
        }
        entry.validationError = validationError;
        entry.testingError = testingError;
        settings->setGauge(int(i), total);
        settings->watchGUI();
        // A stop returns how many entries were scored and leaves results unsorted.
        if (settings->stopRequested)
            return i + 1;
    }
    sortResults();
    return results.size();
}

// stable_sort keeps entries that compare equal in the order they were added.
void SerieAnalyzer::sortResults() { std::stable_sort(results.begin(), results.end()); }

std::size_t SerieAnalyzer::bestIndex() const
{
    // Returns results.size() when results is empty or every validation error is NaN; with the
    // strict comparison, the earliest of equal errors wins.
    std::size_t best = results.size();
    for (std::size_t i = 0; i < results.size(); ++i) {
        const double e = results[i].validationError;
        if (std::isnan(e))
            continue;
        if (best == results.size() || e < results[best].validationError)
            best = i;
    }
    return best;
}

yasper::ptr<Predictor> SerieAnalyzer::bestPredictor() const
{
    const std::size_t i = bestIndex();
    if (i == results.size())
        return yasper::ptr<Predictor>();
    return results[i].predictor;
}

std::vector<std::size_t> SerieAnalyzer::rankingOrder() const
{
    // Sorts indices rather than entries, so results keep their order.
    std::vector<std::size_t> order(results.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return results[a] < results[b]; });
    return order;
}

void SerieAnalyzer::report(std::ostream& os) const
{
    for (const AnalyseInfo& entry : results) {
        // Numbers with '.' whatever the caller's stream is imbued with.
        std::ostringstream line;
        line.imbue(std::locale::classic());
        line << "validation error: " << entry.validationError
             << ", testing error: " << entry.testingError << ", " << entry.name;
        try {
            line << entry.predictor->getDescription();
        } catch (const std::bad_alloc&) {
            throw; // a report cut short by memory is not written
        } catch (...) {
            // The line ends after the name.
        }
        line << '\n';
        os << line.str();
    }
}

} // namespace data
} // namespace norva
