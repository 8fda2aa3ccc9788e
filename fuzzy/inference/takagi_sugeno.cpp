/*
 * Computes the crisp answer of Takagi-Sugeno and singleton bases. An enabled rule fires to the
 * minimum of its antecedent degrees at the crisp inputs. Its consequent expression, evaluated at
 * the same inputs, is weighted by that degree.
 */
#include "fuzzy/inference/takagi_sugeno.h"

#include <limits>
#include <stdexcept>

#include "fuzzy/base/zurn_math.h"
#include "fuzzy/inference/inference_support.h"

using namespace inference_detail;

double LTeskInfCrisp(CRuleBase& rb, InfInput x)
{
    rb.updateInput(x);
    if (rb.getTypeOfBase() == enums::linguistic)
        return std::numeric_limits<double>::infinity();
    // Passed to the consequent's getValue: 1 on a singleton base, else 0.
    const int singleton = rb.getTypeOfBase() == enums::singleton ? 1 : 0;
    const int nAnt = rb.nAntVar();
    const int rules = rb.nRules();
    double W = 0;
    double S = 0;
    for (int r = 0; r < rules; ++r) {
        if (!enabled(rb, r))
            continue;
        double w = 1;
        for (int i = 0; i < nAnt; ++i) {
            const double d = rb.getAntMembDeg(i, r, x[i]);
            if (i == 0 || d < w)
                w = d;
        }
        const CTeskValue* c = dynamic_cast<const CTeskValue*>(rb.getValue(-1, r));
        if (c == nullptr)
            throw std::logic_error("the consequent is not a Takagi-Sugeno expression");
        const double v = c->getValue(x, nAnt, singleton);
        W += w;
        S += w * v;
    }
    // Example: degrees 0.25 and 0.75 with values 2 and 4 give (0.5 + 3) / 1 = 3.5.
    if (W != 0)
        return S / W;
    return ZurnMath::middle(rb.getVarContextLow(-1), rb.getVarContextHigh(-1));
}
