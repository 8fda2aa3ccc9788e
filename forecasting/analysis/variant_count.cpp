#include "forecasting/analysis/variant_count.h"

#include "forecasting/analysis/settings.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace norva {
namespace data {

namespace {

// Wide enough for every product of ranges of int before saturation.
using Wide = __int128;

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr Wide kWideMax = Wide(kMax);

Wide saturated_product(Wide a, Wide b)
{
    if (a == 0 || b == 0)
        return 0;
    if (a > kWideMax || b > kWideMax / a)
        return kWideMax + 1;
    return a * b;
}

std::uint64_t saturate(Wide x) { return x > kWideMax ? kMax : std::uint64_t(x); }

// Values of from, from + step, ... up to to that are at least `least`, as
// the builders' loops take them.
Wide range_count(long long from, long long to, long long step, long long least)
{
    if (from < least)
        from += (least - from + step - 1) / step * step;
    return from > to ? 0 : (to - from) / step + 1;
}

// Triples (a, b, c) with 0 <= a < size[0], 0 <= b < size[1], 0 <= c <
// size[2] and a + b + c <= s, by inclusion and exclusion over the upper
// bounds: the triples of non-negative numbers with a sum up to x are
// (x + 1)(x + 2)(x + 3) / 6.
Wide sums_up_to(const Wide (&size)[3], Wide s)
{
    s = std::min(s, size[0] + size[1] + size[2] - 3);
    if (s < 0)
        return 0;
    Wide count = 0;
    for (int mask = 0; mask < 8; ++mask) {
        Wide x = s;
        int sign = 1;
        for (int i = 0; i < 3; ++i)
            if (mask & (1 << i)) {
                x -= size[i];
                sign = -sign;
            }
        if (x >= 0)
            count += sign * ((x + 1) * (x + 2) * (x + 3) / 6);
    }
    return count;
}

// The input arrays of the linguistic enumeration: a kind switched on adds
// 0, 1, ... of its lag count minus one variables over its loop, a kind
// switched off adds none and repeats the arrays once per lag; an array is
// built when its number of variables lies within the totals.
Wide input_arrays(const Settings& s)
{
    const struct {
        bool on;
        int from, to;
    } kinds[3] = {{s.useValue, s.valueLagFrom, s.valueLagTo},
                  {s.useDifference, s.differenceLagFrom, s.differenceLagTo},
                  {s.useSecondDifference, s.secondDifferenceLagFrom, s.secondDifferenceLagTo}};
    Wide size[3];
    Wide repeats = 1;
    for (int i = 0; i < 3; ++i) {
        const Wide lags = range_count(kinds[i].from, kinds[i].to, 1, kinds[i].from);
        if (lags == 0)
            return 0;
        size[i] = kinds[i].on ? lags : 1;
        if (!kinds[i].on)
            repeats *= lags;
    }
    if (s.totalFrom > s.totalTo)
        return 0;
    return repeats * (sums_up_to(size, s.totalTo) - sums_up_to(size, Wide(s.totalFrom) - 1));
}

std::uint64_t proc_statm_bytes(int field)
{
    std::ifstream statm("/proc/self/statm");
    unsigned long long value = 0;
    for (int i = 0; i <= field; ++i)
        if (!(statm >> value))
            return 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    return value * std::uint64_t(page > 0 ? page : 4096);
}

// What a resource limit leaves beyond the part already in use.
std::uint64_t left_by_limit(int resource, std::uint64_t used)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kMax;
    const std::uint64_t cap = limit.rlim_cur;
    return cap > used ? cap - used : 0;
}

std::string count_text(std::uint64_t n)
{
    return n == kMax ? "at least " + std::to_string(n) : std::to_string(n);
}

} // namespace

VariantCount count_variants(const Settings& s)
{
    Wide components = 0;
    components += s.linear ? 1 : 0;
    components += s.winters ? 1 : 0;
    if (s.linguisticOld)
        components += range_count(s.ruleInputsFrom, s.ruleInputsTo, 1, 0);
    const Wide arrays = (s.linguisticNew || s.linguisticIndependent) ? input_arrays(s) : 0;
    if (s.linguisticNew)
        components += 2 * arrays;
    if (s.linguisticIndependent)
        components += 2 * arrays;
    const Wide decompositions = (s.additive ? 1 : 0) + (s.multiplicative ? 1 : 0);
    if (s.secondOrder && s.invTrend) {
        // Inverse and averaged components per period, k and decomposition.
        const Wide periods = range_count(s.periodFrom, s.periodTo, 2, 1);
        const Wide ks = range_count(s.secondOrderFrom, s.secondOrderTo, 1, 1);
        components += saturated_product(saturated_product(2 * periods, ks), decompositions);
    }
    const Wide seasons = range_count(s.seasonFrom, s.seasonTo, 1, 1);
    const Wide trends = (s.invTrend ? 1 : 0) + (s.avgTrend ? 1 : 0);
    VariantCount count;
    count.components = saturate(components);
    count.variants = saturate(saturated_product(
        saturated_product(saturated_product(components, seasons), decompositions), trends));
    return count;
}

std::uint64_t variant_limit()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page = ::sysconf(_SC_PAGESIZE);
    std::uint64_t room = pages > 0 && page > 0 ? std::uint64_t(pages) * std::uint64_t(page) : kMax;
    room = std::min(room, left_by_limit(RLIMIT_AS, proc_statm_bytes(0)));
    room = std::min(room, left_by_limit(RLIMIT_DATA, proc_statm_bytes(5)));
    return room / 2 / bytes_per_variant;
}

TooManyVariants::TooManyVariants(const std::string& what, std::uint64_t count, std::uint64_t limit)
    : std::length_error(what), count_(count), limit_(limit)
{
}

void check_variant_count(const Settings& settings, std::uint64_t limit)
{
    const VariantCount count = count_variants(settings);
    const auto refuse = [limit](std::uint64_t n, const char* what) {
        throw TooManyVariants("The chosen methods give " + count_text(n) + " " + what
                                  + ", more than the " + std::to_string(limit)
                                  + " that this machine's memory can hold; narrow the ranges "
                                    "or switch methods off.",
                              n, limit);
    };
    if (count.variants > limit)
        refuse(count.variants, "variants");
    if (count.components > limit)
        refuse(count.components, "base forecasters");
}

} // namespace data
} // namespace norva
