// One answer of the smoothing defuzzification (SmoothDeffuzLingExpr) on
// bases whose counted work (smoothingWork) is just within the limit: one
// and two antecedents, every rule firing at the input, under the logical
// approximation (every rule at every grid point) and the perception-based
// deduction (every rule in the group). Prints the work, the time and the
// nanoseconds per step that the limit kSmoothingWorkLimit rests on.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/sets/universe.h"

namespace {

const int kGrid = 301;

// nAnt antecedents and one succedent on [0, 1], rules "me" ... -> varying
// consequents: as many as the work limit allows.
std::unique_ptr<CRuleBase> baseAtTheLimit(int nAnt, int infRow)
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
    auto rb = std::make_unique<CRuleBase>(nAnt, 1, pnames.data(), kinds.data(), &universe, kGrid);
    rb->m_infMethod = CRuleBase::m_infCrispTable[infRow].handler;
    rb->m_defMethod = &SmoothDeffuzLingExpr;
    // smoothingWork = 81^nAnt (rules (nAnt + grid) + grid).
    double points = 1;
    for (int i = 0; i < nAnt; ++i)
        points *= 81;
    const int count = static_cast<int>((kSmoothingWorkLimit / points - kGrid) / (nAnt + kGrid));
    const char* consequents[] = {"sm", "me", "bi", "ve sm", "ro bi", "ml me"};
    Rules rules(false);
    for (int r = 0; r < count; ++r) {
        Rule rule(true);
        rule.items.assign(static_cast<size_t>(nAnt), "me");
        rule.items.push_back(consequents[r % 6]);
        rules.insert(rule);
    }
    rb->setRules(rules);
    return rb;
}

} // namespace

int main()
{
    for (int nAnt : {1, 2}) {
        for (int infRow : {1, 0}) {
            std::unique_ptr<CRuleBase> rb = baseAtTheLimit(nAnt, infRow);
            std::vector<double> x(static_cast<size_t>(nAnt), 0.4);
            const auto start = std::chrono::steady_clock::now();
            const double y = rb->doInference(x.data());
            const double s
                = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double work = smoothingWork(*rb);
            std::printf("%d antecedents, %d rules, %s: %.3g steps in %.3f s (%.2f ns per step), "
                        "answer %g\n",
                        nAnt, rb->nRules(), CRuleBase::m_infCrispTable[infRow].shortName, work, s,
                        1e9 * s / work, y);
        }
    }
    return 0;
}
