/*
 * Ranks rules by how closely their antecedent meanings match fuzzy input sets. Each enabled rule's
 * weight is the product of SimilarityMeasure over its antecedents, using the min t-norm.
 * PreselectRules then numbers the k heaviest rules in turn.
 */
#include "fuzzy/inference/rule_preselection.h"

#include <vector>

#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/inference/inference_support.h"
#include "fuzzy/operators/opers.h"

using namespace inference_detail;

namespace {
const char* const kSource = "fuzzy/inference";

double sigmaOf(CFuzzyDiscreteSet* temp)
{
    const double s = temp->getSigmaCount();
    delete temp;
    return s;
}
} // namespace

double SimilarityMeasure(CFuzzyDiscreteSet& A, CFuzzyDiscreteSet& B, C2ArgOper& tnorm, C1ArgOper&)
{
    FUZZY_ASSERT_TEXT(*(A.m_universe) == *(B.m_universe), "*(fs1.m_universe) == *(fs2.m_universe)",
                      kSource);
    FUZZY_ASSERT_TEXT(A.m_totalMembNum == B.m_totalMembNum,
                      "fs1.m_totalMembNum == fs2.m_totalMembNum", kSource);
    const double inter = sigmaOf(tnorm.intersection(A, B));
    const double ba = sigmaOf(difference1(B, A));
    const double ab = sigmaOf(difference1(A, B));
    // Example: A = {1, 0.5} and B = {0.5, 0.5} under min give an intersection count of 1, B minus
    // A of 0 and A minus B of 0.5, so the result is 1 / 1.5.
    return inter / (ba + ab + inter);
}

int PreselectRules(InfInput x, CRuleBase& rb, int k, int* order)
{
    CMinTNorm tnorm;
    CNegation negation;
    const int rules = rb.nRules();
    const int nAnt = rb.nAntVar();
    std::vector<double> w(static_cast<size_t>(rules), -1e99);
    for (int r = 0; r < rules; ++r) {
        if (!enabled(rb, r))
            continue;
        double p = 1;
        for (int i = 0; i < nAnt; ++i) {
            CValue* v = rb.getValue(i, r);
            p *= SimilarityMeasure(*x.sets()[i], *static_cast<CFuzValue*>(v)->m_meaning, tnorm,
                                   negation);
        }
        w[r] = p;
    }
    // Each round takes the heaviest enabled rule, the first in index order on a tie, and resets
    // its weight to -1e99 so it is not taken again. When no weight is above -1e99 the ranking
    // stops early, and order entries of unranked rules are left as they were.
    for (int q = 1; q <= k; ++q) {
        double best = -1e99;
        int bestRule = -1;
        for (int r = 0; r < rules; ++r)
            if (enabled(rb, r) && w[r] > best) {
                best = w[r];
                bestRule = r;
            }
        if (bestRule < 0)
            break;
        order[bestRule] = q;
        w[bestRule] = -1e99;
    }
    return 0;
}
