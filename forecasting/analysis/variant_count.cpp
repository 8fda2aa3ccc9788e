#include "forecasting/analysis/variant_count.h"

#include "forecasting/analysis/memory_need.h"
#include "forecasting/analysis/memory_room.h"
#include "forecasting/analysis/process_heap.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/series/serie.h"
#include "forecasting/series/serie_file.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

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

// The steps of one linguistic builder's three nested loops over I value,
// J difference and K second-difference lags: I + I J + I J K passes
// through their bodies, and the variables copied: the pass over value lag
// i copies the i value variables before it (when values are used), and the
// pass over difference lag j within it those and the j difference
// variables before it (when differences are used).
Wide lag_steps(const Settings& s)
{
    const Wide i = range_count(s.valueLagFrom, s.valueLagTo, 1, s.valueLagFrom);
    const Wide j = range_count(s.differenceLagFrom, s.differenceLagTo, 1, s.differenceLagFrom);
    const Wide k = range_count(s.secondDifferenceLagFrom, s.secondDifferenceLagTo, 1,
                               s.secondDifferenceLagFrom);
    const Wide ij = saturated_product(i, j);
    Wide steps = i + ij + saturated_product(ij, k);
    if (s.useValue && i > 1)
        steps += saturated_product(saturated_product(i, i - 1) / 2, j + 1);
    if (s.useDifference && j > 1)
        steps += saturated_product(i, saturated_product(j, j - 1) / 2);
    return steps;
}

// A saturated count stands for one that 64 bits do not hold.
std::string count_text(std::uint64_t n)
{
    return n == kMax ? "more than " + std::to_string(n) : std::to_string(n);
}

} // namespace

VariantCount count_variants(const Settings& s)
{
    Wide components = 0;
    components += s.linear ? 1 : 0;
    components += s.winters ? 1 : 0;
    const Wide rule = s.linguisticOld ? range_count(s.ruleInputsFrom, s.ruleInputsTo, 1, 0) : 0;
    const Wide arrays = (s.linguisticNew || s.linguisticIndependent) ? input_arrays(s) : 0;
    const Wide linguistic = s.linguisticNew ? 2 * arrays : 0;
    const Wide independent = s.linguisticIndependent ? 2 * arrays : 0;
    const Wide decompositions = (s.additive ? 1 : 0) + (s.multiplicative ? 1 : 0);
    Wide secondOrder = 0;
    if (s.secondOrder && s.invTrend) {
        // Inverse and averaged components per period, k and decomposition.
        const Wide periods = range_count(s.periodFrom, s.periodTo, 2, 1);
        const Wide ks = range_count(s.secondOrderFrom, s.secondOrderTo, 1, 1);
        secondOrder = saturated_product(saturated_product(periods, ks), decompositions);
    }
    components += rule + linguistic + independent + 2 * secondOrder;
    const Wide seasons = range_count(s.seasonFrom, s.seasonTo, 1, 1);
    const Wide trends = (s.invTrend ? 1 : 0) + (s.avgTrend ? 1 : 0);
    const Wide builders = (s.linguisticNew ? 1 : 0) + (s.linguisticIndependent ? 1 : 0);
    VariantCount count;
    count.lagSteps = saturate(saturated_product(builders, lag_steps(s)));
    count.components = saturate(components);
    count.ruleComponents = saturate(rule);
    count.linguisticComponents = saturate(linguistic);
    count.independentComponents = saturate(independent);
    count.secondOrderComponents = saturate(secondOrder);
    count.variants = saturate(saturated_product(
        saturated_product(saturated_product(components, seasons), decompositions), trends));
    return count;
}

TooManyVariants::TooManyVariants(const std::string& what, std::uint64_t count, std::uint64_t limit)
    : std::length_error(what), count_(count), limit_(limit)
{
}

namespace {

// check_variant_count with the room that roomFor gives for the need, read
// only once the lag steps are known to be within their limit.
template <class RoomFor>
void check_list(const Settings& settings, unsigned seriesLength, bool withReport, RoomFor roomFor)
{
    const VariantCount count = count_variants(settings);
    if (count.lagSteps > max_lag_steps)
        throw TooManyVariants("The chosen lag ranges take " + count_text(count.lagSteps)
                                  + " steps to list the linguistic inputs, more than the "
                                  + std::to_string(max_lag_steps)
                                  + " that the analysis takes; narrow the lag ranges.",
                              count.lagSteps, max_lag_steps);
    const MemoryNeed need = memory_need(settings, seriesLength, withReport);
    const std::uint64_t room = roomFor(need.bytes);
    if (need.bytes <= room)
        return;
    // The need rounded up and the room down, so that the one named is
    // more than the other.
    const std::uint64_t mega = 1000000;
    const std::string needText = need.bytes == kMax
        ? "more than " + std::to_string(kMax / mega) + " MB"
        : "about " + std::to_string(need.bytes / mega + (need.bytes % mega != 0)) + " MB";
    const std::string work = seriesLength == 0
        ? "to be built"
        : "to analyse a series of " + std::to_string(seriesLength) + " values";
    throw TooManyVariants("The chosen methods give " + count_text(count.variants)
                              + " variants over " + count_text(count.components)
                              + " base forecasters, which need " + needText + " " + work
                              + ", more than the " + std::to_string(room / mega)
                              + " MB that this machine's memory can hold; narrow the ranges or "
                                "switch methods off.",
                          need.bytes, room);
}

} // namespace

void check_variant_count(const Settings& settings, unsigned seriesLength, bool withReport,
                         std::uint64_t room)
{
    check_list(settings, seriesLength, withReport, [room](std::uint64_t) { return room; });
}

std::uint64_t analysis_room(std::uint64_t replacedAnalysis)
{
    return memory_room(read_system_text, {heap_free(), replacedAnalysis});
}

void check_analysis_room(const Settings& settings, unsigned seriesLength, bool withReport,
                         std::uint64_t replacedAnalysis)
{
    // The free heap counts as room already, and a heap handed back would be
    // faulted in again by the analysis; only a list that does not fit the
    // room as it stands gets it handed back first and the room read again.
    check_list(settings, seriesLength, withReport, [replacedAnalysis](std::uint64_t need) {
        const std::uint64_t room = analysis_room(replacedAnalysis);
        if (need <= room)
            return room;
        release_free_heap();
        return analysis_room(replacedAnalysis);
    });
}

void check_analysis_memory(const Settings& settings, const std::string& path, bool withReport,
                           std::uint64_t replacedAnalysis)
{
    // A file that holds no series, or none at all, gives no analysis; one
    // that is read once only (a pipe, a device) is not read here.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    unsigned length = 0;
    if (std::filesystem::is_regular_file(status)) {
        std::string name;
        Serie serie;
        length = read_serie_file(path, name, serie) ? serie.size() : 0;
    } else if (std::filesystem::exists(status)) {
        length = max_serie_length;
    }
    check_analysis_room(settings, length, withReport, replacedAnalysis);
}

} // namespace data
} // namespace norva
