#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "forecasting/analysis/serie_analyzer.h"
#include "forecasting/series/serie.h"

namespace norva {
namespace data {

// One analysed series: the variant list as the analysis left it (sorted
// after a complete run, in building order after a stop), the series' name
// and the whole series as read, testing part included.
struct SerieInfo {
    SerieAnalyzer serieAnalyzer;
    std::string name;
    Serie serie;
    // How many variants the evaluation took, from the list's start: all of
    // them after a complete run, fewer after a stop.
    std::size_t evaluated = 0;
    // The list index of the variant whose forecasts of the future values
    // the best-forecast file holds; -1 when none were asked for or none
    // could be made.
    long futureVariant = -1;
    // Whether a stop ended the evaluation (after `evaluated` variants; the
    // list then stays in building order).
    bool evaluationStopped = false;
    // Whether a stop ended the search for a variant that forecasts them in
    // place of the best one (no future values were then written); a stop
    // that ended the evaluation ends the search too, before its first try.
    bool searchStopped = false;
    // What the analysis said on standard output when the best variant
    // could not forecast the future values; empty otherwise.
    std::string forecastNote;

    SerieInfo(const SerieAnalyzer& analyzer, std::string n, const Serie& s)
        : serieAnalyzer(analyzer), name(std::move(n)), serie(s)
    {
    }
};

} // namespace data
} // namespace norva
