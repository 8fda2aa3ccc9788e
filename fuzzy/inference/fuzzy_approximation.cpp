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
// value.

// f called with the t-norm that tnorm names: 1 product, 2 Lukasiewicz,
// any other value minimum.
template <class F> CFuzzyDiscreteSet* withTNorm(int tnorm, F f)
{
    switch (tnorm) {
    case 1:
        return f(CProductTNorm());
    case 2:
        return f(CLukasiewiczTNorm());
    default:
        return f(CMinTNorm());
    }
}

// A new temporary set on the first succedent, every degree start, into
// which fold(y, n, r, s) folds each enabled rule r that fires (degree s).
// The degrees and each rule's row are charged to the meter of the smoothing
// answer in progress, if any; once it is over, no further rule is folded.
template <class Fold> CFuzzyDiscreteSet* folded(CRuleBase& rb, InfInput x, double start, Fold fold)
{
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    double* y = R->m_membDeg;
    for (int l = 0; l < n; ++l)
        y[l] = start;
    withMeterOf(rb, [&](auto& meter) {
        forEachFiredRule(rb, x.crisp(), meter, [&](int r, double s) {
            if (meter.chargeRow())
                fold(y, n, r, s);
        });
        return R;
    });
    R->setTemp();
    return R;
}

template <class TNorm> CFuzzyDiscreteSet* functional(CRuleBase& rb, InfInput x, const TNorm& T)
{
    return folded(rb, x, 0, [&](double* y, int n, int r, double s) {
        const DegreeRow row = consequentRow(rb, r, n);
        if (foldsUnchecked(row, n, s)) {
            // T(s, B) is at most 1 and is 0 where B is: a point at 1 and a
            // degree of 0 keep their value without being skipped, and the
            // loop has no branch to guess.
            forEachPoint(
                row, n,
                [&](int l, double B) {
                    const double u = TNorm::value(s, B);
                    y[l] = u > y[l] ? u : y[l];
                },
                [](int) {});
            return;
        }
        forEachPoint(
            row, n,
            [&](int l, double B) {
                if (y[l] == 1 || B == 0)
                    return;
                const double u = T(s, B);
                if (u > y[l])
                    y[l] = u;
            },
            [](int) {});
    });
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
    return folded(rb, x, 1, [&](double* y, int n, int r, double s) {
        const double zero = I(s, 0.0);
        const DegreeRow row = consequentRow(rb, r, n);
        if (foldsUnchecked(row, n, s)) {
            // I(s, B) is at least 0 and is 1 where B is: a point at 0 and a
            // degree of 1 keep their value without being skipped.
            forEachPoint(
                row, n,
                [&](int l, double B) {
                    const double a = CLukasiewiczImplication::value(s, B);
                    y[l] = a < y[l] ? a : y[l];
                },
                [&](int l) { y[l] = zero < y[l] ? zero : y[l]; });
            return;
        }
        forEachPoint(
            row, n,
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
    });
}

CFuzzyDiscreteSet* LZadInfCrisp(CRuleBase& rb, InfInput x, int tnorm)
{
    return withTNorm(tnorm, [&](const auto& T) { return functional(rb, x, T); });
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
    return withTNorm(tnorm, [&](const auto& T) { return functionalPlain(rb, x, T); });
}
