// The rule base's defuzzification methods: each reads the first
// succedent's context and grid from the base, defuzzifies on them
// (fuzzy/defuzzification/) and deletes a temporary set. The smoothing
// method infers again around the last input.

#include "fuzzy/inference/defuzzification_methods.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "fuzzy/defuzzification/defuzzification.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/values.h"
#include "fuzzy/sets/compressed_set.h"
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

// A closed range of cells of one antecedent's grid, first to last; empty
// when first > last. Cell e stands for the inputs whose degree getMembDeg
// takes from grid points e and e + 1 (e alone in the last cell).
struct Cells {
    int first;
    int last;
    bool empty() const { return first > last; }
};

// The one-dimensional grid of a meaning as getMembDeg reads it.
struct MeaningGrid {
    double low;
    double high;
    int points;
    bool operator==(const MeaningGrid& o) const
    {
        return low == o.low && high == o.high && points == o.points;
    }
};

// The meaning of antecedent i of rule r when it is a one-dimensional
// discrete set whose degrees getMembDeg reads as stored; else null.
const CFuzzyDiscreteSet* antecedentMeaning(const CRuleBase& rb, int i, int r)
{
    const CArray<int, int>& list = rb.m_antVars[i]->m_indices;
    if (r >= list.GetSize())
        return nullptr;
    const int k = list[r];
    if (k < 0 || k >= rb.m_values.GetSize())
        return nullptr;
    const auto* value = dynamic_cast<const CFuzValue*>(rb.m_values[k]);
    if (value == nullptr || value->m_meaning == nullptr)
        return nullptr;
    const CFuzzyDiscreteSet* set = value->m_meaning;
    const bool compressed = typeid(*set) == typeid(CCompressedFuzzyDiscreteSet);
    if (!compressed && (typeid(*set) != typeid(CFuzzyDiscreteSet) || set->m_membDeg == nullptr))
        return nullptr;
    if (set->m_universe == nullptr || set->m_universe->m_dim != 1 || set->m_membNum == nullptr
        || set->m_membNum[0] < 2)
        return nullptr;
    return set;
}

// Per rule, the cells of antecedent i at which its degree can be other than
// 0. getMembDeg gives (1 - t) d(e) + t d(e + 1) in cell e (d(e) alone in
// the last), which is 0 where both grid points lie outside the meaning's
// support; so the cells are those from one before the support's first
// point to its last, and an empty support fires nowhere. The cell of an
// input is the same for every meaning on the same grid. Where the meanings
// of the antecedent are not all on one grid, or one is not a set that
// getMembDeg reads so, every rule whose support is not empty counts as
// firing in one cell shared by all.
std::vector<Cells> antecedentCells(const CRuleBase& rb, int i, int rules)
{
    const Cells everywhere{0, 0};
    std::vector<Cells> cells(static_cast<size_t>(rules), everywhere);
    // The cells of each pooled value, taken once.
    std::vector<Cells> byValue(static_cast<size_t>(rb.m_values.GetSize()));
    std::vector<char> known(byValue.size(), 0);
    bool oneGrid = true;
    bool seen = false;
    MeaningGrid shared{0, 0, 0};
    for (int r = 0; r < rules; ++r) {
        const CFuzzyDiscreteSet* set = antecedentMeaning(rb, i, r);
        if (set == nullptr) {
            oneGrid = false;
            continue;
        }
        const MeaningGrid grid{set->m_universe->m_bounds[0].low, set->m_universe->m_bounds[0].high,
                               set->m_membNum[0]};
        if (!seen) {
            shared = grid;
            seen = true;
        } else if (!(grid == shared)) {
            oneGrid = false;
        }
        const size_t k = static_cast<size_t>(rb.m_antVars[i]->m_indices[r]);
        if (!known[k]) {
            known[k] = 1;
            const int left = set->getLeftSuppI();
            const int right = set->getRightSuppI();
            byValue[k] = left > right
                ? Cells{1, 0}
                : Cells{left > 0 ? left - 1 : 0, right < grid.points - 1 ? right : grid.points - 1};
        }
        cells[static_cast<size_t>(r)] = byValue[k];
    }
    if (!oneGrid)
        for (Cells& c : cells)
            if (!c.empty())
                c = everywhere;
    return cells;
}

// The most of the ranges that share one cell.
int mostSharingOneCell(const std::vector<Cells>& ranges)
{
    // (cell, +1) where a range starts, (cell, -1) one past its end; at one
    // cell the ends come first.
    std::vector<std::pair<long long, int>> events;
    for (const Cells& c : ranges)
        if (!c.empty()) {
            events.emplace_back(c.first, 1);
            events.emplace_back(static_cast<long long>(c.last) + 1, -1);
        }
    std::sort(events.begin(), events.end());
    int open = 0;
    int most = 0;
    for (const auto& e : events) {
        open += e.second;
        most = std::max(most, open);
    }
    return most;
}

// The most rules whose boxes of cells a (one antecedent) by b (another)
// share one point: a sweep over a's cells, keeping per cell of b the rules
// open there in a tree of range additions.
int mostSharingOnePoint(const std::vector<Cells>& a, const std::vector<Cells>& b)
{
    std::vector<long long> ys;
    std::vector<size_t> rules;
    for (size_t r = 0; r < a.size(); ++r)
        if (!a[r].empty() && !b[r].empty()) {
            rules.push_back(r);
            ys.push_back(b[r].first);
            ys.push_back(static_cast<long long>(b[r].last) + 1);
        }
    if (rules.empty())
        return 0;
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Leaf k stands for the cells ys[k] to ys[k + 1] - 1 of b.
    const size_t leaves = ys.size() - 1;
    std::vector<int> add(4 * leaves, 0);
    std::vector<int> top(4 * leaves, 0);
    // Adds d to the leaves from to below to, in the subtree of node over
    // leaves lo to below hi.
    auto update = [&](auto&& self, size_t node, size_t lo, size_t hi, size_t from, size_t to,
                      int d) -> void {
        if (to <= lo || hi <= from)
            return;
        if (from <= lo && hi <= to) {
            add[node] += d;
            top[node] += d;
            return;
        }
        const size_t mid = lo + (hi - lo) / 2;
        self(self, 2 * node, lo, mid, from, to, d);
        self(self, 2 * node + 1, mid, hi, from, to, d);
        top[node] = add[node] + std::max(top[2 * node], top[2 * node + 1]);
    };
    auto leaf = [&](long long y) {
        return static_cast<size_t>(std::lower_bound(ys.begin(), ys.end(), y) - ys.begin());
    };
    // (cell of a, +1 or -1, rule), the ends before the starts at one cell.
    std::vector<std::tuple<long long, int, size_t>> events;
    for (size_t r : rules) {
        events.emplace_back(a[r].first, 1, r);
        events.emplace_back(static_cast<long long>(a[r].last) + 1, -1, r);
    }
    std::sort(events.begin(), events.end());
    int most = 0;
    for (const auto& [x, d, r] : events) {
        update(update, 1, 0, leaves, leaf(b[r].first), leaf(static_cast<long long>(b[r].last) + 1),
               d);
        most = std::max(most, top[1]);
    }
    return most;
}

} // namespace

int smoothingFiredRules(const CRuleBase& rb)
{
    const int nAnt = rb.nAntVar();
    const int rules = rb.nRules();
    if (nAnt == 0 || rules == 0)
        return 0;
    std::vector<std::vector<Cells>> cells;
    for (int i = 0; i < nAnt; ++i)
        cells.push_back(antecedentCells(rb, i, rules));
    if (nAnt == 1)
        return mostSharingOneCell(cells[0]);
    // Rules that fire together share a point in every pair of antecedents;
    // the pairs of neighbours keep the work linear in the antecedents.
    int most = rules;
    for (int i = 0; i + 1 < nAnt; ++i)
        most = std::min(most, mostSharingOnePoint(cells[i], cells[i + 1]));
    return most;
}

double smoothingWork(const CRuleBase& rb, double fired)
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
    const double perInference = kInference + kGridPoint * grid + kPoolEntry * nAnt * pool
        + kDegree * degrees + rules * (kRule + kRead * nAnt) + fired * rowPoint * grid;
    return std::pow(points, nAnt) * perInference;
}

double smoothingWork(const CRuleBase& rb) { return smoothingWork(rb, rb.nRules()); }

namespace {

std::string refusal(double work)
{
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

} // namespace

std::string smoothingRefusalBeforeMeanings(const CRuleBase& rb)
{
    const double work = smoothingWork(rb);
    if (work <= kSmoothingWorkLimit || smoothingWork(rb, 0) <= kSmoothingWorkLimit)
        return "";
    return refusal(work);
}

std::string smoothingRefusal(const CRuleBase& rb)
{
    const double work = smoothingWork(rb);
    if (work <= kSmoothingWorkLimit)
        return "";
    if (rb.m_unevaluated || smoothingWork(rb, 0) > kSmoothingWorkLimit)
        return refusal(work);
    const double bounded = smoothingWork(rb, smoothingFiredRules(rb));
    return bounded <= kSmoothingWorkLimit ? "" : refusal(bounded);
}
