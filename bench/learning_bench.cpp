// Times norva::fuzzy::create_rulebase on 20x6 and 1000x6 matrices of lagged
// values of a seasonal series with noise (five inputs and the value that
// follows them), as the linguistic predictors build them, and splits a
// learn into its steps: the rules from the data, and the merge's search for
// inconsistent rules, by antecedent classes and by testing every pair. For
// comparison, the learn done by the steps one by one (rules set on the
// base, then merged there) evaluates the meanings twice, and the search by
// pairs that parses both texts on every comparison shows what the parses
// that the pool keeps save.
//
// Usage: learning_bench [repetitions scale, default 1]

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_comparison.h"
#include "fuzzy/rules/rule_learning.h"
#include "fuzzy/rules/values.h"
#include "fuzzy/sets/universe.h"
#include "numerics/linalg/double_matrix.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// The thread's processor time: the machine is shared, and waiting for a
// core is not the learn's cost.
double cpu_ms()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// rows x 6: columns t-4 .. t of a monthly-like series.
doubleMatrix lagged_matrix(unsigned rows)
{
    const unsigned lags = 6;
    std::vector<double> serie(rows + lags);
    unsigned seed = 12345u;
    for (unsigned t = 0; t < serie.size(); ++t) {
        seed = seed * 1103515245u + 12345u;
        const double noise = ((seed >> 8) % 10000) / 10000.0 - 0.5;
        serie[t] = 100 + 0.3 * t + 20 * std::sin(t * 2 * M_PI / 12) + 8 * noise;
    }
    doubleMatrix m(rows, lags);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < lags; ++c)
            m[r][c] = serie[r + c];
    return m;
}

// The mean processor time of one call over reps calls, the best of five
// such batches.
// cmpExpressions as the rule base would answer it by parsing both texts
// on every comparison, for the figure of what the kept parses save.
int cmp_parsing(CRuleBase& rb, int var, int a, int b)
{
    CBasicSettings* s = static_cast<CBasicSettings*>(rb.getVarSet(var));
    const char* ta = rb.getValue(var, a)->m_text;
    const char* tb = rb.getValue(var, b)->m_text;
    CLingTerm la;
    CLingTerm lb;
    if (!s->getStructOfLingExpr(ta, la) || !s->getStructOfLingExpr(tb, lb))
        return -1;
    if (la.m_atom != lb.m_atom)
        return 100;
    if (la.m_atom >= 0 && la.m_atom <= 2)
        return la.cmpLingTerms(lb);
    return std::strcmp(ta, tb);
}

// The groups of findIdenticalRules(1) by pairs, parsing on every comparison.
int inconsistent_groups_parsing(CRuleBase& rb)
{
    const int n = rb.nRules();
    std::vector<char> marked(n, 0);
    int groups = 0;
    for (int i = 0; i < n; ++i) {
        if (marked[i])
            continue;
        bool open = false;
        for (int j = i + 1; j < n; ++j) {
            if (marked[j])
                continue;
            bool antDiffer = false;
            for (int k = 0; k < rb.nAntVar() && !antDiffer; ++k)
                antDiffer = cmp_parsing(rb, k, i, j) != 0;
            if (antDiffer || cmp_parsing(rb, -1, i, j) == 0)
                continue;
            marked[i] = marked[j] = 1;
            open = true;
        }
        groups += open;
    }
    return groups;
}

template <class F> double mean_ms(int reps, F&& f)
{
    double best = 0;
    for (int batch = 0; batch < 5; ++batch) {
        const double start = cpu_ms();
        for (int i = 0; i < reps; ++i)
            f();
        const double ms = (cpu_ms() - start) / reps;
        if (batch == 0 || ms < best)
            best = ms;
    }
    return best;
}

void run(unsigned rows, int reps)
{
    const doubleMatrix m = lagged_matrix(rows);
    int rules = 0;
    const double learn = mean_ms(reps, [&] {
        std::unique_ptr<CRuleBase> rb(norva::fuzzy::create_rulebase(m));
        rules = rb->nRules();
    });

    // The same learn by its steps one by one: the rules set on the base,
    // then merged there (the meanings are evaluated twice).
    std::unique_ptr<CUniverse> u(norva::fuzzy::create_universe(m));
    char** owned = norva::fuzzy::init_default_variable_names(6);
    std::vector<int> kinds = {0, 0, 0, 0, 0, 1};
    const double steps = mean_ms(reps, [&] {
        std::unique_ptr<CUniverse> universe(norva::fuzzy::create_universe(m));
        std::unique_ptr<CRuleBase> base(
            new CRuleBase(5, 1, owned, kinds.data(), universe.get(), 301));
        norva::fuzzy::create_rules(base.get(), m, kinds, 2);
        base->mergeInconsistentRules(0);
    });

    // The steps on a base with the rules before merging.
    std::unique_ptr<CRuleBase> rb(new CRuleBase(5, 1, owned, kinds.data(), u.get(), 301));
    norva::fuzzy::delete_variable_names(owned, 6);
    const double create = mean_ms(reps, [&] { norva::fuzzy::create_rules(rb.get(), m, kinds, 2); });
    int groups = 0;
    const double classes = mean_ms(reps, [&] {
        RuleGroups* g = rb->findIdenticalRules(1);
        groups = g ? g->GetSize() : 0;
        norva::fuzzy::delete_rule_groups(g);
    });
    const int pairReps = rows > 100 ? 1 : reps;
    const double pairs = mean_ms(pairReps, [&] {
        norva::fuzzy::delete_rule_groups(norva::fuzzy::find_identical_rules_plain(*rb, 1));
    });

    int parsedGroups = 0;
    const double parsing = mean_ms(1, [&] { parsedGroups = inconsistent_groups_parsing(*rb); });
    if (parsedGroups != groups)
        std::printf("group counts differ: %d and %d\n", groups, parsedGroups);

    std::printf("%4u x 6: learn %8.3f ms  (%d rules from %d distinct rows, %d merged groups); "
                "by the steps one by one %8.3f ms\n",
                rows, learn, rules, rb->nRules(), groups, steps);
    std::printf("          rules from data %8.3f ms; inconsistent-rule search %8.4f ms by "
                "classes, %8.3f ms by pairs, %8.3f ms by pairs parsing the texts each time\n",
                create, classes, pairs, parsing);
}

} // namespace

int main(int argc, char** argv)
{
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    run(20, static_cast<int>(400 * scale) + 1);
    run(1000, static_cast<int>(10 * scale) + 1);
    return 0;
}
