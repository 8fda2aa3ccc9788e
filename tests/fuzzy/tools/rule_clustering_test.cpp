/*
 * Checks how rules whose items are term texts such as "p5_2" (a term count and an index) are
 * grouped. Each rule becomes an IndexRule of term indices, and ClusterIndexRules puts rules that
 * are near one another into the same cluster. Printing writes, at each position where a cluster's
 * rules differ, a new term "t_<low>_<high>", which is also listed per variable under "new terms:".
 * Rules are near when their last terms are equal and at most one other position differs, by one.
 * clustersByWalk rebuilds the expected clusters independently so that random rule lists can be
 * compared against the clustering.
 */
#include "fuzzy/tools/rule_clustering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Rule makeRule(const Texts& items)
{
    Rule r(true);
    r.items = items;
    return r;
}

Rules makeRules(const std::vector<Texts>& rows)
{
    Rules rules(false);
    for (const Texts& row : rows)
        rules.insert(makeRule(row));
    return rules;
}

// Shared path of most tests: build the rules, add them in one call and stream the result, which is
// one quoted, tab-separated line plus a blank line per cluster, then the new terms of each
// variable.
std::string clustered(const std::vector<Texts>& rows)
{
    Rules rules = makeRules(rows);
    ClusterIndexRules clustering;
    clustering.addRules(rules);
    std::ostringstream s;
    s << clustering;
    return s.str();
}

} // namespace

TEST(RuleClusteringTest, ExampleOfTwoClusters)
{
    // The first two rules differ only at position 0, by one, so they merge and that position
    // prints as t_1_2; the third has another last term, stays alone and prints as written.
    EXPECT_EQ(
        clustered({{"p5_1", "p5_2", "p3_0"}, {"p5_2", "p5_2", "p3_0"}, {"p5_4", "p5_4", "p3_1"}}),
        "\"t_1_2\"\t\"p5_2\"\t\"p3_0\"\t\n"
        "\n"
        "\"p5_4\"\t\"p5_4\"\t\"p3_1\"\t\n"
        "\n"
        "new terms:\n"
        "var 0:\tt_1_2\t\n"
        "var 1:\t\n"
        "var 2:\t\n");
}

TEST(RuleClusteringTest, TermTextsAreReadFromTheirDigits)
{
    struct Case {
        const char* text;
        int count;
        int index;
    } cases[] = {
        {"p7_3", 7, 3},   {"p12_10", 12, 10}, {"q5_0", 5, 0},  {"p5_", 5, 0},
        {"p_4", 0, 4},    {"px_4", 0, 4},     {"p5_x9", 5, 0}, {"p5_2_6", 5, 6},
        {"p5a_3b", 5, 3}, {"p", 0, 0},        {"", 0, 0},      {"p-3_-2", 0, 0},
    };
    // getCount reads the digits after the first character up to a non-digit ("p5a_3b" gives 5,
    // "px_4" gives 0). termToInt reads the digits after the last '_' ("p5_2_6" gives 6, "p5_x9"
    // gives 0). No sign is read, so "p-3_-2" gives 0 and 0, and a value past int range throws
    // std::out_of_range.
    for (const Case& c : cases) {
        EXPECT_EQ(ClusterIndexRules::getCount(c.text), c.count) << c.text;
        std::string text = c.text;
        EXPECT_EQ(IndexRule::termToInt(text), c.index) << c.text;
    }
    std::string huge = "p5_99999999999";
    EXPECT_THROW(IndexRule::termToInt(huge), std::out_of_range);
    EXPECT_THROW(ClusterIndexRules::getCount("p99999999999_1"), std::out_of_range);
}

TEST(RuleClusteringTest, Nearness)
{
    std::vector<int> counts{5, 5, 3};
    // The base rule has indices 2, 2, 1; each case is checked in both directions.
    IndexRule base(makeRule({"p5_2", "p5_2", "p3_1"}), counts);
    struct Case {
        Texts other;
        bool near;
    } cases[] = {
        {{"p5_2", "p5_2", "p3_1"}, true},  // identical
        {{"p5_3", "p5_2", "p3_1"}, true},  // one position up by one
        {{"p5_2", "p5_1", "p3_1"}, true},  // one position down by one
        {{"p5_4", "p5_2", "p3_1"}, false}, // by two
        {{"p5_0", "p5_2", "p3_1"}, false},
        {{"p5_3", "p5_3", "p3_1"}, false}, // two positions by one
        {{"p5_2", "p5_2", "p3_2"}, false}, // last terms differ
        {{"p5_3", "p5_2", "p3_0"}, false},
    };
    for (const Case& c : cases) {
        IndexRule other(makeRule(c.other), counts);
        EXPECT_EQ(base.isNear(other), c.near)
            << c.other[0] << ' ' << c.other[1] << ' ' << c.other[2];
        EXPECT_EQ(other.isNear(base), c.near)
            << c.other[0] << ' ' << c.other[1] << ' ' << c.other[2];
    }
    std::vector<int> two{5, 3};
    // A rule of two positions is not near the three-position base.
    EXPECT_FALSE(base.isNear(IndexRule(makeRule({"p5_2", "p3_1"}), two)));
}

TEST(RuleClusteringTest, ChainEndsInOneClusterInEveryOrder)
{
    // a~b and b~c, but a and c differ by 2.
    std::vector<Texts> rows{
        {"p5_1", "p4_0", "p3_2"}, {"p5_2", "p4_0", "p3_2"}, {"p5_3", "p4_0", "p3_2"}};
    // Indices 1, 2 and 3 sit at position 0. When 1 and 3 arrive first they form two clusters, and
    // 2, being near both, merges them, so all six orders end in one cluster printed as t_1_3.
    std::vector<int> order{0, 1, 2};
    do {
        std::vector<Texts> permuted;
        for (int i : order)
            permuted.push_back(rows[i]);
        EXPECT_EQ(clustered(permuted),
                  "\"t_1_3\"\t\"p4_0\"\t\"p3_2\"\t\n\n"
                  "new terms:\nvar 0:\tt_1_3\t\nvar 1:\t\nvar 2:\t\n")
            << order[0] << order[1] << order[2];
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(RuleClusteringTest, RuleNearTwoClustersJoinsTheEarlierAndPullsTheLaterBehind)
{
    // The indices at position 1 are 5, 8, 7 and 6. Rules 5 and 7 start separate clusters, and 6,
    // near both, joins the earlier cluster, whose order becomes 5, 6, 7. The later cluster is
    // emptied but kept in the list.
    Rules rules = makeRules({{"p9_1", "p9_5", "p2_1"},   // a
                             {"p9_8", "p9_8", "p2_0"},   // separate, other last term
                             {"p9_1", "p9_7", "p2_1"},   // b, two from a
                             {"p9_1", "p9_6", "p2_1"}}); // near a and b
    ClusterIndexRules clustering;
    clustering.addRules(rules);

    const auto& clusters = clustering.clusters();
    ASSERT_EQ(clusters.size(), 3u);
    auto second = [](const IndexRules& c) {
        std::vector<int> v;
        for (const IndexRule& r : c.rules())
            v.push_back(r.indices()[1]);
        return v;
    };
    EXPECT_EQ(second(clusters[0]), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(second(clusters[1]), (std::vector<int>{8}));
    EXPECT_TRUE(clusters[2].empty());

    std::ostringstream s;
    // print returns 3, the number of clusters including the emptied one, which prints nothing.
    EXPECT_EQ(clustering.print(s), 3);
    EXPECT_EQ(s.str(),
              "\"p9_1\"\t\"t_5_7\"\t\"p2_1\"\t\n\n"
              "\"p9_8\"\t\"p9_8\"\t\"p2_0\"\t\n\n"
              "new terms:\nvar 0:\t\nvar 1:\tt_5_7\t\nvar 2:\t\n");
}

TEST(RuleClusteringTest, NewTermsInStringOrderAndOnceEachOnReprint)
{
    Rules rules = makeRules({{"p20_2", "p3_0"},
                             {"p20_3", "p3_0"},
                             {"p20_10", "p3_1"},
                             {"p20_11", "p3_1"},
                             {"p20_12", "p3_1"}});
    ClusterIndexRules clustering;
    clustering.addRules(rules);
    // New terms per variable come out in string order, so "t_10_12" precedes "t_2_3"; streaming
    // twice gives the same text, so each new term is recorded once.
    const std::string expected = "\"t_2_3\"\t\"p3_0\"\t\n\n"
                                 "\"t_10_12\"\t\"p3_1\"\t\n\n"
                                 "new terms:\nvar 0:\tt_10_12\tt_2_3\t\nvar 1:\t\n";
    std::ostringstream first, second;
    first << clustering;
    second << clustering;
    EXPECT_EQ(first.str(), expected);
    EXPECT_EQ(second.str(), expected);
}

TEST(RuleClusteringTest, SharedTermsPrintWithTheFirstRulesCounts)
{
    // Printing rebuilds texts from the counts of the first rule, so "p7_6" of the second rule
    // prints as "p5_6". A lone IndexRule likewise prints "p" plus its own counts, so "x7_3" with
    // counts 9 and 4 becomes "p9_3".
    EXPECT_EQ(clustered({{"p5_1", "p3_0"}, {"p7_6", "p4_2"}}),
              "\"p5_1\"\t\"p3_0\"\t\n\n\"p5_6\"\t\"p3_2\"\t\n\n"
              "new terms:\nvar 0:\t\nvar 1:\t\n");

    std::ostringstream s;
    IndexRule(makeRule({"x7_3", "p2_1"}), {9, 4}).print(s);
    EXPECT_EQ(s.str(), "p9_3\tp4_1\t");
}

TEST(RuleClusteringTest, RefusesListsItCannotCluster)
{
    struct Case {
        const char* what;
        std::vector<Texts> rows;
    } cases[] = {
        {"empty list", {}},
        {"rule without terms", {{}}},
        {"shorter rule", {{"p5_1", "p3_0"}, {"p3_0"}}},
        {"longer rule", {{"p5_1", "p3_0"}, {"p5_1", "p3_0", "p3_0"}}},
    };
    // addRules rejects an empty list, a rule without terms, or a rule whose length differs from
    // the first, and adds nothing, so print returns 0 and writes only the heading.
    for (const Case& c : cases) {
        Rules rules = makeRules(c.rows);
        ClusterIndexRules clustering;
        EXPECT_THROW(clustering.addRules(rules), std::invalid_argument) << c.what;
        std::ostringstream s;
        EXPECT_EQ(clustering.print(s), 0) << c.what;
        EXPECT_EQ(s.str(), "new terms:\n") << c.what;
    }

    ClusterIndexRules clustering;
    Rules rules = makeRules({{"p5_1", "p3_0"}});
    clustering.addRules(rules);
    // A second addRules on a filled clustering throws std::logic_error. Adding an IndexRule of
    // another length, or building one whose counts differ in length from its items, throws
    // std::invalid_argument.
    EXPECT_THROW(clustering.addRules(rules), std::logic_error);
    EXPECT_THROW(clustering.addIndexRule(IndexRule(makeRule({"p3_0"}), {3})),
                 std::invalid_argument);
    EXPECT_THROW(IndexRule(makeRule({"p5_1", "p3_0"}), {5}), std::invalid_argument);
}

TEST(RuleClusteringTest, IndexRulesCopiesShareTheNewTerms)
{
    NewTerms terms(2);
    IndexRules cluster({5, 3}, &terms);
    cluster.addRules(makeRules({{"p5_1", "p3_0"}, {"p5_2", "p3_0"}}));
    // The cluster covers indices 1 to 2 at position 0, so 3 is near and 4 is not; printing the
    // copy records t_1_2 in terms, the NewTerms given to the original.
    IndexRules copy(cluster);
    EXPECT_TRUE(copy.isNear(IndexRule(makeRule({"p5_3", "p3_0"}), {5, 3})));
    EXPECT_FALSE(copy.isNear(IndexRule(makeRule({"p5_4", "p3_0"}), {5, 3})));
    std::ostringstream s;
    copy.print(s);
    EXPECT_EQ(s.str(), "\"t_1_2\"\t\"p3_0\"\t\n");
    EXPECT_EQ(terms[0].count("t_1_2"), 1u);
    EXPECT_TRUE(terms[1].empty());
}

namespace {

// The clusters as the queue walk over every rule of every cluster forms
// them: per cluster, the term indices of its rules in order.
std::vector<std::vector<std::vector<int>>> clustersByWalk(const Rules& rules)
{
    std::vector<int> counts(rules[0].items.size(), 0);
    std::vector<std::vector<IndexRule>> clusters;
    for (const Rule& r : rules) {
        IndexRule rule(r, counts);
        std::vector<IndexRule>* target = nullptr;
        // Each existing cluster is tested in order: the first near one takes the rule, and every
        // later near one is appended to it and emptied in place, leaving empty clusters in the
        // list as the clustering does.
        for (std::vector<IndexRule>& cluster : clusters) {
            bool near = std::any_of(cluster.begin(), cluster.end(),
                                    [&](const IndexRule& mine) { return mine.isNear(rule); });
            if (!near)
                continue;
            if (!target) {
                cluster.push_back(rule);
                target = &cluster;
            } else {
                target->insert(target->end(), cluster.begin(), cluster.end());
                cluster.clear();
            }
        }
        // A rule near no cluster starts a new one at the end.
        if (!target)
            clusters.push_back({rule});
    }
    std::vector<std::vector<std::vector<int>>> out;
    for (const auto& cluster : clusters) {
        out.emplace_back();
        for (const IndexRule& rule : cluster)
            out.back().push_back(rule.indices());
    }
    return out;
}

} // namespace

TEST(RuleClusteringTest, SameClustersAsTheWalkOverEveryRule)
{
    // A fixed seed keeps the random rule lists the same on every run.
    std::mt19937 gen(5);
    auto randomRows = [&](int n, int positions, int terms, int lastTerms) {
        std::vector<Texts> rows;
        for (int r = 0; r < n; ++r) {
            Texts row;
            for (int j = 0; j < positions; ++j) {
                // Only the last position uses lastTerms; e.g. with 3 positions, positions 0 and 1
                // draw from terms values and position 2 from lastTerms values.
                int count = j + 1 < positions ? terms : lastTerms;
                row.push_back("p" + std::to_string(count) + "_"
                              + std::to_string(static_cast<int>(gen() % count)));
            }
            rows.push_back(row);
        }
        return rows;
    };
    // Even indices first, then the odd ones from the top: every odd rule
    // merges the grown cluster into the one before it.
    std::vector<Texts> chain;
    for (int i = 0; i < 40; i += 2)
        chain.push_back({"p40_" + std::to_string(i), "p2_1"});
    for (int i = 37; i > 0; i -= 2)
        chain.push_back({"p40_" + std::to_string(i), "p2_1"});
    // The last case puts indices at and just below the int maximum, one of them repeated, so
    // nearness at that edge is compared too.
    struct Case {
        const char* what;
        std::vector<Texts> rows;
    } cases[] = {
        {"dense, two antecedents", randomRows(300, 3, 5, 2)},
        {"sparse, four antecedents", randomRows(400, 5, 9, 3)},
        {"one term per rule", randomRows(50, 1, 4, 4)},
        {"one antecedent", randomRows(200, 2, 30, 2)},
        {"chain of merges", chain},
        {"largest indices",
         {{"p9_2147483647", "p2_0"},
          {"p9_2147483646", "p2_0"},
          {"p9_0", "p2_0"},
          {"p9_2147483647", "p2_0"}}},
    };
    for (const Case& c : cases) {
        Rules rules = makeRules(c.rows);
        ClusterIndexRules clustering;
        clustering.addRules(rules);
        std::vector<std::vector<std::vector<int>>> got;
        // Each cluster, empty ones included, is flattened into the indices of its rules for
        // comparison.
        for (const IndexRules& cluster : clustering.clusters()) {
            got.emplace_back();
            for (const IndexRule& rule : cluster.rules())
                got.back().push_back(rule.indices());
        }
        EXPECT_EQ(got, clustersByWalk(rules)) << c.what;
    }
}
