#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "forecasting/analysis/analyse_info.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/series/predictor.h"
#include "forecasting/series/serie.h"
#include "numerics/core/yasper.h"

namespace norva {
namespace data {

// The list of variants of one analysis with their errors. Copying the list
// copies the entries; the copies share the predictors.
class SerieAnalyzer {
public:
    std::vector<AnalyseInfo> results;

    // Appends a variant that has not been evaluated: both errors +infinity.
    void addPredictor(yasper::ptr<Predictor> p, std::string name);
    std::size_t size() const { return results.size(); }

    // Evaluates every variant in list order: trained on serie without its
    // last v values and scored on those; with a testing part set in the
    // settings, retrained on all of serie and scored on the last
    // testingLength values of whole. Prints one '.' per variant, reports
    // progress through the settings and stops after the variant in hand
    // when a stop is requested (the list then stays in building order).
    // A complete run ends sorted. A serie shorter than v evaluates nothing.
    // Returns how many variants were evaluated (all of them after a
    // complete run).
    std::size_t analyzeSerie(Serie& serie, Serie& whole, unsigned v, Settings* settings);

    // Stable sort by validation error; NaN errors go last.
    void sortResults();

    // Index of the first entry whose validation error no other undercuts,
    // never one with a NaN error; size() when there is none (empty list, or
    // every error NaN).
    std::size_t bestIndex() const;
    // The predictor of that entry; an empty pointer when there is none.
    yasper::ptr<Predictor> bestPredictor() const;
    // The entries' indices in the order the sort gives them (list order
    // after a complete run).
    std::vector<std::size_t> rankingOrder() const;

    // One line per variant: errors, then its name and description.
    void report(std::ostream& os) const;
};

} // namespace data
} // namespace norva
