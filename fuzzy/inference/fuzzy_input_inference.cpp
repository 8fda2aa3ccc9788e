/*
 * Infers an output set from fuzzy inputs by visiting every combination of the antecedents' grid
 * indices in odometer order. At each combination k, each method takes the minimum of the input
 * degrees at k and each rule's antecedent minimum at k. It combines these with the rules'
 * consequent rows held in a Workspace and raises the result's degrees by maximum, so the result is
 * a supremum over the combinations.
 */
#include "fuzzy/inference/fuzzy_input_inference.h"

#include <vector>

#include "fuzzy/inference/inference_support.h"
#include "fuzzy/operators/scalar_opers.h"

using namespace inference_detail;

namespace {

// Visits every combination of the antecedents' grid indices in odometer
// order, index 0 fastest, calling visit with the index vector.
template <class Visit> void forEachCombination(CRuleBase& rb, Visit visit)
{
    const int nAnt = rb.nAntVar();
    // With no antecedents nothing is visited, and the result stays all 0.
    if (nAnt == 0)
        return;
    std::vector<int> sizes(static_cast<size_t>(nAnt));
    // The product of the grid sizes, kept in a long long; a grid of size 0 makes it 0, and then no
    // combination is visited.
    long long count = 1;
    for (int i = 0; i < nAnt; ++i) {
        sizes[i] = rb.getVarDisc(i);
        count *= sizes[i];
    }
    std::vector<int> index(static_cast<size_t>(nAnt), 0);
    // Starting index 0 at -1 makes the first GetNextIndex step land on all zeros, so count steps
    // visit each combination exactly once; for sizes 2 and 3 the visits run (0,0), (1,0), (0,1),
    // ... (1,2).
    index[0] = -1;
    for (long long c = 0; c < count; ++c) {
        GetNextIndex(nAnt, sizes.data(), index.data());
        visit(index.data());
    }
}

double inputDegree(InfInput x, int i, int k) { return x.sets()[i]->getMembDegI(&k); }

// What both inferences work on: the result set (new, all zero), the rules'
// consequent rows, room for the rules' antecedent degrees at one
// combination and for one row of result degrees.
struct Workspace {
    explicit Workspace(CRuleBase& rb)
        : R(newSuccedentSet(rb)), n(R->m_totalMembNum), nAnt(rb.nAntVar()), rules(rb.nRules()),
          s(static_cast<size_t>(rules)), row(static_cast<size_t>(n)),
          cons(static_cast<size_t>(rules))
    {
        for (int r = 0; r < rules; ++r)
            cons[r] = consequentRow(rb, r, n);
    }

    CFuzzyDiscreteSet* R;
    const int n;
    const int nAnt;
    const int rules;
    // Each rule's antecedent minimum at the current combination, overwritten at every step.
    std::vector<double> s;
    // Scratch for one row of result degrees; only LLogInfFuz uses it.
    std::vector<double> row;
    std::vector<DegreeRow> cons;
};

// step(w, k) for every combination k; returns the result set, temporary.
template <class Step> CFuzzyDiscreteSet* inferOverCombinations(CRuleBase& rb, Step step)
{
    Workspace w(rb);
    forEachCombination(rb, [&](const int* k) { step(w, k); });
    w.R->setTemp();
    return w.R;
}

} // namespace

// Increments index 0 and carries into the next index whenever one reaches its size, resetting that
// index to 0.
int GetNextIndex(int n, int* sizes, int* index)
{
    for (int i = 0; i < n; ++i) {
        index[i] += 1;
        if (index[i] < sizes[i])
            return 1;
        index[i] = 0;
    }
    return 0;
}

CFuzzyDiscreteSet* LZadInfFuz(CRuleBase& rb, InfInput x)
{
    static const CMinTNorm minimum;
    return inferOverCombinations(rb, [&](Workspace& w, const int* k) {
        double a = inputDegree(x, 0, k[0]);
        for (int i = 1; i < w.nAnt; ++i) {
            const double d = inputDegree(x, i, k[i]);
            if (d < a)
                a = d;
        }
        for (int r = 0; r < w.rules; ++r) {
            double m = rb.getAntMembDeg(0, r, k[0]);
            for (int i = 1; i < w.nAnt; ++i) {
                const double d = rb.getAntMembDeg(i, r, k[i]);
                if (d < m)
                    m = d;
            }
            w.s[r] = m;
        }
        for (int j = 0; j < w.n; ++j) {
            double t = 0;
            for (int r = 0; r < w.rules; ++r) {
                if (!enabled(rb, r))
                    continue;
                const double u = minimum(w.s[r], w.cons[r](j));
                if (u > t)
                    t = u;
            }
            // The input's degree at k caps what this combination may contribute, and the result
            // keeps the largest value over all combinations.
            t = minimum(a, t);
            if (t > w.R->m_membDeg[j])
                w.R->m_membDeg[j] = t;
        }
    });
}

CFuzzyDiscreteSet* LLogInfFuz(CRuleBase& rb, InfInput x)
{
    static const CLukasiewiczImplication I;
    static const CMinTNorm minimum;
    return inferOverCombinations(rb, [&](Workspace& w, const int* k) {
        double a = inputDegree(x, 0, k[0]);
        for (int i = 1; i < w.nAnt && a != 0; ++i) {
            const double d = inputDegree(x, i, k[i]);
            if (d == 0)
                a = 0;
            else if (d < a)
                a = d;
        }
        // A combination with an input degree of 0 contributes max(0, 0 + t - 1) = 0, which cannot
        // raise any degree of the result from its start at 0, so it is skipped.
        if (a == 0)
            return;
        std::vector<double>& t = w.row;
        for (int j = 0; j < w.n; ++j)
            t[j] = 1;
        for (int r = 0; r < w.rules; ++r) {
            double m = rb.getAntMembDeg(0, r, k[0]);
            for (int i = 1; i < w.nAnt && m != 0; ++i) {
                const double d = rb.getAntMembDeg(i, r, k[i]);
                if (d == 0)
                    m = 0;
                else if (d < m)
                    m = d;
            }
            w.s[r] = m;
        }
        for (int r = 0; r < w.rules; ++r) {
            if (!enabled(rb, r))
                continue;
            for (int j = 0; j < w.n; ++j) {
                // For degrees in [0, 1] the implication is at least 0, so a point already at 0
                // stays there under the minimum.
                if (t[j] == 0)
                    continue;
                const double B = w.cons[r](j);
                // A consequent degree of 1 gives an implication of 1, which leaves the minimum
                // unchanged.
                if (B != 1)
                    t[j] = minimum(t[j], I(w.s[r], B));
            }
        }
        for (int j = 0; j < w.n; ++j) {
            // A point at 1 cannot be raised further.
            if (w.R->m_membDeg[j] == 1)
                continue;
            // The Lukasiewicz t-norm of a and t[j]: for a = 0.7 and t[j] = 0.6 it is 0.3, and for
            // t[j] = 0.2 it is clipped to 0.
            const double v = a + t[j] - 1;
            const double u = v > 0 ? v : 0;
            if (u > w.R->m_membDeg[j])
                w.R->m_membDeg[j] = u;
        }
    });
}
