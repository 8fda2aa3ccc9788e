#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzzy/rules/rule_list.h"

// Unique insertion into a Rules list through a hash of the rules' texts:
// the list ends up as Rules::insert of a unique list leaves it, without a
// pass over the list per rule. Hand it a list in non-unique mode (a unique
// list would search itself again on every append) and fill the list only
// through the index.
class RuleListIndex {
public:
    explicit RuleListIndex(Rules& rules) : m_rules(rules) { }

    // As Rules::insert in unique mode: 1 when a copy was appended, 0 when the equal listed
    // rule's amount grew instead.
    int insert(const Rule& rule)
    {
        auto found = m_positions.find(rule.items);
        if (found != m_positions.end()) {
            m_rules[found->second].incAmount();
            return 0;
        }
        m_positions.emplace(rule.items, m_rules.size());
        m_rules.insert(rule);
        return 1;
    }

    // A hash of a rule's texts.
    struct ItemsHash {
        std::size_t operator()(const std::vector<std::string>& items) const
        {
            std::size_t h = items.size();
            for (const std::string& s : items)
                h = h * 1000003u ^ std::hash<std::string>()(s);
            return h;
        }
    };

private:
    Rules& m_rules;
    std::unordered_map<std::vector<std::string>, std::size_t, ItemsHash> m_positions;
};
