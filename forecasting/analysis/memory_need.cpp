#include "forecasting/analysis/memory_need.h"

#include "forecasting/analysis/settings.h"
#include "forecasting/analysis/variant_count.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace norva {
namespace data {

// bench/variant_memory on the sample series and on random walks, seasonal
// series and noise of 60 to 1000 values, fitted so that every peak it
// measured lies below its estimate.
const MemoryFigures measured_figures{
    5.9e6, // fixed
    1300,  // componentBuilt
    800,   // variantBuilt
    32,    // variantPerValue
    8900,  // ruleVariable0
    365,   // ruleVariableRow
    31100, // ruleVariableMax
    5800,  // linguisticVariable0
    820,   // linguisticVariableRow
    43100, // linguisticVariableMax
    10.8,  // descriptionPerRuleVariable
    200,   // reportLine
    6.1,   // reportCopies
    1024,  // cachedBases
};

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// The F-transform components a component predictor is given for n values:
// one per half season of 6 values, and two more at most.
double components_of(double n) { return std::floor(n / 6) + 2; }

// The components forecast past the known ones to forecast h values.
long long horizons_of(long long h) { return h > 0 ? (h - 1) / 6 + 2 : 0; }

// A set of values a component is trained on (as components) and the values
// forecast from it.
struct TrainingSet {
    double components;
    long long forecast;
};

// Input arrays of the linguistic builders with the same number of
// variables and lag span (the largest first time a variable needs),
// counted.
using ArrayGroups = std::map<std::pair<unsigned, long long>, double>;

// The arrays as DataAnalyzer's builders go through them: the array at
// value lag i, difference lag j and second-difference lag k holds the
// value lags from the first to i - 1, the difference lags to j - 1 and the
// second-difference lags to k - 1 of the kinds switched on. A value at lag
// l first exists at time l, a difference one later and a second
// difference two later. Arrays whose span leaves no row of `components`
// learn nothing and are left out.
ArrayGroups array_groups(const Settings& s, double components)
{
    ArrayGroups groups;
    for (long long i = s.valueLagFrom; i <= s.valueLagTo; ++i)
        for (long long j = s.differenceLagFrom; j <= s.differenceLagTo; ++j)
            for (long long k = s.secondDifferenceLagFrom; k <= s.secondDifferenceLagTo; ++k) {
                const long long a = s.useValue ? i - s.valueLagFrom : 0;
                const long long b = s.useDifference ? j - s.differenceLagFrom : 0;
                const long long c = s.useSecondDifference ? k - s.secondDifferenceLagFrom : 0;
                const long long d = a + b + c;
                if (d < s.totalFrom || d > s.totalTo || d == 0)
                    continue;
                long long span = 0;
                if (a > 0)
                    span = std::max(span, std::max(0LL, i - 1));
                if (b > 0)
                    span = std::max(span, std::max(0LL, j - 1) + 1);
                if (c > 0)
                    span = std::max(span, std::max(0LL, k - 1) + 2);
                if (double(span) + 1 < components)
                    groups[{unsigned(d), span}] += 1;
            }
    return groups;
}

// What one component learns and keeps over some training sets.
struct Learned {
    double bytes = 0;       // the bases
    double bases = 0;       // how many (counted against the cache for
                            // independent components)
    double description = 0; // the text kept or written of them
};

// What components learn from training sets, by the figures.
class Learning {
public:
    explicit Learning(const MemoryFigures& f) : f_(f) { }

    // A rule base over rows and variables.
    double base(bool rule, double rows, double variables) const
    {
        if (rows < 1)
            return 0;
        const double perVariable = rule
            ? std::min(f_.ruleVariableMax, f_.ruleVariable0 + f_.ruleVariableRow * rows)
            : std::min(f_.linguisticVariableMax,
                       f_.linguisticVariable0 + f_.linguisticVariableRow * rows);
        return variables * perVariable;
    }
    // Its description: a rule per row, each naming every variable.
    double description(double rows, double variables) const
    {
        return rows < 1 ? 0 : rows * variables * f_.descriptionPerRuleVariable;
    }

    // A rule-based component of r inputs: one base per set, over the rows
    // left after its r inputs.
    Learned rule(double r, const std::vector<TrainingSet>& sets) const
    {
        Learned l;
        for (const TrainingSet& set : sets) {
            const double rows = set.components - r;
            if (r >= 1 && rows >= 1) {
                l.bytes += base(true, rows, r + 1);
                l.bases += 1;
            }
        }
        return l;
    }
    // A linguistic component: one base per set, its output one step on.
    Learned linguistic(unsigned d, long long span, const std::vector<TrainingSet>& sets) const
    {
        Learned l;
        for (const TrainingSet& set : sets) {
            const double rows = set.components - double(span) - 1;
            l.bytes += base(false, rows, d + 1);
            l.bases += rows >= 1 ? 1 : 0;
            l.description = description(rows, d + 1);
        }
        return l;
    }
    // An independent component: one base and its description per
    // component forecast, the output of horizon h being h + 1 steps on.
    Learned independent(unsigned d, long long span, const std::vector<TrainingSet>& sets) const
    {
        Learned l;
        for (const TrainingSet& set : sets) {
            const long long horizons = horizons_of(set.forecast);
            for (long long h = 0; h < horizons; ++h) {
                const double rows = set.components - double(span) - 1 - double(h);
                if (rows < 1)
                    break;
                l.bytes += base(false, rows, d + 1);
                l.bases += 1;
                l.description += description(rows, d + 1);
            }
        }
        return l;
    }

private:
    const MemoryFigures& f_;
};

// A kind of component as the shown variants may take it: what one of them
// learns on the sets of the shown variants, and how many there are.
struct ShownCandidate {
    Learned learned;
    double count;
    bool independent;
};

std::uint64_t to_bytes(double x)
{
    return !(x < 1.8e19) ? kMax : std::uint64_t(std::ceil(std::max(0.0, x)));
}

} // namespace

MemoryNeed memory_need(const Settings& s, unsigned seriesLength, bool withReport,
                       const MemoryFigures& f)
{
    const VariantCount count = count_variants(s);
    MemoryNeed need;
    need.variants = count.variants;
    need.components = count.components;
    need.ruleComponents = count.ruleComponents;
    need.linguisticComponents = count.linguisticComponents;
    need.independentComponents = count.independentComponents;
    if (count.lagSteps > max_lag_steps || count.variants == kMax || count.components == kMax) {
        need.bytes = kMax;
        return need;
    }

    const double n = seriesLength;
    const double seasons
        = s.seasonFrom <= s.seasonTo ? double(s.seasonTo) - std::max(s.seasonFrom, 1) + 1 : 0;
    const double perComponent
        = std::max(0.0, seasons) * ((s.additive ? 1 : 0) + (s.multiplicative ? 1 : 0));
    const double inverse = s.invTrend ? double(count.components) * perComponent : 0;
    const double averaged = s.avgTrend ? double(count.components) * perComponent : 0;
    const double secondOrder = double(count.secondOrderComponents);

    // Building, and the models of every variant holding the series.
    const double variant = f.variantBuilt + f.variantPerValue * n;
    double bytes = f.fixed + double(count.components) * f.componentBuilt
        + (inverse + secondOrder) * variant + (averaged + secondOrder) * 2 * variant;

    const long long v = std::max(s.validationLength, 0);
    const long long t = std::max(s.testingLength, 0);
    const long long p = std::max(s.predictionLength, 0);
    const double shownCount = double(std::max(s.predictorCount, 0)) + 1;
    // Each trend kind trains a component on a series of components of its
    // own (the averaged kind's even and odd trends on the same one), and an
    // averaged variant describes its component twice.
    const double trendKinds = (s.invTrend ? 1 : 0) + (s.avgTrend ? 1 : 0);
    const double descriptions = perComponent * ((s.invTrend ? 1 : 0) + (s.avgTrend ? 2 : 0));
    // Without a series, its parts or a variant, nothing is trained.
    if (n == 0 || n < double(t + v) || count.variants == 0) {
        need.bytes = to_bytes(bytes);
        return need;
    }

    std::vector<TrainingSet> sets{{components_of(n - double(t + v)), v}};
    if (t > 0)
        sets.push_back({components_of(n - double(t)), t});
    // The window trains them on the series without its validation part
    // (the training part when there are no testing values) and on the
    // whole series.
    std::vector<TrainingSet> shownSets{{components_of(n), p}};
    if (t > 0)
        shownSets.push_back({components_of(n - double(v)), v});
    const Learning estimate(f);

    double held = 0;
    double reported = 0; // descriptions in the report
    // Bases of independent components, kept only by the learning cache,
    // which keeps the latest: those of the shown variants, learned last,
    // then those of the evaluation.
    Learned evaluated;
    Learned shownBases;
    std::vector<ShownCandidate> shown;

    if (count.ruleComponents > 0) {
        // Inputs beyond the components of the longest set learn nothing.
        const long long from = std::max(s.ruleInputsFrom, 0);
        const long long to = std::min<long long>(s.ruleInputsTo, (long long)components_of(n));
        for (long long r = from; r <= to; ++r) {
            held += trendKinds * estimate.rule(double(r), sets).bytes;
            shown.push_back({estimate.rule(double(r), shownSets), 1, false});
        }
    }
    const bool linguistic = count.linguisticComponents > 0 || count.independentComponents > 0;
    const ArrayGroups arrayGroups = linguistic ? array_groups(s, components_of(n)) : ArrayGroups();
    for (const auto& [shape, arrays] : arrayGroups) {
        const auto [d, span] = shape;
        if (s.linguisticNew) {
            const Learned l = estimate.linguistic(d, span, sets);
            held += 2 * arrays * trendKinds * l.bytes;
            reported += 2 * arrays * descriptions * l.description;
            shown.push_back({estimate.linguistic(d, span, shownSets), 2 * arrays, false});
        }
        if (s.linguisticIndependent) {
            const Learned l = estimate.independent(d, span, sets);
            evaluated.bytes += 2 * arrays * trendKinds * l.bytes;
            evaluated.bases += 2 * arrays * trendKinds * l.bases;
            held += 2 * arrays * trendKinds * l.description;
            // A variant's description holds those of its values' sets.
            const Learned last = estimate.independent(d, span, {sets.back()});
            reported += 2 * arrays * descriptions * last.description;
            shown.push_back({estimate.independent(d, span, shownSets), 2 * arrays, true});
        }
    }

    // The best variant and the shown ones train their components on the
    // shown sets as well: taken from the costliest components on.
    std::sort(shown.begin(), shown.end(), [](const ShownCandidate& a, const ShownCandidate& b) {
        return a.learned.bytes + a.learned.description > b.learned.bytes + b.learned.description;
    });
    // An independent component whose rows run out before the last future
    // value cannot forecast them all, and when the best variant cannot,
    // the ones after it in ranking order are tried on the whole series,
    // up to every variant.
    double left = shownCount;
    if (s.linguisticIndependent && p > 0)
        for (const auto& group : arrayGroups)
            if (components_of(n) - double(group.first.second) - 1 < double(horizons_of(p)))
                left = double(count.components);
    double shownText = 0;
    for (const ShownCandidate& c : shown) {
        if (left <= 0)
            break;
        const double k = std::min(left, c.count);
        left -= k;
        if (c.independent) {
            shownBases.bytes += k * c.learned.bytes;
            shownBases.bases += k * c.learned.bases;
        } else {
            held += k * c.learned.bytes;
        }
        held += c.independent ? k * c.learned.description : 0;
        shownText += k * c.learned.description;
    }
    const auto kept = [](const Learned& l, double room) {
        return l.bases > room ? l.bytes * room / l.bases : l.bytes;
    };
    held += kept(shownBases, f.cachedBases)
        + kept(evaluated, std::max(0.0, f.cachedBases - shownBases.bases));

    // The window's lines of the shown variants, and the report of all.
    double text = shownText;
    if (withReport)
        text = f.reportCopies * (reported + shownText + (inverse + averaged) * f.reportLine);
    need.bytes = to_bytes(bytes + held + text);
    return need;
}

} // namespace data
} // namespace norva
