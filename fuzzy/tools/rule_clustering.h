#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzzy/rules/rule_list.h"

// Clustering of rules whose texts are numbered terms such as "p7_3" (term 3
// of a family of 7). Rules are near when their last terms agree and they
// differ at one other position at most, by one index; clusters are the
// connected groups of that relation. A cluster prints as one rule whose
// positions keep the shared term or get a range term "t_<min>_<max>".

// Per position, the range terms printed so far (string order, no repeats).
using NewTerms = std::vector<std::set<std::string>>;

// A rule as the term indices of its texts, with the clustering's counts.
class IndexRule {
public:
    // Throws std::invalid_argument when counts has another length than the
    // rule's items.
    IndexRule(const Rule& rule, const std::vector<int>& counts);

    // The number after the last '_' (leading digits, 0 when there are none).
    // Throws std::out_of_range when it does not fit an int.
    static int termToInt(const std::string& text);

    // Same last term, and at most one other position differing, by exactly 1.
    // Rules of different lengths are never near.
    bool isNear(const IndexRule& other) const;

    // "p<count>_<index>" and a tab for each position.
    void print(std::ostream& os) const;

    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<int> m_indices;
    std::vector<int> m_counts;
};

// One cluster. The new-terms sets belong to the clustering and must outlive
// the cluster; copies share them.
class IndexRules {
public:
    IndexRules(const std::vector<int>& counts, NewTerms* newTerms);
    IndexRules(const IndexRules& other) = default;
    IndexRules& operator=(const IndexRules& other) = default;
    ~IndexRules() = default;

    // Appends every rule of the list, in order, with this cluster's counts.
    void addRules(const Rules& rules);

    bool isNear(const IndexRule& rule) const;

    // One line of quoted terms, each followed by a tab; records the range
    // terms it writes. An empty cluster prints nothing.
    void print(std::ostream& os) const;

    bool empty() const { return m_rules.empty(); }
    const std::deque<IndexRule>& rules() const { return m_rules; }

private:
    friend class ClusterIndexRules;
    // Only for rules of the clustering's length.
    void add(const IndexRule& rule) { m_rules.push_back(rule); }
    // Moves other's rules behind this cluster's, leaving other empty. Costs
    // the length of the shorter of the two.
    void takeAll(IndexRules& other);

    std::deque<IndexRule> m_rules;
    std::vector<int> m_counts;
    NewTerms* m_newTerms; // not owned
};

// The clustering of one rule list. Its clusters point into it, so it is
// neither copied nor moved.
class ClusterIndexRules {
public:
    ClusterIndexRules() = default;
    ClusterIndexRules(const ClusterIndexRules&) = delete;
    ClusterIndexRules& operator=(const ClusterIndexRules&) = delete;

    // The number between the first character and the last '_' (leading
    // digits, 0 when there are none). Throws std::out_of_range when it does
    // not fit an int.
    static int getCount(std::string text);
    // Appends the count of each of rule's texts to the counts.
    void getCounts(const Rule& rule);

    // Clusters the list; called once. Throws std::invalid_argument for an
    // empty list, a first rule without texts or rules of different lengths,
    // and std::logic_error when the object already holds a clustering.
    void addRules(const Rules& rules);
    // Places one rule into the first near cluster, merging later near
    // clusters into it, or opens a new cluster. Throws std::invalid_argument
    // for a rule whose length is not the clustering's. The near clusters are
    // found through an index of the rules placed so far, so a rule costs
    // about its own length, not the number of rules before it.
    void addIndexRule(const IndexRule& rule);

    // The clusters, each followed by an empty line, then "new terms:" and a
    // line per position. Returns the number of positions.
    int print(std::ostream& os);

    int positions() const { return m_positions; }
    const std::deque<IndexRules>& clusters() const { return m_clusters; }

private:
    // The cluster that holds the rules of cluster c now.
    int holder(int c);
    // The key equal to indices with position j set to value, or -1.
    int findKey(std::uint64_t hash, const std::vector<int>& indices, std::size_t j,
                int value) const;

    int m_positions = 0;
    std::vector<int> m_counts;
    std::deque<IndexRules> m_clusters;
    NewTerms m_newTerms;

    // The index: every distinct vector of term indices placed so far (a
    // key, m_positions ints from m_keys[key * m_positions]) with the
    // cluster it went to, chained by a hash that is the sum of one hash per
    // position, so that a neighbour's hash takes constant time.
    std::vector<int> m_keys;
    std::vector<int> m_keyCluster;
    std::vector<int> m_keyNext; // the next key of the same hash, -1 at the end
    std::unordered_map<std::uint64_t, int> m_keyHead;
    // Per cluster: itself while it holds its rules, else the cluster it was
    // merged into (an earlier one).
    std::vector<int> m_mergedInto;
};

std::ostream& operator<<(std::ostream& os, ClusterIndexRules& clustering);
