#include "fuzzy/inference/fuzzy_approximation.h"

#include "fuzzy/inference/inference_support.h"
#include "fuzzy/inference/logical_deduction.h"
#include "fuzzy/operators/scalar_opers.h"

using namespace inference_detail;

namespace {

// Both approximations fold the fired rules into every grid point one rule
// at a time, in rule order, straight into the result: no list of the fired
// rules is built. The minimum and the maximum do not depend on the order in
// which they are taken, and a point is left alone from the rule that
// finished it (CNF at 0, DNF at 1) exactly as the point-by-point scan stops
// there, so each point sees the same operator calls and gets the same
// value. Outside a direct row's support the consequent degree is 0.

// Calls fold(l, B) for every grid point l below n with rule r's consequent
// degree B there, and outside(l) where a direct row holds no degree (B 0).
template <class Fold, class Outside>
void forEachPoint(CRuleBase& rb, int r, int n, Fold fold, Outside outside)
{
    const DegreeRow row = consequentRow(rb, r, n);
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

template <class TNorm> CFuzzyDiscreteSet* functional(CRuleBase& rb, InfInput x, const TNorm& T)
{
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    double* y = R->m_membDeg;
    for (int l = 0; l < n; ++l)
        y[l] = 0;
    FiringDegrees fire(rb, x.crisp());
    const int rules = rb.nRules();
    for (int r = 0; r < rules; ++r) {
        if (!enabled(rb, r))
            continue;
        const double s = fire(r);
        if (s == 0)
            continue;
        forEachPoint(
            rb, r, n,
            [&](int l, double B) {
                if (y[l] == 1 || B == 0)
                    return;
                const double u = T(s, B);
                if (u > y[l])
                    y[l] = u;
            },
            [](int) {});
    }
    R->setTemp();
    return R;
}

template <class TNorm> CFuzzyDiscreteSet* functionalPlain(CRuleBase& rb, InfInput x, const TNorm& T)
{
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    for (int l = 0; l < n; ++l) {
        double y = 0;
        for (int r = 0; r < rb.nRules(); ++r) {
            if (!enabled(rb, r))
                continue;
            const double B = rb.getSucMembDeg(0, r, l);
            if (B == 0)
                continue;
            const double s = firingDegree(rb, r, x.crisp());
            if (s == 0)
                continue;
            const double u = T(s, B);
            if (u == 1) {
                y = 1;
                break;
            }
            if (u > y)
                y = u;
        }
        R->m_membDeg[l] = y;
    }
    R->setTemp();
    return R;
}

} // namespace

CFuzzyDiscreteSet* LLogInfCrisp(CRuleBase& rb, InfInput x)
{
    static const CLukasiewiczImplication I;
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    double* y = R->m_membDeg;
    for (int l = 0; l < n; ++l)
        y[l] = 1;
    FiringDegrees fire(rb, x.crisp());
    const int rules = rb.nRules();
    for (int r = 0; r < rules; ++r) {
        if (!enabled(rb, r))
            continue;
        const double s = fire(r);
        if (s == 0)
            continue;
        const double zero = I(s, 0.0);
        forEachPoint(
            rb, r, n,
            [&](int l, double B) {
                if (y[l] == 0 || B == 1)
                    return;
                const double a = I(s, B);
                if (a < y[l])
                    y[l] = a;
            },
            [&](int l) {
                if (zero < y[l])
                    y[l] = zero;
            });
    }
    R->setTemp();
    return R;
}

CFuzzyDiscreteSet* LZadInfCrisp(CRuleBase& rb, InfInput x, int tnorm)
{
    switch (tnorm) {
    case 1:
        return functional(rb, x, CProductTNorm());
    case 2:
        return functional(rb, x, CLukasiewiczTNorm());
    default:
        return functional(rb, x, CMinTNorm());
    }
}

CFuzzyDiscreteSet* LZadInfCrispMin(CRuleBase& rb, InfInput x) { return LZadInfCrisp(rb, x, 0); }

CFuzzyDiscreteSet* LZadInfCrispProd(CRuleBase& rb, InfInput x) { return LZadInfCrisp(rb, x, 1); }

CFuzzyDiscreteSet* LZadInfCrispLuk(CRuleBase& rb, InfInput x) { return LZadInfCrisp(rb, x, 2); }

CFuzzyDiscreteSet* LLogInfCrispPlain(CRuleBase& rb, InfInput x)
{
    static const CLukasiewiczImplication I;
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    for (int l = 0; l < n; ++l) {
        double y = 1;
        for (int r = 0; r < rb.nRules(); ++r) {
            if (!enabled(rb, r))
                continue;
            const double B = rb.getSucMembDeg(0, r, l);
            if (B == 1)
                continue;
            const double s = firingDegree(rb, r, x.crisp());
            if (s == 0)
                continue;
            const double a = I(s, B);
            if (a == 0) {
                y = 0;
                break;
            }
            if (a < y)
                y = a;
        }
        R->m_membDeg[l] = y;
    }
    R->setTemp();
    return R;
}

CFuzzyDiscreteSet* LZadInfCrispPlain(CRuleBase& rb, InfInput x, int tnorm)
{
    switch (tnorm) {
    case 1:
        return functionalPlain(rb, x, CProductTNorm());
    case 2:
        return functionalPlain(rb, x, CLukasiewiczTNorm());
    default:
        return functionalPlain(rb, x, CMinTNorm());
    }
}
