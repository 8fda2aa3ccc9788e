#pragma once

// How many components and variants an analyzer builds over a settings
// record, and how many steps its linguistic builders take over the lags,
// counted without building them; and the check that refuses, before
// anything is built, a list whose analysis would need more memory than
// this process can take (memory_need.h, memory_room.h), since legal but
// enormous ranges (every family on, seasons, second-order k and periods
// from 1 to 100: 8218400 variants) would exhaust it, or lag ranges far
// beyond the dialog's 0 to 4, which would keep the builders' loops running
// for hours.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace norva {
namespace data {

class Settings;

// Counts too large for 64 bits saturate at UINT64_MAX.
struct VariantCount {
    std::uint64_t components = 0;
    std::uint64_t variants = 0;
    // The components by family: rule-based, linguistic, independent
    // linguistic, and second-order ones of each trend (inverse and
    // averaged, as many of each).
    std::uint64_t ruleComponents = 0;
    std::uint64_t linguisticComponents = 0;
    std::uint64_t independentComponents = 0;
    std::uint64_t secondOrderComponents = 0;
    // The steps of the linguistic builders' loops, which go through every
    // value, difference and second-difference lag of the ranges, nested,
    // whatever the totals keep: the passes through the loop bodies and the
    // variables they copy.
    std::uint64_t lagSteps = 0;
};

// The numbers of components and variants that DataAnalyzer builds: the
// components of every family switched on, times the values of k, the
// decompositions and the trend kinds; and the steps of its lag loops.
VariantCount count_variants(const Settings& settings);

// The most lag steps the analyzer takes: at most about a second of work
// (a step that makes a second-difference variable takes the longest, about
// a microsecond), where the dialog's lags from 0 to 4 take 530 steps.
constexpr std::uint64_t max_lag_steps = std::uint64_t(1) << 20;

// Thrown when the settings' list needs more memory than there is room
// for, or more lag steps than max_lag_steps: count() and limit() are the
// need and the room in bytes, or the steps and their limit.
class TooManyVariants : public std::length_error {
public:
    TooManyVariants(const std::string& what, std::uint64_t count, std::uint64_t limit);
    std::uint64_t count() const { return count_; }
    std::uint64_t limit() const { return limit_; }

private:
    std::uint64_t count_;
    std::uint64_t limit_;
};

// Throws TooManyVariants when the settings give more lag steps than
// max_lag_steps, or when building their variants and analysing a series
// of seriesLength values with them (0: building alone), with the batch
// report when withReport, needs more than room bytes; its text gives the
// variants, the components, the need and the room.
void check_variant_count(const Settings& settings, unsigned seriesLength, bool withReport,
                         std::uint64_t room);

// The room for an analysis now: memory_room of the system's texts, with
// the heap free and replacedAnalysis, the heap held by an analysis that the
// new one replaces and that is dropped before it is built.
std::uint64_t analysis_room(std::uint64_t replacedAnalysis = 0);

// check_variant_count in analysis_room(replacedAnalysis). Where the list
// does not fit that room, the free heap goes back to the system first and
// the room is read again; otherwise the heap stays for the analysis, which
// would fault it in again.
void check_analysis_room(const Settings& settings, unsigned seriesLength, bool withReport,
                         std::uint64_t replacedAnalysis = 0);

// check_analysis_room for an analysis of the series file at path now,
// replacing one that holds replacedAnalysis. The series' length is read
// from the file first (a file without a series, or a missing one, counts
// none); one that is not a regular file (a pipe is read once only) counts
// as the longest series, max_serie_length values.
void check_analysis_memory(const Settings& settings, const std::string& path, bool withReport,
                           std::uint64_t replacedAnalysis = 0);

} // namespace data
} // namespace norva
