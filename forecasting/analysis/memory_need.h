#pragma once

// The memory that an analysis of a variant list takes at its peak,
// estimated from what the list holds before any of it is built. The
// figures come from bench/variant_memory, which measures the growth of the
// resident set and of the address space of each of a table of lists on
// series of 60 to 1000 values, and the estimate covers every peak measured
// there (the README gives the figures).
//
// What takes the memory:
// - every variant: its models keep a few copies of the series and of its
//   F-transform components (an averaged variant two models); a
//   second-order component counts as a variant of its kind;
// - every rule base a fuzzy component learns, whose size grows with its
//   variables (inputs and output) and with the rows it learns from, the
//   F-transform components of the values it is trained on (one per half
//   season, 6 values) less those its lags and its output's shift take.
//   Rule-based and linguistic components learn one base per set of values
//   they are trained on: the training part, the part before the testing
//   values when there are some, and for the best variant and the variants
//   the window shows the series without its validation part and the whole
//   series. An independent linguistic component learns one base per
//   component it forecasts on each of those sets (the validation,
//   testing or prediction values over 6, and two more), kept by a cache of
//   1024 bases, and keeps each one's description;
// - the descriptions of the variants, held three times over while the
//   batch report is composed.

#include <cstdint>

namespace norva {
namespace data {

class Settings;

// The figures of the estimate, in bytes.
struct MemoryFigures {
    double fixed;               // the analysis' own buffers
    double componentBuilt;      // a component before training
    double variantBuilt;        // a variant before training
    double variantPerValue;     // a variant, per series value
    double ruleVariable0;       // a rule-based base, per variable ...
    double ruleVariableRow;     // ... and per row learned from ...
    double ruleVariableMax;     // ... at most
    double linguisticVariable0; // the same for a linguistic base
    double linguisticVariableRow;
    double linguisticVariableMax;
    double descriptionPerRuleVariable; // description text
    double reportLine;                 // a variant's report line, less its description
    double reportCopies;               // report text held at once, in copies of it
    double cachedBases;                // bases the learning cache keeps
};

// Measured with bench/variant_memory (README, Benchmarks).
extern const MemoryFigures measured_figures;

struct MemoryNeed {
    std::uint64_t variants = 0;
    std::uint64_t components = 0;
    std::uint64_t ruleComponents = 0;
    std::uint64_t linguisticComponents = 0;
    std::uint64_t independentComponents = 0;
    // The estimated peak; UINT64_MAX when it exceeds 64 bits or the lag
    // ranges are too wide to go through (check_variant_count refuses those
    // for their steps).
    std::uint64_t bytes = 0;
};

// The need of building the variants that settings give and analysing a
// series of seriesLength values with them (0: building alone), with the
// batch report when withReport.
MemoryNeed memory_need(const Settings& settings, unsigned seriesLength, bool withReport,
                       const MemoryFigures& figures = measured_figures);

} // namespace data
} // namespace norva
