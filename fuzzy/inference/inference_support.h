#pragma once

#include <typeinfo>
#include <vector>

#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/inference/work_meter.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/sets/compressed_set.h"
#include "fuzzy/sets/discrete_set.h"

// Helpers shared by the inference methods (not part of the engine's
// interface).
namespace inference_detail {

// A new set of the first succedent's grid on its context, all 0.
inline CFuzzyDiscreteSet* newSuccedentSet(CRuleBase& rb)
{
    return new CFuzzyDiscreteSet(rb.getVarDisc(-1), nullptr, rb.getVarContextLow(-1),
                                 rb.getVarContextHigh(-1));
}

inline bool enabled(const CRuleBase& rb, int r) { return rb.m_enabled[r] != 0; }

// Direct read access to one meaning's degrees by grid index, with the
// result of getMembDegI: plain and compressed meanings are read from their
// arrays, any other set through its own getMembDegI.
class DegreeRow {
public:
    DegreeRow() = default;
    DegreeRow(const CFuzzyDiscreteSet* set, int n) : m_set(set)
    {
        if (typeid(*set) == typeid(CCompressedFuzzyDiscreteSet)) {
            const auto* c = static_cast<const CCompressedFuzzyDiscreteSet*>(set);
            m_data = c->m_membDeg;
            m_left = c->m_leftSuppI;
            m_right = c->m_rightSuppI;
            m_direct = true;
        } else if (typeid(*set) == typeid(CFuzzyDiscreteSet) && set->m_membDeg != nullptr
                   && set->m_universe->m_dim == 1 && set->m_membNum[0] >= n) {
            m_data = set->m_membDeg;
            m_left = 0;
            m_right = set->m_membNum[0] - 1;
            m_direct = true;
        }
    }
    double operator()(int l) const
    {
        if (!m_direct)
            return m_set->getMembDegI(&l);
        if (l < m_left || l > m_right)
            return 0;
        return m_data[l - m_left];
    }

    // The array view: degrees of indices left() to right() at data(), 0
    // elsewhere; only when direct().
    bool direct() const { return m_direct; }
    const double* data() const { return m_data; }
    int left() const { return m_left; }
    int right() const { return m_right; }

private:
    const CFuzzyDiscreteSet* m_set = nullptr;
    const double* m_data = nullptr;
    int m_left = 0;
    int m_right = -1;
    bool m_direct = false;
};

// The consequent of rule r in the first succedent, read by grid index.
inline DegreeRow consequentRow(CRuleBase& rb, int r, int n)
{
    return DegreeRow(rb.getSucDiscMeaning(0, r), n);
}

// Walks the grid points 0 to n - 1 of a row in increasing order: fold(l,
// degree) at each, except that outside(l) stands in where a direct row
// holds no degree (the degree there is 0).
template <class Fold, class Outside>
void forEachPoint(const DegreeRow& row, int n, Fold fold, Outside outside)
{
    if (!row.direct()) {
        for (int l = 0; l < n; ++l)
            fold(l, row(l));
        return;
    }
    const int left = row.left() < 0 ? 0 : row.left();
    const int right = row.right() > n - 1 ? n - 1 : row.right();
    const double* data = row.data() - row.left();
    for (int l = 0; l < left && l < n; ++l)
        outside(l);
    for (int l = left; l <= right; ++l)
        fold(l, data[l]);
    for (int l = right + 1 > left ? right + 1 : left; l < n; ++l)
        outside(l);
}

// Whether a degree lies in [0, 1] (a NaN does not), as the operators check.
inline bool isDegree(double d) { return d >= 0 && d <= 1; }

// Whether s and every degree that a direct row holds on the grid points 0
// to n - 1 are degrees: then a method may fold the row with its operators'
// unchecked values and without the skips that only save work, which gives
// every point the same value; a row that is not (or not direct) goes the
// checked way, which stops at the degree its operator refuses.
inline bool foldsUnchecked(const DegreeRow& row, int n, double s)
{
    if (!row.direct() || !isDegree(s))
        return false;
    bool all = true;
    forEachPoint(
        row, n, [&all](int, double d) { all &= isDegree(d); }, [](int) {});
    return all;
}

// The meter of an inference that nobody counts: every charge is granted,
// so the uncounted methods compile to their plain loops.
struct NoMeter {
    constexpr bool chargeDegree() const { return true; }
    constexpr bool chargeRow() const { return true; }
    constexpr bool over() const { return false; }
};

// Firing degrees of every rule for crisp inputs, each antecedent degree
// taken once per pooled value and antecedent: rules share few texts. Each
// degree computed is charged to meter (a WorkMeter or NoMeter); one the
// meter refuses is not computed and reads as 0.
template <class Meter> class MeteredFiringDegrees {
public:
    MeteredFiringDegrees(CRuleBase& rb, const double* x, Meter& meter)
        : m_rb(rb), m_x(x), m_meter(meter), m_nAnt(rb.nAntVar()), m_pool(rb.m_values.GetSize()),
          m_cache(static_cast<size_t>(m_nAnt) * m_pool, -1.0), m_lists(static_cast<size_t>(m_nAnt))
    {
        // Every antecedent's list must cover the rules, as the checked
        // access of the plain path demands.
        const int rules = rb.nRules();
        for (int i = 0; i < m_nAnt; ++i) {
            const CArray<int, int>& list = rb.m_antVars[i]->m_indices;
            FUZZY_ASSERT_TEXT(list.GetSize() >= rules, "nIndex >= 0 && nIndex < m_nSize",
                              "fuzzy/array");
            m_lists[i] = list.m_pData;
        }
    }
    // Degree of antecedent i of rule r at x[i], as getAntMembDeg.
    double antecedent(int i, int r)
    {
        const int v = m_lists[i][r];
        double& d = m_cache[static_cast<size_t>(i) * m_pool + v];
        if (d < 0) {
            if (!m_meter.chargeDegree())
                return 0;
            d = m_rb.getAntMembDeg(i, r, m_x[i]);
        }
        return d;
    }
    // The minimum of the antecedent degrees, cut short at the first zero.
    double operator()(int r)
    {
        if (m_nAnt == 0)
            return 0;
        double s = antecedent(0, r);
        if (s == 0)
            return 0;
        for (int i = 1; i < m_nAnt; ++i) {
            const double d = antecedent(i, r);
            if (d == 0)
                return 0;
            if (d < s)
                s = d;
        }
        return s;
    }

private:
    CRuleBase& m_rb;
    const double* m_x;
    Meter& m_meter;
    int m_nAnt;
    int m_pool;
    std::vector<double> m_cache;     // -1: not yet computed
    std::vector<const int*> m_lists; // per antecedent: the rules' pool indices
};

// f(r, s) for each enabled rule r that fires for the crisp inputs x, with
// its firing degree s, in rule order; the degrees are charged to meter, and
// the loop ends once it is over.
template <class Meter, class F>
void forEachFiredRule(CRuleBase& rb, const double* x, Meter& meter, F f)
{
    MeteredFiringDegrees<Meter> fire(rb, x, meter);
    const int rules = rb.nRules();
    for (int r = 0; r < rules; ++r) {
        if (!enabled(rb, r))
            continue;
        const double s = fire(r);
        if (meter.over())
            return;
        if (s != 0)
            f(r, s);
    }
}

template <class F> void forEachFiredRule(CRuleBase& rb, const double* x, F f)
{
    NoMeter none;
    forEachFiredRule(rb, x, none, f);
}

// infer(meter) with the meter of the smoothing answer in progress, or with
// NoMeter when none is.
template <class Infer> CFuzzyDiscreteSet* withMeterOf(CRuleBase& rb, Infer infer)
{
    if (rb.m_workMeter != nullptr)
        return infer(*rb.m_workMeter);
    NoMeter none;
    return infer(none);
}

} // namespace inference_detail
