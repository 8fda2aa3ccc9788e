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

// bench/variant_memory's table on AirPassengers and on random walks and
// seasonal series of 500 and 1000 values and its sweeps of 200 random
// lists (seeds 1 to 3), fitted by linear programming so that the estimate
// covers every peak measured there by 6.5 %: the building figures as
// measured, the lengths of texts as written, the report's block at twice
// its text (it doubles as it grows, in the address space).
const MemoryFigures measured_figures{
    1.46e6, // fixed
    1300,   // componentBuilt
    3060,   // variantBuilt
    32.9,   // variantPerValue
    76.8,   // averagedPerValue
    8960,   // ruleVariable0
    548,    // ruleVariableRow
    37300,  // ruleVariableMax
    28.5,   // linguisticVariable0
    1040,   // linguisticVariableRow
    35400,  // linguisticVariableMax
    9710,   // independentVariable0
    540,    // independentVariableRow
    56700,  // independentVariableMax
    10.8,   // descriptionPerRuleVariable
    1024,   // cachedBases
    29.7,   // drawnValue
    32.6,   // forecastValue
    3.5,    // lineCopies
    209,    // reportLine
    361,    // averagedReportLine
    190,    // secondOrderDescription
    2,      // reportCopies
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
// variables and lag span (the largest first time a variable needs):
// how many, and how many of them differ. A kind of variable switched off
// leaves its lag range to give the same array again, whose components
// learn from equal matrices and so share their bases.
struct Arrays {
    double all = 0;
    double distinct = 0;
};
using ArrayGroups = std::map<std::pair<unsigned, long long>, Arrays>;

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
                if (double(span) + 1 < components) {
                    Arrays& arrays = groups[{unsigned(d), span}];
                    arrays.all += 1;
                    const bool again = (!s.useValue && i > s.valueLagFrom)
                        || (!s.useDifference && j > s.differenceLagFrom)
                        || (!s.useSecondDifference && k > s.secondDifferenceLagFrom);
                    arrays.distinct += again ? 0 : 1;
                }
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

    // A rule base over rows and variables, of each kind of component: its
    // size per variable grows with the rows it learns from, up to a bound.
    enum class Kind { rule, linguistic, independent };
    double base(Kind kind, double rows, double variables) const
    {
        if (rows < 1)
            return 0;
        const auto grown = [rows](double at0, double perRow, double most) {
            return std::min(most, at0 + perRow * rows);
        };
        const double perVariable = kind == Kind::rule
            ? grown(f_.ruleVariable0, f_.ruleVariableRow, f_.ruleVariableMax)
            : kind == Kind::linguistic
            ? grown(f_.linguisticVariable0, f_.linguisticVariableRow, f_.linguisticVariableMax)
            : grown(f_.independentVariable0, f_.independentVariableRow, f_.independentVariableMax);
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
                l.bytes += base(Kind::rule, rows, r + 1);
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
            l.bytes += base(Kind::linguistic, rows, d + 1);
            l.bases += rows >= 1 ? 1 : 0;
            l.description += description(rows, d + 1);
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
                l.bytes += base(Kind::independent, rows, d + 1);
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
// learns on the sets of the shown variants, how many there are and how
// many of them learn bases of their own (the others share them).
struct ShownCandidate {
    Learned learned;
    double count;
    double distinct;
    bool independent;
    double line; // its description in a shown variant's line
};

std::uint64_t to_bytes(double x)
{
    return !(x < 1.8e19) ? kMax : std::uint64_t(std::ceil(std::max(0.0, x)));
}

// What the estimate reads of a list and a series.
struct Shape {
    const Settings& s;
    const VariantCount& count;
    double n;    // series values
    long long v; // validation, testing and prediction values
    long long t;
    long long p;
    double perComponent; // variants of one trend kind over a component
    double inverse;      // inverse variants
    double averaged;     // averaged variants
    double secondOrder;  // second-order components of each trend
    double trendKinds;   // trend kinds, each training a component on its own series
    // The variants the window shows, and one more for a stand-in; the
    // best one alone in a batch.
    double shownCount;
};

Shape shape_of(const Settings& s, const VariantCount& count, unsigned seriesLength, bool withReport)
{
    const double seasons
        = s.seasonFrom <= s.seasonTo ? double(s.seasonTo) - std::max(s.seasonFrom, 1) + 1 : 0;
    const double perComponent
        = std::max(0.0, seasons) * ((s.additive ? 1 : 0) + (s.multiplicative ? 1 : 0));
    return Shape{s,
                 count,
                 double(seriesLength),
                 std::max(s.validationLength, 0),
                 std::max(s.testingLength, 0),
                 std::max(s.predictionLength, 0),
                 perComponent,
                 s.invTrend ? double(count.components) * perComponent : 0,
                 s.avgTrend ? double(count.components) * perComponent : 0,
                 double(count.secondOrderComponents),
                 double(s.invTrend ? 1 : 0) + (s.avgTrend ? 1 : 0),
                 withReport ? 1 : double(std::max(s.predictorCount, 0)) + 1};
}

// Whether the analysis trains anything: a series as long as its parts
// and a variant.
bool trains(const Shape& x) { return x.n > 0 && x.n >= double(x.t + x.v) && x.count.variants > 0; }

double building_term(const Shape& x, const MemoryFigures& f)
{
    return f.fixed + double(x.count.components) * f.componentBuilt
        + (x.inverse + x.secondOrder + 2 * (x.averaged + x.secondOrder)) * f.variantBuilt;
}

double series_term(const Shape& x, const MemoryFigures& f)
{
    return x.n
        * ((x.inverse + x.secondOrder) * f.variantPerValue
           + (x.averaged + x.secondOrder) * f.averagedPerValue);
}

// What the fuzzy components learn and keep, and the description texts the
// window and the report hold of them.
struct FuzzyTerms {
    double bases = 0;
    double shown = 0;
    double cache = 0;
    double reported = 0;  // descriptions in the report
    double shownText = 0; // descriptions in the shown lines
};

FuzzyTerms fuzzy_terms(const Shape& x, const MemoryFigures& f)
{
    FuzzyTerms terms;
    const Settings& s = x.s;
    const double n = x.n;
    std::vector<TrainingSet> sets{{components_of(n - double(x.t + x.v)), x.v}};
    if (x.t > 0)
        sets.push_back({components_of(n - double(x.t)), x.t});
    // The window trains them on the series without its validation part
    // (the training part when there are no testing values) and on the
    // whole series.
    std::vector<TrainingSet> shownSets{{components_of(n), x.p}};
    if (x.t > 0)
        shownSets.push_back({components_of(n - double(x.v)), x.v});
    // A shown line describes the component as the series without its
    // validation part trained it.
    const std::vector<TrainingSet> cutSet{{components_of(n - double(x.v)), x.v}};
    const Learning estimate(f);
    // Each trend kind trains a component on a series of components of its
    // own (the averaged kind's even and odd trends on the same one), and an
    // averaged variant describes its component twice.
    const double descriptions = x.perComponent * ((s.invTrend ? 1 : 0) + (s.avgTrend ? 2 : 0));

    // Bases of independent components, kept only by the learning cache,
    // which keeps the latest: those of the shown variants, learned last,
    // then those of the evaluation.
    Learned evaluated;
    Learned shownBases;
    std::vector<ShownCandidate> shown;
    // Independent components whose rows run out before the last future
    // value, which cannot forecast them all: what they learn on the whole
    // series.
    Learned failing;

    if (x.count.ruleComponents > 0) {
        // Inputs beyond the components of the longest set learn nothing.
        const long long from = std::max(s.ruleInputsFrom, 0);
        const long long to = std::min<long long>(s.ruleInputsTo, (long long)components_of(n));
        for (long long r = from; r <= to; ++r) {
            terms.bases += x.trendKinds * estimate.rule(double(r), sets).bytes;
            shown.push_back(
                {estimate.rule(double(r), shownSets), x.trendKinds, x.trendKinds, false, 0});
        }
    }
    const bool linguistic = x.count.linguisticComponents > 0 || x.count.independentComponents > 0;
    const ArrayGroups arrayGroups = linguistic ? array_groups(s, components_of(n)) : ArrayGroups();
    for (const auto& [shape, arrays] : arrayGroups) {
        const auto [d, span] = shape;
        const double all = 2 * arrays.all * x.trendKinds;
        const double distinct = 2 * arrays.distinct * x.trendKinds;
        if (s.linguisticNew) {
            const Learned l = estimate.linguistic(d, span, sets);
            terms.bases += distinct * l.bytes;
            // A variant's description is that of its last training.
            const Learned last = estimate.linguistic(d, span, {sets.back()});
            terms.reported += 2 * arrays.all * descriptions * last.description;
            shown.push_back({estimate.linguistic(d, span, shownSets), all, distinct, false,
                             estimate.linguistic(d, span, cutSet).description});
        }
        if (s.linguisticIndependent) {
            const Learned l = estimate.independent(d, span, sets);
            evaluated.bytes += distinct * l.bytes;
            evaluated.bases += distinct * l.bases;
            // Each component keeps the descriptions of its own models.
            terms.bases += all * l.description;
            const Learned last = estimate.independent(d, span, {sets.back()});
            terms.reported += 2 * arrays.all * descriptions * last.description;
            shown.push_back({estimate.independent(d, span, shownSets), all, distinct, true,
                             estimate.independent(d, span, cutSet).description});
            if (x.p > 0 && components_of(n) - double(span) - 1 < double(horizons_of(x.p))) {
                const Learned whole = estimate.independent(d, span, {shownSets.front()});
                failing.bytes += distinct * whole.bytes;
                failing.bases += distinct * whole.bases;
                failing.description += all * whole.description;
            }
        }
    }

    // The best variant and the shown ones train their components on the
    // shown sets as well, each trend kind on its own series of components:
    // taken from the costliest components on.
    std::sort(shown.begin(), shown.end(), [](const ShownCandidate& a, const ShownCandidate& b) {
        return a.learned.bytes + a.learned.description > b.learned.bytes + b.learned.description;
    });
    double left = x.shownCount;
    for (const ShownCandidate& c : shown) {
        if (left <= 0)
            break;
        const double k = std::min(left, c.count);
        const double own = std::min(k, c.distinct);
        left -= k;
        if (c.independent) {
            shownBases.bytes += own * c.learned.bytes;
            shownBases.bases += own * c.learned.bases;
            terms.shown += k * c.learned.description;
        } else {
            terms.shown += own * c.learned.bytes;
        }
    }
    // Each shown line holds its component's description, an averaged
    // variant's twice: at worst every line is on the costliest components.
    std::sort(shown.begin(), shown.end(),
              [](const ShownCandidate& a, const ShownCandidate& b) { return a.line > b.line; });
    double lines = x.shownCount;
    for (const ShownCandidate& c : shown) {
        if (lines <= 0)
            break;
        const double k = std::min(lines, c.count * x.perComponent);
        lines -= k;
        terms.shownText += k * (s.avgTrend ? 2 : 1) * c.line;
    }
    // When the best variant cannot forecast the future values, the ones
    // after it in ranking order are tried on the whole series until one
    // can: at worst every one that cannot comes first, each component
    // keeping its models' descriptions, its bases going to the cache.
    if (failing.bases > 0) {
        shownBases.bytes += failing.bytes;
        shownBases.bases += failing.bases;
        terms.shown += failing.description;
    }
    const auto kept = [](const Learned& l, double room) {
        return l.bases > room ? l.bytes * room / l.bases : l.bytes;
    };
    terms.cache = kept(shownBases, f.cachedBases)
        + kept(evaluated, std::max(0.0, f.cachedBases - shownBases.bases));
    return terms;
}

// The lines of `variants` variants spread over the list's kinds as the
// list holds them, their fuzzy components' descriptions left out.
double line_text(const Shape& x, const MemoryFigures& f, double variants)
{
    const double all = x.inverse + x.averaged;
    if (all <= 0)
        return 0;
    const double second = 2 * x.secondOrder / double(x.count.components);
    const double inverse = x.inverse / all * (f.reportLine + second * f.secondOrderDescription);
    const double averaged
        = x.averaged / all * (f.averagedReportLine + 2 * second * f.secondOrderDescription);
    return variants * (inverse + averaged);
}

// The window's curves: each shown variant's and the series' over the
// series and the prediction values, and the shown lines.
double drawing_term(const Shape& x, const MemoryFigures& f, double shownText)
{
    const double lines = std::min(x.shownCount, x.inverse + x.averaged);
    return (lines + 1) * (x.n + double(x.p)) * f.drawnValue + lines * double(x.p) * f.forecastValue
        + f.lineCopies * (line_text(x, f, lines) + shownText);
}

double report_term(const Shape& x, const MemoryFigures& f, double reported)
{
    return f.reportCopies * (line_text(x, f, x.inverse + x.averaged) + reported);
}

} // namespace

MemoryNeed memory_need(const Settings& s, unsigned seriesLength, bool withReport,
                       const MemoryFigures& f)
{
    MemoryNeed need;
    need.count = count_variants(s);
    const VariantCount& count = need.count;
    if (count.lagSteps > max_lag_steps || count.variants == kMax || count.components == kMax) {
        need.bytes = kMax;
        return need;
    }
    const Shape x = shape_of(s, count, seriesLength, withReport);
    MemoryTerms& terms = need.terms;
    terms.building = building_term(x, f);
    if (trains(x)) {
        terms.series = series_term(x, f);
        const FuzzyTerms fuzzy = fuzzy_terms(x, f);
        terms.bases = fuzzy.bases;
        terms.shown = fuzzy.shown;
        terms.cache = fuzzy.cache;
        if (withReport)
            terms.report = report_term(x, f, fuzzy.reported);
        else
            terms.drawing = drawing_term(x, f, fuzzy.shownText);
    }
    need.bytes = to_bytes(terms.sum());
    return need;
}

} // namespace data
} // namespace norva
