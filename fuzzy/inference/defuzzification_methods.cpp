// The rule base's defuzzification methods: each reads the first
// succedent's context and grid from the base, defuzzifies on them
// (fuzzy/defuzzification/) and deletes a temporary set. The smoothing
// method infers again around the last input.

#include "fuzzy/inference/defuzzification_methods.h"

#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

#include "fuzzy/defuzzification/defuzzification.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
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

void SmoothDeffuzLingExpr(CRuleBase& rb, CFuzzyDiscreteSet* sets, double* out)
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
        const double w = (hi - lo) / 10;
        step[j] = 2 * w * 0.999 / G;
        const double left = x[j] - w > lo ? x[j] - w : lo;
        const double right = x[j] + w < hi ? x[j] + w : hi;
        T.push_back(std::make_unique<CFuzzyTriangSet>(left, x[j], right, lo, hi));
        q[j] = left;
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
        SimpDefuzZURN(rb, rb.m_infMethod(rb, q.data()), &v);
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
        out[0] = 0;
    else
        out[0] = std::isfinite(S) ? S / W : low + width * (P / W);
    consume(sets);
}

namespace {

// How many distinct pool indices the variable's list holds for the first
// rules rules; an index outside the pool counts as one of its own.
double distinctValues(const CFuzzyVariable& v, int rules, int pool)
{
    std::vector<char> seen(static_cast<size_t>(pool), 0);
    const int n = v.m_indices.GetSize() < rules ? v.m_indices.GetSize() : rules;
    double distinct = 0;
    for (int r = 0; r < n; ++r) {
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

} // namespace

double smoothingWork(const CRuleBase& rb)
{
    using namespace smoothing_cost;
    const int nAnt = rb.nAntVar();
    const int rules = rb.nRules();
    const double points = rb.m_smoothGrid * 8 / 10 + 1;
    const double grid = rb.nSucVar() > 0 ? rb.getVarDisc(-1) : 0;
    const int pool = rb.m_values.GetSize();
    double degrees = 0;
    for (int i = 0; i < nAnt; ++i)
        degrees += distinctValues(*rb.m_antVars[i], rules, pool);
    const double rows = rb.nSucVar() > 0 ? distinctValues(*rb.m_sucVars[0], rules, pool) : 0;
    const double rowPoint = rows * grid <= kCachedRowPoints ? kRowPoint : kUncachedRowPoint;
    const double perRule = kRule + kRead * nAnt + rowPoint * grid;
    const double perInference = kInference + kGridPoint * grid + kPoolEntry * nAnt * pool
        + kDegree * degrees + rules * perRule;
    return std::pow(points, nAnt) * perInference;
}

std::string smoothingRefusal(const CRuleBase& rb)
{
    const double work = smoothingWork(rb);
    if (work <= kSmoothingWorkLimit)
        return "";
    auto shown = [](double v, int digits) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text.precision(digits);
        text << v;
        return text.str();
    };
    const std::string limit = shown(kSmoothingWorkLimit, 3);
    // Three digits, or as many more as tell a count just past the limit
    // from the limit.
    int digits = 3;
    while (digits < 17 && shown(work, digits) == shown(kSmoothingWorkLimit, digits))
        ++digits;
    return "defuzzification method too costly for this rule base: " + shown(work, digits)
        + " steps per answer, limit " + limit;
}
