#pragma once

#include <cstddef>
#include <deque>
#include <ostream>
#include <string>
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

// An ordered list of rules. In unique mode a rule equal to one already
// listed is not stored again: the first equal one counts it instead.
class Rules {
public:
    using container = std::deque<Rule>;
    using iterator = container::iterator;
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
    Rule& operator[](std::size_t i) { return rules[i]; }
    const Rule& operator[](std::size_t i) const { return rules[i]; }
    iterator begin() { return rules.begin(); }
    iterator end() { return rules.end(); }
    const_iterator begin() const { return rules.begin(); }
    const_iterator end() const { return rules.end(); }

private:
    container rules;
    bool unique;
};

// Each item followed by a tab, then the amount; no line end.
std::ostream& operator<<(std::ostream& os, const Rule& rule);
// Each rule followed by a line end.
std::ostream& operator<<(std::ostream& os, const Rules& rules);
