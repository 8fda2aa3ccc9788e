#pragma once

// How many components and variants an analyzer builds over a settings
// record, and how many steps its linguistic builders take over the lags,
// counted without building them, and the most that this process can hold.
// The analyzer's constructor refuses a list beyond that before it builds
// anything, since legal but enormous ranges (every family on, seasons,
// second-order k and periods from 1 to 100: 8218400 variants) would exhaust
// the memory, and lag ranges far beyond the dialog's 0 to 4 would keep the
// builders' loops running for hours.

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

// The memory a variant takes, in bytes, as bench/variant_memory measures
// it: about 1.2 KB when built; after an analysis, which the variants keep,
// 7 KB (classic families) to 25 KB (fuzzy families) on the 144 values of
// the sample series, and 54 KB to 88 KB on 1000 values, the most a series
// file holds.
constexpr std::uint64_t bytes_per_variant = 96 * 1024;

// The most lag steps the analyzer takes: at most about a second of work
// (a step that makes a second-difference variable takes the longest, about
// a microsecond), where the dialog's lags from 0 to 4 take 530 steps.
constexpr std::uint64_t max_lag_steps = std::uint64_t(1) << 20;

// The most variants, and the most components, that this process may build:
// half of the memory it can still take (memory_room.h: the memory
// available, and what its control group and its address-space and
// data-size limits leave), divided by bytes_per_variant. A list at the
// limit analysed on the longest series stays within half of that memory.
std::uint64_t variant_limit();

// Thrown when the settings give more components, variants or lag steps
// than their limit.
class TooManyVariants : public std::length_error {
public:
    TooManyVariants(const std::string& what, std::uint64_t count, std::uint64_t limit);
    std::uint64_t count() const { return count_; }
    std::uint64_t limit() const { return limit_; }

private:
    std::uint64_t count_;
    std::uint64_t limit_;
};

// Throws TooManyVariants, with a text that gives the count and the limit,
// when the settings give more variants or more components than limit, or
// more lag steps than max_lag_steps.
void check_variant_count(const Settings& settings, std::uint64_t limit);

} // namespace data
} // namespace norva
