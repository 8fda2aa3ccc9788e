// Clusters lists of 1,000, 4,000 and 16,000 numbered-term rules, or the
// sizes given, of two kinds: random rules (four antecedents of 9 terms, a
// succedent of 7), and a chain of one-antecedent rules whose even indices
// come first, each in a cluster of its own, and whose odd indices then join
// them from the top down, so that every rule merges the grown cluster into
// the one before it. Prints per list the median time of
// ClusterIndexRules::addRules over five runs, the number of clusters printed
// and a hash of the printed text, so that two builds can be checked to print
// the same clusters.
//
// Usage: rule_clustering_bench [rules ...]

#include "fuzzy/tools/rule_clustering.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Rules randomRules(int n)
{
    std::mt19937 gen(7);
    const int counts[] = {9, 9, 9, 9, 7};
    Rules rules(false);
    for (int r = 0; r < n; ++r) {
        Rule rule(true);
        for (int count : counts)
            rule.items.push_back("p" + std::to_string(count) + "_"
                                 + std::to_string(static_cast<int>(gen() % count)));
        rules.insert(rule);
    }
    return rules;
}

Rules chainRules(int n)
{
    const int half = (n + 1) / 2;
    const std::string count = "p" + std::to_string(2 * half) + "_";
    Rules rules(false);
    auto add = [&](int index) {
        Rule rule(true);
        rule.items = {count + std::to_string(index), "p3_1"};
        rules.insert(rule);
    };
    for (int i = 0; i < half; ++i)
        add(2 * i);
    for (int i = n - half - 1; i >= 0; --i)
        add(2 * i + 1);
    return rules;
}

std::uint64_t fnv1a(const std::string& s)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 4000, 16000};
    for (int n : sizes)
        for (int kind = 0; kind < 2; ++kind) {
            const Rules rules = kind == 0 ? randomRules(n) : chainRules(n);
            std::vector<double> times;
            std::string text;
            long clusters = 0;
            for (int run = 0; run < 5; ++run) {
                ClusterIndexRules clustering;
                const Clock::time_point start = Clock::now();
                clustering.addRules(rules);
                times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                if (run == 0) {
                    std::ostringstream out;
                    out << clustering;
                    text = out.str();
                    clusters
                        = std::count_if(clustering.clusters().begin(), clustering.clusters().end(),
                                        [](const IndexRules& c) { return !c.empty(); });
                }
            }
            std::sort(times.begin(), times.end());
            std::printf("%-6s %6d rules: %10.3f ms, %6ld clusters, output %016llx\n",
                        kind == 0 ? "random" : "chain", n, times[2] * 1e3, clusters,
                        static_cast<unsigned long long>(fnv1a(text)));
        }
    return 0;
}
