// The rule base's defuzzification methods: each reads the first
// succedent's context and grid from the base, defuzzifies on them
// (fuzzy/defuzzification/) and deletes a temporary set. The smoothing
// method infers again around the last input.

#include "fuzzy/inference/defuzzification_methods.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "fuzzy/defuzzification/defuzzification.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/inference/work_meter.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/values.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/param_sets.h"

namespace {

// The context and grid of the first succedent: the only set an inference
// delivers is that variable's.
defuzz::Grid succedent(CRuleBase& rb)
{
    return {rb.getVarContextLow(-1), rb.getVarContextHigh(-1), rb.getVarDisc(-1)};
}

// 1 for an evaluative-expression description with a context symmetric
// about zero.
int symmetricFlag(CRuleBase& rb)
{
    const auto* s = dynamic_cast<const CLinguisticSettings*>(rb.getVarSet(-1));
    return s != nullptr && s->m_symmetric ? 1 : 0;
}

void consume(CFuzzyDiscreteSet* sets)
{
    if (sets != nullptr && sets->isTemp())
        delete sets;
}

} // namespace

void SimpleCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    out[0] = defuzz::simpleCOG(*sets, succedent(rb));
    consume(sets);
}

void ModCOG(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    out[0] = defuzz::modCOG(*sets, succedent(rb));
    consume(sets);
}

void SimpDefuzZURN(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    out[0] = defuzz::simpDefuzZURN(*sets, succedent(rb), symmetricFlag(rb));
    consume(sets);
}

void DefuzZURN(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    out[0] = defuzz::defuzZURN(*sets, succedent(rb), symmetricFlag(rb));
    consume(sets);
}

void MOM(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    out[0] = defuzz::meanOfMaxima(*sets, succedent(rb));
    consume(sets);
}

namespace {

// One coordinate of the smoothing's grid: the points left, left + step, ...
// up to right, at most G steps.
struct Coordinate {
    double left;
    double right;
    double step;
};

// The coordinate around x on the context [lo, hi], a tenth of its width on
// each side, cut by the context.
Coordinate coordinate(double lo, double hi, double x, int G)
{
    const double w = (hi - lo) / 10;
    return {x - w > lo ? x - w : lo, x + w < hi ? x + w : hi, 2 * w * 0.999 / G};
}

// The points that the smoothing visits on c, counted by the same steps.
double pointsOf(const Coordinate& c, int G)
{
    double points = 1;
    double q = c.left;
    for (int steps = 1;; ++steps) {
        q += c.step;
        if (q > c.right || steps > G)
            return points;
        ++points;
    }
}

// The smoothing's average around the last input: answer(q, v) gives the
// simple defuzzification v of the inference at q, or false to stop the
// average, which then gives false too.
template <class Answer> bool smoothingAverage(CRuleBase& rb, Answer answer, double& result)
{
    const int nAnt = rb.nAntVar();
    // The inferences below overwrite the buffer: keep the input it held.
    std::vector<double> x(static_cast<size_t>(nAnt));
    for (int j = 0; j < nAnt; ++j)
        x[j] = rb.m_lastInput[j];
    const int G = rb.m_smoothGrid * 8 / 10;
    std::vector<std::unique_ptr<CFuzzyTriangSet>> T;
    std::vector<double> step(static_cast<size_t>(nAnt));
    std::vector<double> q(static_cast<size_t>(nAnt));
    for (int j = 0; j < nAnt; ++j) {
        const double lo = rb.getVarContextLow(j);
        const double hi = rb.getVarContextHigh(j);
        const Coordinate c = coordinate(lo, hi, x[j], G);
        step[j] = c.step;
        T.push_back(std::make_unique<CFuzzyTriangSet>(c.left, x[j], c.right, lo, hi));
        q[j] = c.left;
    }
    // Steps taken per coordinate: at most G, that is G + 1 points, also
    // where a step is below the spacing of doubles and q would stand still.
    std::vector<int> steps(static_cast<size_t>(nAnt), 0);
    // Beside the weighted sum S, the weighted sum P of each value's place in
    // the succedent's context: near the largest double S overflows, and the
    // mean place mapped back onto the context stands in for S / W.
    const double low = rb.getVarContextLow(-1);
    const double width = rb.getVarContextHigh(-1) - low;
    double W = 0;
    double S = 0;
    double P = 0;
    for (;;) {
        double v = 0;
        if (!answer(q.data(), v))
            return false;
        double weight = 1;
        for (int j = 0; j < nAnt; ++j)
            weight *= T[j]->getMembDeg(&q[j]);
        W += weight;
        S += weight * v;
        P += weight * ((v - low) / width);
        if (nAnt == 0)
            break;
        int j = 0;
        q[0] += step[0];
        ++steps[0];
        while (q[j] > T[j]->m_rightSupp || steps[j] > G) {
            q[j] = T[j]->m_leftSupp;
            steps[j] = 0;
            if (++j == nAnt)
                break;
            q[j] += step[j];
            ++steps[j];
        }
        if (j == nAnt)
            break;
    }
    if (W == 0)
        result = 0;
    else
        result = std::isfinite(S) ? S / W : low + width * (P / W);
    return true;
}

// How many distinct pool indices the variable's list holds for the first
// rules rules that pass the filter; an index outside the pool counts as one
// of its own.
template <class Filter>
double distinctValues(const CFuzzyVariable& v, int rules, int pool, Filter counted)
{
    std::vector<char> seen(static_cast<size_t>(pool), 0);
    const int n = v.m_indices.GetSize() < rules ? v.m_indices.GetSize() : rules;
    double distinct = 0;
    for (int r = 0; r < n; ++r) {
        if (!counted(r))
            continue;
        const int k = v.m_indices[r];
        if (k < 0 || k >= pool)
            ++distinct;
        else if (!seen[static_cast<size_t>(k)]) {
            seen[static_cast<size_t>(k)] = 1;
            ++distinct;
        }
    }
    return distinct;
}

double succedentGrid(const CRuleBase& rb) { return rb.nSucVar() > 0 ? rb.getVarDisc(-1) : 0; }

// The steps of one inference's own part.
double inferenceWork(const CRuleBase& rb)
{
    using namespace smoothing_cost;
    const int nAnt = rb.nAntVar();
    return kInference + kGridPoint * succedentGrid(rb)
        + kPoolEntry * nAnt * static_cast<double>(rb.m_values.GetSize())
        + rb.nRules() * (kRule + kRead * nAnt);
}

// The steps of one consequent row folded.
double rowWork(const CRuleBase& rb)
{
    using namespace smoothing_cost;
    const double grid = succedentGrid(rb);
    const double rows = rb.nSucVar() > 0
        ? distinctValues(*rb.m_sucVars[0], rb.nRules(), rb.m_values.GetSize(),
                         [](int) { return true; })
        : 0;
    return (rows * grid <= kCachedRowPoints ? kRowPoint : kUncachedRowPoint) * grid;
}

std::string shown(double v, int digits)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(digits);
    text << v;
    return text.str();
}

std::string refusal(double work, double limit)
{
    // Three digits, or as many more as tell a count just past the limit
    // from the limit.
    int digits = 3;
    while (digits < 17 && shown(work, digits) == shown(limit, digits))
        ++digits;
    return "defuzzification method too costly for this rule base: " + shown(work, digits)
        + " steps per answer, limit " + shown(limit, 3);
}

// Points the base's inference methods to meter while it lives.
class MeterScope {
public:
    MeterScope(CRuleBase& rb, WorkMeter& meter) : m_rb(rb), m_before(rb.m_workMeter)
    {
        rb.m_workMeter = &meter;
    }
    ~MeterScope() { m_rb.m_workMeter = m_before; }
    MeterScope(const MeterScope&) = delete;
    MeterScope& operator=(const MeterScope&) = delete;

private:
    CRuleBase& m_rb;
    WorkMeter* m_before;
};

std::atomic<double> workLimit{kSmoothingWorkLimit};

} // namespace

double smoothedAnswer(CRuleBase& rb, double limit, double* out)
{
    WorkMeter meter(limit, smoothing_cost::kDegree, rowWork(rb));
    const double own = inferenceWork(rb);
    double result = 0;
    bool done = false;
    {
        const MeterScope scope(rb, meter);
        done = smoothingAverage(
            rb,
            [&](double* q, double& v) {
                if (!meter.charge(own))
                    return false;
                CFuzzyDiscreteSet* y = rb.m_infMethod(rb, q);
                if (meter.over()) {
                    consume(y);
                    return false;
                }
                SimpDefuzZURN(rb, y, &v);
                return true;
            },
            result);
    }
    if (!done)
        throw std::length_error(refusal(meter.total(), limit));
    out[0] = result;
    return meter.total();
}

void SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    // The set is not read: gone before the answer can fail.
    consume(sets);
    smoothedAnswer(rb, smoothingWorkLimit(), out);
}

void SmoothDeffuzLingExprUncounted(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
{
    consume(sets);
    smoothingAverage(
        rb,
        [&rb](double* q, double& v) {
            SimpDefuzZURN(rb, rb.m_infMethod(rb, q), &v);
            return true;
        },
        out[0]);
}

double smoothingLeastWork(const CRuleBase& rb)
{
    const int nAnt = rb.nAntVar();
    const int G = rb.m_smoothGrid * 8 / 10;
    // Each coordinate's points at the two ends of its context, where the
    // neighbourhood keeps one side only.
    double inferences = 1;
    for (int i = 0; i < nAnt; ++i) {
        const double lo = rb.getVarContextLow(i);
        const double hi = rb.getVarContextHigh(i);
        inferences *= std::min(pointsOf(coordinate(lo, hi, lo, G), G),
                               pointsOf(coordinate(lo, hi, hi, G), G));
    }
    // Every enabled rule's scan reads its first antecedent's degree.
    const double degrees = nAnt > 0
        ? distinctValues(*rb.m_antVars[0], rb.nRules(), rb.m_values.GetSize(),
                         [&rb](int r) { return rb.m_enabled == nullptr || rb.m_enabled[r] != 0; })
        : 0;
    return inferences * (inferenceWork(rb) + smoothing_cost::kDegree * degrees);
}

double smoothingWorkLimit() { return workLimit.load(std::memory_order_relaxed); }

void setSmoothingWorkLimit(double steps) { workLimit.store(steps, std::memory_order_relaxed); }

std::string smoothingRefusal(const CRuleBase& rb)
{
    const double limit = smoothingWorkLimit();
    const double least = smoothingLeastWork(rb);
    return least <= limit ? "" : refusal(least, limit);
}
