#include "fuzzy/inference/fuzzy_approximation.h"

#include <vector>

#include "fuzzy/inference/inference_support.h"
#include "fuzzy/operators/scalar_opers.h"

using namespace inference_detail;

namespace {

// The enabled rules that fire, with their degrees and consequents; a rule
// that does not fire changes no grid point of these methods.
struct FiredRules {
    FiredRules(CRuleBase& rb, InfInput x, int n)
    {
        FiringDegrees fire(rb, x.crisp());
        const int rules = rb.nRules();
        for (int r = 0; r < rules; ++r) {
            if (!enabled(rb, r))
                continue;
            const double s = fire(r);
            if (s == 0)
                continue;
            firing.push_back(s);
            cons.push_back(consequentRow(rb, r, n));
        }
    }
    std::vector<double> firing;
    std::vector<DegreeRow> cons;
};

template <class TNorm> CFuzzyDiscreteSet* functional(CRuleBase& rb, InfInput x, const TNorm& T)
{
    rb.updateInput(x);
    CFuzzyDiscreteSet* R = newSuccedentSet(rb);
    const int n = R->m_totalMembNum;
    FiredRules fired(rb, x, n);
    const int m = static_cast<int>(fired.firing.size());
    for (int l = 0; l < n; ++l) {
        double y = 0;
        for (int k = 0; k < m; ++k) {
            const double B = fired.cons[k](l);
            if (B == 0)
                continue;
            const double u = T(fired.firing[k], B);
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
    FiredRules fired(rb, x, n);
    const int m = static_cast<int>(fired.firing.size());
    for (int l = 0; l < n; ++l) {
        double y = 1;
        for (int k = 0; k < m; ++k) {
            const double B = fired.cons[k](l);
            if (B == 1)
                continue;
            const double a = I(fired.firing[k], B);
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
