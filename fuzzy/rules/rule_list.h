#pragma once

#include <cstddef>
#include <deque>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

// Rules carried as texts between learning, the rule base, merging and
// clustering. Plain values: a Rules list owns copies of its rules.

// One rule: the expression texts of its variables (antecedents first, then
// the succedents), its enabled flag and how many equal rules it stands for.
struct Rule {
    std::vector<std::string> items;
    bool enabled;
    int amount;

    explicit Rule(bool enabled) : enabled(enabled), amount(1) { }

    void incAmount() { ++amount; }
    // Equal items only; enabled and amount do not count.
    bool operator==(const Rule& other) const { return items == other.items; }
    bool operator!=(const Rule& other) const { return !(*this == other); }
};

// A hash of a rule's texts (or of any list of texts).
struct RuleItemsHash {
    std::size_t operator()(const std::vector<std::string>& items) const;
};

// An ordered list of rules. In unique mode a rule equal to one already
// listed is not stored again: the first equal one counts it instead. The
// list finds that rule through a hash of the listed rules' texts, so
// filling a unique list takes no pass over it per rule. Listed rules are
// read only; insert is the one way to change the list.
class Rules {
public:
    using container = std::deque<Rule>;
    using const_iterator = container::const_iterator;

    explicit Rules(bool unique) : unique(unique) { }

    // 1 when a copy of rule was appended, 0 when an equal listed rule's
    // amount grew instead.
    int insert(const Rule& rule);

    // Writes the list as "item<TAB>...amount" lines to path, whole or not at
    // all (beside it, then renamed over it). True when written; false when
    // the file could not be written (errno says why), path then keeping what
    // it held.
    bool writeToFile(const char* path) const;

    bool isUnique() const { return unique; }
    std::size_t size() const { return rules.size(); }
    bool empty() const { return rules.empty(); }
    const Rule& operator[](std::size_t i) const { return rules[i]; }
    const_iterator begin() const { return rules.begin(); }
    const_iterator end() const { return rules.end(); }

private:
    container rules;
    bool unique;
    // In unique mode, the position of every listed rule by the hash of its
    // texts.
    std::unordered_multimap<std::size_t, std::size_t> byHash;
};

// Each item followed by a tab, then the amount; no line end.
std::ostream& operator<<(std::ostream& os, const Rule& rule);
// Each rule followed by a line end.
std::ostream& operator<<(std::ostream& os, const Rules& rules);
