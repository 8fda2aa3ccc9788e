/*
 * Smooths perception-based deduction by averaging it over a triangle around the crisp input. At
 * each sample point, DefuzZURN turns LLogInfPreCrisp's set into a value, and that value is
 * weighted by the triangle's degree at the point. The weighted mean comes back as a new set on the
 * first succedent with a single 1 at that mean.
 */
#include "fuzzy/inference/smoothed_deduction.h"

#include <memory>
#include <vector>

#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/inference_support.h"
#include "fuzzy/inference/logical_deduction.h"
#include "fuzzy/sets/param_sets.h"

using namespace inference_detail;

namespace {

// The triangle around t on [lo, hi], a tenth of the width on each side.
std::unique_ptr<CFuzzyTriangSet> neighbourhood(double t, double lo, double hi)
{
    // Example: t = 0.05 on [0, 1] gives h = 0.1 and the triangle 0, 0.05, 0.15, with its left side
    // cut at the context's low end.
    const double h = (hi - lo) / 10;
    const double left = t - h > lo ? t - h : lo;
    const double right = t + h < hi ? t + h : hi;
    return std::make_unique<CFuzzyTriangSet>(left, t, right, lo, hi);
}

double deducedValue(CRuleBase& rb, InfInput p)
{
    double v = 0;
    DefuzZURN(rb, LLogInfPreCrisp(rb, p), &v);
    return v;
}

// A new set on the first succedent, 1 at the grid index of v and 0
// elsewhere; a value at or past either end takes the nearest grid point.
CFuzzyDiscreteSet* singlePoint(CRuleBase& rb, double v)
{
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    const double low = rb.getVarContextLow(-1);
    const double high = rb.getVarContextHigh(-1);
    // p scales by n, not n - 1. With n = 101 on [0, 1], v = 0.5 gives p = 50.5 and index 50, and v
    // = 1 gives 101, which is taken as the last index, 100.
    const double p = n * (v - low) / (high - low);
    int k = p >= n - 1 ? n - 1 : (p > 0 ? static_cast<int>(p) : 0);
    if (n > 0)
        R->m_membDeg[k] = 1;
    return R;
}

} // namespace

// Walks a grid over the triangles' supports like an odometer. The first input moves fastest; past
// its right end it restarts at the left and carries one step to the next input. The walk ends when
// the carry passes the last input, and each point weighs the minimum of its triangle degrees.
CFuzzyDiscreteSet* FLTranInfCrisp(CRuleBase& rb, InfInput x)
{
    rb.updateInput(x);
    const int nAnt = rb.nAntVar();
    std::vector<std::unique_ptr<CFuzzyTriangSet>> T;
    std::vector<double> step(static_cast<size_t>(nAnt));
    std::vector<double> p(static_cast<size_t>(nAnt));
    for (int i = 0; i < nAnt; ++i) {
        const double lo = rb.getVarContextLow(i);
        const double hi = rb.getVarContextHigh(i);
        T.push_back(neighbourhood(x[i], lo, hi));
        // The step is a fifth of h, so an uncut triangle of width 2h gets about 11 points per
        // input; on [0, 1] the step is 0.02.
        step[i] = 2 * ((hi - lo) / 10) / 10;
        p[i] = T[i]->m_leftSupp;
    }
    double W = 0;
    double S = 0;
    for (;;) {
        const double v = deducedValue(rb, p.data());
        double w = 1;
        for (int i = 0; i < nAnt; ++i) {
            const double d = T[i]->getMembDeg(&p[i]);
            if (i == 0 || d < w)
                w = d;
        }
        W += w;
        S += w * v;
        if (nAnt == 0)
            break;
        int i = 0;
        p[0] += step[0];
        while (p[i] > T[i]->m_rightSupp) {
            p[i] = T[i]->m_leftSupp;
            if (++i == nAnt)
                break;
            p[i] += step[i];
        }
        if (i == nAnt)
            break;
    }
    // If every weight is 0, the answer is placed at 0.
    return singlePoint(rb, W != 0 ? S / W : 0);
}

CFuzzyDiscreteSet* FLTranInfCrispOneDimension(CRuleBase& rb, InfInput x)
{
    rb.updateInput(x);
    const double low = rb.getVarContextLow(-1);
    const double high = rb.getVarContextHigh(-1);
    const double t0 = x[0];
    std::unique_ptr<CFuzzyTriangSet> T = neighbourhood(t0, low, high);
    // The triangle and the step come from the succedent's context, not the antecedent's.
    const double step = 2 * ((high - low) / 10) / 10;
    double W = 0;
    double S = 0;
    double t = T->m_leftSupp;
    for (; t <= T->m_rightSupp; t += step) {
        // deducedValue reads the input through x, so x[0] carries each sample.
        x[0] = t;
        const double v = deducedValue(rb, x);
        const double w = T->getMembDeg(&t);
        W += w;
        S += w * v;
    }
    // The caller's input is left where the loop ended, past the right end.
    x[0] = t;
    return singlePoint(rb, W != 0 ? S / W : 0);
}
