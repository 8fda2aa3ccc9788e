// One answer of the smoothing defuzzification (SmoothDeffuzLingExpr) on
// bases whose counted work (smoothingWork) is just within the limit, for
// every crisp inference method, one to three antecedents and succedent
// grids of 2, 301 and 100,000 points: the table of the rules admitted, the
// work counted, the seconds of one answer (the median of three) and the
// nanoseconds per counted step that kSmoothingWorkLimit rests on.
//
// The bases are the worst the count has to hold for: every rule fires at
// every point of the input's neighbourhood with the same sharpness (so the
// deduction's group holds them all), no two rules share an antecedent text
// (so no antecedent degree is shared between rules, and each is read from
// memory no cache holds), and the consequents are wide user terms with a
// degree strictly between 0 and 1 almost everywhere (so every method works
// at every grid point).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy/sets/universe.h"

namespace {

const int kConsequents = 100;

// nAnt antecedents on [0, 1] with 301 points, one succedent on [0, 1] with
// grid points and wide Gaussian user terms "w0" ... "w99", and rules rules.
std::unique_ptr<CRuleBase> worstBase(int nAnt, int grid, int rules)
{
    std::vector<TInterval> bounds(static_cast<size_t>(nAnt + 1), TInterval{0, 1});
    CUniverse universe(bounds.data(), nAnt + 1);
    std::vector<std::string> names;
    std::vector<char*> pnames;
    std::vector<int> kinds;
    for (int i = 0; i <= nAnt; ++i) {
        names.push_back("x" + std::to_string(i));
        kinds.push_back(i < nAnt ? 0 : 1);
    }
    for (std::string& n : names)
        pnames.push_back(&n[0]);
    auto rb = std::make_unique<CRuleBase>(nAnt, 1, pnames.data(), kinds.data(), &universe, 301);
    rb->m_sucVars[0]->m_discretization = grid;
    auto* succedent = static_cast<CBasicSettings*>(rb->getVarSet(-1));
    for (int k = 0; k < kConsequents; ++k) {
        const double c = k / (kConsequents - 1.0);
        succedent->m_userTerms.Add(new CNamedElement<CFuzzySet>(
            new CFuzzyGaussianSet(1, c, c, 1, 0, 1), ("w" + std::to_string(k)).c_str(), nullptr));
    }
    rb->m_defMethod = &SmoothDeffuzLingExpr;
    // "about v" with v between 0.45 and 0.55 covers the neighbourhood of
    // 0.5, [0.4, 0.6], with a degree of at least one half.
    Rules list(false);
    char text[64];
    const double texts = static_cast<double>(rules) * nAnt + 1;
    for (int r = 0; r < rules; ++r) {
        Rule rule(true);
        for (int i = 0; i < nAnt; ++i) {
            std::snprintf(text, sizeof text, "about %.9f", 0.45 + 0.1 * (r * nAnt + i) / texts);
            rule.items.push_back(text);
        }
        rule.items.push_back("w" + std::to_string(r % kConsequents));
        list.insert(rule);
    }
    rb->setRules(list);
    return rb;
}

// The most rules whose count stays within the limit; -1 when even none
// does. The count grows linearly in the rules.
int rulesAtTheLimit(int nAnt, int grid)
{
    const double none = smoothingWork(*worstBase(nAnt, grid, 0));
    const double perRule = smoothingWork(*worstBase(nAnt, grid, 1)) - none;
    if (none > kSmoothingWorkLimit)
        return -1;
    return static_cast<int>((kSmoothingWorkLimit - none) / perRule);
}

double secondsOfAnAnswer(CRuleBase& rb)
{
    std::vector<double> times;
    for (int k = 0; k < 3; ++k) {
        std::vector<double> x(static_cast<size_t>(rb.nAntVar()), 0.5);
        const auto start = std::chrono::steady_clock::now();
        rb.doInference(x.data());
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[1];
}

} // namespace

int main()
{
    std::printf("limit %g steps per answer\n", kSmoothingWorkLimit);
    std::printf("%-11s %-6s %-16s %7s %9s %8s %8s\n", "antecedents", "grid", "method", "rules",
                "steps", "seconds", "ns/step");
    double slowest = 0;
    for (int nAnt : {1, 2, 3}) {
        for (int grid : {2, 301, 100000}) {
            const int rules = rulesAtTheLimit(nAnt, grid);
            if (rules < 0) {
                std::printf("%-11d %-6d refused without rules\n", nAnt, grid);
                continue;
            }
            std::unique_ptr<CRuleBase> rb = worstBase(nAnt, grid, rules);
            const double work = smoothingWork(*rb);
            for (const InfMethodRow& row : CRuleBase::m_infCrispTable) {
                rb->m_infMethod = row.handler;
                const double s = secondsOfAnAnswer(*rb);
                slowest = std::max(slowest, s);
                std::printf("%-11d %-6d %-16s %7d %9.3g %8.3f %8.2f\n", nAnt, grid, row.shortName,
                            rules, work, s, 1e9 * s / work);
            }
        }
    }
    std::printf("slowest answer %.3f s\n", slowest);
    return 0;
}
