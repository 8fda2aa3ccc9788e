// A rule base learned from about a thousand rows of lagged values answers
// 10^4 crisp inputs through doInference (LLogInfPreCrisp, SimpDefuzZURN),
// and the same inputs through the plain deduction, which scans the firing
// degrees again at every grid point. Prints the rule count, both times and
// whether both paths gave the same answers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/logical_deduction.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"
#include "numerics/linalg/double_matrix.h"

namespace {

const int kLags = 3;
const int kRows = 1100;
const int kQueries = 10000;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : kRows;
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(0, 10);

    // A noisy series and its rows (x[t-3], x[t-2], x[t-1] -> x[t]).
    std::vector<double> series(static_cast<size_t>(rows + kLags));
    for (size_t t = 0; t < series.size(); ++t)
        series[t] = u(gen);
    doubleMatrix m(static_cast<unsigned>(rows), kLags + 1);
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j <= kLags; ++j)
            m[r][j] = series[static_cast<size_t>(r + j)];

    const Clock::time_point learnStart = Clock::now();
    std::unique_ptr<CRuleBase> rb(norva::fuzzy::create_rulebase(m));
    const double learnTime = seconds(learnStart);

    std::vector<double> inputs(static_cast<size_t>(kQueries) * kLags);
    for (double& v : inputs)
        v = u(gen);

    std::vector<double> fast(kQueries);
    const Clock::time_point fastStart = Clock::now();
    for (int q = 0; q < kQueries; ++q) {
        std::vector<double> x(inputs.begin() + q * kLags, inputs.begin() + (q + 1) * kLags);
        fast[q] = rb->doInference(x.data());
    }
    const double fastTime = seconds(fastStart);

    std::vector<double> plain(kQueries);
    const Clock::time_point plainStart = Clock::now();
    for (int q = 0; q < kQueries; ++q) {
        std::vector<double> x(inputs.begin() + q * kLags, inputs.begin() + (q + 1) * kLags);
        rb->boundInput(x.data());
        SimpDefuzZURN(*rb, LLogInfPreCrispPlain(*rb, x.data()), &plain[q]);
    }
    const double plainTime = seconds(plainStart);

    int differ = 0;
    for (int q = 0; q < kQueries; ++q)
        if (fast[q] != plain[q])
            ++differ;
    std::printf("rules: %d (from %d rows, %d antecedents), learning %.3f s\n", rb->nRules(), rows,
                kLags, learnTime);
    std::printf("doInference: %d queries in %.3f s (%.1f us each)\n", kQueries, fastTime,
                1e6 * fastTime / kQueries);
    std::printf("plain deduction: %d queries in %.3f s (%.1f us each)\n", kQueries, plainTime,
                1e6 * plainTime / kQueries);
    std::printf("answers that differ: %d\n", differ);
    return differ == 0 ? 0 : 1;
}
