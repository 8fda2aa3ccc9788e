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

// bench/variant_memory's table on the sample series, random walks and
// seasonal series of 144 to 1000 values and its sweep of 200 random lists,
// fitted so that every peak it measured lies 5 % below its estimate. The
// report is held once, by the writer that composes it.
const MemoryFigures measured_figures{
    1.95e6, // fixed
    1300,   // componentBuilt
    800,    // variantBuilt
    34.5,   // variantPerValue
    77,     // averagedPerValue
    4400,   // ruleVariable0
    650,    // ruleVariableRow
    33900,  // ruleVariableMax
    4460,   // linguisticVariable0
    800,    // linguisticVariableRow
    37200,  // linguisticVariableMax
    7220,   // independentVariable0
    770,    // independentVariableRow
    66200,  // independentVariableMax
    10.8,   // descriptionPerRuleVariable
    1024,   // cachedBases
    32.5,   // drawnValue
    7.4,    // forecastValue
    3,      // lineCopies
    209,    // reportLine
    361,    // averagedReportLine
    190,    // secondOrderDescription
    1,      // reportCopies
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
    // A rule base over rows and variables, of each kind of component.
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

    if (x.count.ruleComponents > 0) {
        // Inputs beyond the components of the longest set learn nothing.
        const long long from = std::max(s.ruleInputsFrom, 0);
        const long long to = std::min<long long>(s.ruleInputsTo, (long long)components_of(n));
        for (long long r = from; r <= to; ++r) {
            terms.bases += x.trendKinds * estimate.rule(double(r), sets).bytes;
            shown.push_back({estimate.rule(double(r), shownSets), x.trendKinds, false});
        }
    }
    const bool linguistic = x.count.linguisticComponents > 0 || x.count.independentComponents > 0;
    const ArrayGroups arrayGroups = linguistic ? array_groups(s, components_of(n)) : ArrayGroups();
    for (const auto& [shape, arrays] : arrayGroups) {
        const auto [d, span] = shape;
        if (s.linguisticNew) {
            const Learned l = estimate.linguistic(d, span, sets);
            terms.bases += 2 * arrays * x.trendKinds * l.bytes;
            // A variant's description is that of its last training.
            const Learned last = estimate.linguistic(d, span, {sets.back()});
            terms.reported += 2 * arrays * descriptions * last.description;
            shown.push_back(
                {estimate.linguistic(d, span, shownSets), 2 * arrays * x.trendKinds, false});
        }
        if (s.linguisticIndependent) {
            const Learned l = estimate.independent(d, span, sets);
            evaluated.bytes += 2 * arrays * x.trendKinds * l.bytes;
            evaluated.bases += 2 * arrays * x.trendKinds * l.bases;
            terms.bases += 2 * arrays * x.trendKinds * l.description;
            const Learned last = estimate.independent(d, span, {sets.back()});
            terms.reported += 2 * arrays * descriptions * last.description;
            shown.push_back(
                {estimate.independent(d, span, shownSets), 2 * arrays * x.trendKinds, true});
        }
    }

    // The best variant and the shown ones train their components on the
    // shown sets as well, each trend kind on its own series of components:
    // taken from the costliest components on.
    std::sort(shown.begin(), shown.end(), [](const ShownCandidate& a, const ShownCandidate& b) {
        return a.learned.bytes + a.learned.description > b.learned.bytes + b.learned.description;
    });
    // An independent component whose rows run out before the last future
    // value cannot forecast them all, and when the best variant cannot,
    // the ones after it in ranking order are tried on the whole series,
    // up to every variant.
    double left = x.shownCount;
    if (s.linguisticIndependent && x.p > 0)
        for (const auto& group : arrayGroups)
            if (components_of(n) - double(group.first.second) - 1 < double(horizons_of(x.p)))
                left = double(x.count.components) * x.trendKinds;
    for (const ShownCandidate& c : shown) {
        if (left <= 0)
            break;
        const double k = std::min(left, c.count);
        left -= k;
        if (c.independent) {
            shownBases.bytes += k * c.learned.bytes;
            shownBases.bases += k * c.learned.bases;
            terms.shown += k * c.learned.description;
        } else {
            terms.shown += k * c.learned.bytes;
        }
        terms.shownText += k * c.learned.description;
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
