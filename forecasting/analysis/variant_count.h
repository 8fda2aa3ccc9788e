#pragma once

// How many components and variants an analyzer builds over a settings
// record, counted without building them, and the most that this process
// can hold. The analyzer's constructor refuses a list beyond that before it
// builds anything, since legal but enormous ranges (every family on, seasons,
// second-order k and periods from 1 to 100: 8218400 variants) would exhaust
// the memory.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace norva {
namespace data {

class Settings;

// Counts saturate at UINT64_MAX.
struct VariantCount {
    std::uint64_t components = 0;
    std::uint64_t variants = 0;
};

// The numbers of components and variants that DataAnalyzer builds: the
// components of every family switched on, times the values of k, the
// decompositions and the trend kinds.
VariantCount count_variants(const Settings& settings);

// The memory a variant takes, in bytes, as bench/variant_memory measures
// it: about 1.2 KB when built; after an analysis, which the variants keep,
// 7 KB (classic families) to 25 KB (fuzzy families) on the 144 values of
// the sample series, and 54 KB to 83 KB on 1000 values, the most a series
// file holds.
constexpr std::uint64_t bytes_per_variant = 64 * 1024;

// The most variants, and the most components, that this process may build:
// half of the memory it can still take (the machine's physical memory, and
// what its address-space and data-size limits leave), divided by
// bytes_per_variant. A list at the limit analysed on the longest series
// stays within two thirds of that memory.
std::uint64_t variant_limit();

// Thrown when the settings give more components or variants than the limit.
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
// when the settings give more variants or more components than limit.
void check_variant_count(const Settings& settings, std::uint64_t limit);

} // namespace data
} // namespace norva
