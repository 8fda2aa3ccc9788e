#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "forecasting/analysis/component_predictor.h"
#include "forecasting/analysis/serie_analyzer.h"
#include "forecasting/analysis/serie_info.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/linguistic/rule_base_cache.h"
#include "forecasting/series/predictor.h"
#include "numerics/core/yasper.h"
#include "numerics/text/replacing_file.h"

namespace norva {
namespace data {

// Builds the named model variants that the settings ask for and analyses
// series files with them. The settings record is not owned and must outlive
// the analyzer; the settings in force at construction decide the variants.
class DataAnalyzer {
public:
    Settings* settings;
    unsigned validationLength;           // replaced at every analysis
    SerieAnalyzer globalResults;         // the variants in building order
    std::vector<SerieInfo> serieResults; // one per analysed series
    std::vector<ComponentPredictor> componentPredictors;

    // Builds every component and variant. Throws TooManyVariants
    // (variant_count.h), having built nothing, when building them alone
    // needs more memory than this process can take; a caller that knows
    // the series checks its whole analysis first (check_analysis_memory).
    DataAnalyzer(Settings* settings, unsigned validationLength);
    ~DataAnalyzer();
    DataAnalyzer(const DataAnalyzer&) = delete;
    DataAnalyzer& operator=(const DataAnalyzer&) = delete;

    // Analyses one series file: evaluates every variant, writes the
    // best-forecast file (fileName + "_best.txt", through ReplacingFile, so a
    // failed write keeps the file before) and records one SerieInfo. When the
    // best variant cannot forecast the future values the next ones in ranking
    // order are tried, with progress through the settings after each
    // (setSearchGauge). A stop ends that search: one requested during it,
    // and one that ended the evaluation, before the search tries any
    // variant; then no future values are written.
    // Returns the head's testing error, +infinity when the file holds no
    // series.
    double analyze(const std::string& fileName);

    // Set by analyze when the best-forecast file could not be written;
    // empty otherwise.
    std::optional<WriteFailure> bestFileFailure;
    // Set by analyze once the best-forecast file is written; it stays set
    // when the analysis fails after that.
    bool bestFileWritten = false;

    // Batch report of series result 0 (after agregateResults()).
    void report(std::ostream& os);
    // The line of figures of series result 0.
    void writeStats(std::ostream& os);
    // Mean finite validation error per list position over all series
    // results, stored in globalResults.
    void agregateResults();
    // Each series followed by its best variant's forecasts, one line each.
    void writeBestPrediction(std::ostream& os);

    // The heap allocated since this analyzer began building and still in
    // use: about what dropping it gives back (0 where the allocator keeps
    // no figures, process_heap.h).
    std::uint64_t heldHeap() const;

    void initGlobalResults();
    void initComponentPredictors();
    void initRuleComponentPredictor();
    void initLinguisticComponentPredictor();
    void initIndependentLinguisticComponentPredictor();
    void initSecondOrderInvTrComponentPredictor();
    void initSecondOrderAvgCmpComponentPredictor();
    void addInvVariants(yasper::ptr<Predictor> c, std::string name);
    void addAvgVariants(yasper::ptr<Predictor> c, std::string name);

private:
    // Calls build(inputs, number of inputs as text) for every input array
    // of the linguistic groups, in building order.
    template <class Build> void forEachInputArray(Build&& build);

    // The rule bases that the fuzzy components learn, shared between them.
    yasper::ptr<RuleBaseCache> learnedBases;
    std::uint64_t heapAtStart;
};

} // namespace data
} // namespace norva
