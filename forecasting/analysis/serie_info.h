#pragma once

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

    SerieInfo(const SerieAnalyzer& analyzer, std::string n, const Serie& s)
        : serieAnalyzer(analyzer), name(std::move(n)), serie(s)
    {
    }
};

} // namespace data
} // namespace norva
