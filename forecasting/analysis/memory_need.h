#pragma once

// The memory that an analysis of a variant list takes at its peak,
// estimated from what the list holds before any of it is built. The
// figures come from bench/variant_memory, which measures the growth of the
// resident set and of the address space of a table of lists and of a sweep
// of random ones on series of 60 to 1000 values, and the estimate covers
// every peak measured there (the README gives the figures).
//
// The need is the sum of the terms of MemoryTerms, which the bench prints
// beside each peak:
// - building: the analysis' own buffers, every component and variant built;
// - series: every trained variant's models keep a few copies of the series
//   and of its F-transform components (an averaged variant two models); a
//   second-order component counts as a variant of its kind;
// - bases: every rule base a fuzzy component keeps from the evaluation,
//   whose size grows with its variables (inputs and output) and with the
//   rows it learns from, the F-transform components of the values it is
//   trained on (one per half season, 6 values) less those its lags and its
//   output's shift take. Rule-based and linguistic components learn one
//   base per set of values they are trained on: the training part, and the
//   part before the testing values when there are some. An independent
//   linguistic component learns one base per component it forecasts on
//   each of those sets (the validation or testing values over 6, and two
//   more) and keeps each one's description. Components over equal input
//   arrays (a kind of variable switched off leaves its lag range to give
//   the same array again) learn from equal matrices and share their bases;
// - shown: the bases that the best variant, the variants the window shows
//   and a stand-in for the best one learn on the series without its
//   validation part and on the whole series. When independent components
//   cannot forecast every future value, the search for a stand-in may try
//   every one of them on the whole series before one that can, each
//   keeping the descriptions of what it learned;
// - cache: the independent components' bases, which only the learning
//   cache of 1024 bases keeps, the latest first;
// - drawing (a Recompute): the window's curves of the shown variants over
//   the series and the prediction values, and their lines, each with its
//   component's description;
// - report (a batch): the batch report's text, each variant's line with
//   its description, in a block that doubles as it grows.

#include <cstdint>

#include "forecasting/analysis/variant_count.h"

namespace norva {
namespace data {

class Settings;

// The figures of the estimate, in bytes.
struct MemoryFigures {
    double fixed;               // the analysis' own buffers
    double componentBuilt;      // a component before training
    double variantBuilt;        // a variant before training
    double variantPerValue;     // an inverse variant, per series value
    double averagedPerValue;    // an averaged variant, per series value
    double ruleVariable0;       // a rule-based base, per variable ...
    double ruleVariableRow;     // ... and per row learned from ...
    double ruleVariableMax;     // ... at most
    double linguisticVariable0; // the same for a linguistic base
    double linguisticVariableRow;
    double linguisticVariableMax;
    double independentVariable0; // the same for an independent component's base
    double independentVariableRow;
    double independentVariableMax;
    double descriptionPerRuleVariable; // description text
    double cachedBases;                // bases the learning cache keeps
    double drawnValue;                 // a curve's value while the window draws it
    double forecastValue;              // a shown variant's future value, as its models keep it
    double lineCopies;                 // a shown line's text held while drawn, in copies
    double reportLine;         // an inverse variant's line, its component's description left out
    double averagedReportLine; // the same of an averaged variant
    double secondOrderDescription; // a second-order component's description
    double reportCopies;           // report text held at once, in copies (its block
                                   // doubles as it grows)
};

// Measured with bench/variant_memory (README, Benchmarks).
extern const MemoryFigures measured_figures;

// The terms of the need, in bytes (the header's comment says what each
// counts).
struct MemoryTerms {
    double building = 0;
    double series = 0;
    double bases = 0;
    double shown = 0;
    double cache = 0;
    double drawing = 0;
    double report = 0;
    double sum() const { return building + series + bases + shown + cache + drawing + report; }
};

struct MemoryNeed {
    VariantCount count;
    MemoryTerms terms;
    // The estimated peak, the terms' sum rounded up; UINT64_MAX when it
    // exceeds 64 bits or the lag ranges are too wide to go through
    // (check_variant_count refuses those for their steps).
    std::uint64_t bytes = 0;
};

// The need of building the variants that settings give and analysing a
// series of seriesLength values with them (0: building alone): with the
// window's drawing of the shown variants (a Recompute), or with the batch
// report instead when withReport (a batch, which draws nothing).
MemoryNeed memory_need(const Settings& settings, unsigned seriesLength, bool withReport,
                       const MemoryFigures& figures = measured_figures);

} // namespace data
} // namespace norva
