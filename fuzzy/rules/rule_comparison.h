#pragma once

// Rule comparison beside the CRuleBase members that use it.

#include "fuzzy/rules/rule_base.h"

#include <memory>

namespace norva::fuzzy {

// The plain search of CRuleBase::findIdenticalRules: every later rule is
// tested against every earlier unmarked one with testSameness. The member
// answers the same groups in the same order, but for relations 0 and 1
// (which need equal antecedents) on bases of more than a few rules it only
// tests rules whose antecedents fall into the same class. A new group list owned by the caller, or
// NULL.
RuleGroups* find_identical_rules_plain(CRuleBase& rb, int relation);

// Deletes a group list and its lists; NULL is left alone.
void delete_rule_groups(RuleGroups* groups);

// A group list owned by the holder.
struct GroupsDeleter {
    void operator()(RuleGroups* groups) const { delete_rule_groups(groups); }
};
using GroupsPtr = std::unique_ptr<RuleGroups, GroupsDeleter>;

} // namespace norva::fuzzy
