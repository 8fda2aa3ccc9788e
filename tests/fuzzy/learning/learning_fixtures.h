#pragma once

// Small rule bases for the learning, comparison and merging tests.

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/sets/universe.h"
#include "numerics/linalg/double_matrix.h"
#include "support/make_vector.h"

namespace learningtest {

// A linguistic base built like a learned one: one antecedent per context
// but the last, which is the succedent's. The rules are listed as they are
// given (repeats kept). A text that does not evaluate leaves the base with
// its rules and an error that is dropped here.
inline std::unique_ptr<CRuleBase> make_base(const std::vector<TInterval>& contexts,
                                            const std::vector<std::vector<std::string>>& rules)
{
    const int n = static_cast<int>(contexts.size());
    std::vector<std::string> names;
    std::vector<char*> namePtrs;
    for (int i = 0; i < n; ++i)
        names.push_back("v" + std::to_string(i));
    for (std::string& s : names)
        namePtrs.push_back(s.data());
    std::vector<int> kinds(n, 0);
    kinds[n - 1] = 1;
    CUniverse universe(contexts.data(), n);
    std::unique_ptr<CRuleBase> rb(
        new CRuleBase(n - 1, 1, namePtrs.data(), kinds.data(), &universe, 301));
    Rules list(false);
    for (const auto& items : rules) {
        Rule rule(true);
        rule.items = items;
        list.insert(rule);
    }
    try {
        rb->setRules(list);
    } catch (ESyntaxRB* e) {
        delete e;
    }
    return rb;
}

// The texts of every rule, antecedents first.
inline std::vector<std::vector<std::string>> rule_texts(CRuleBase& rb)
{
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < rb.nRules(); ++r) {
        std::vector<std::string> items;
        for (int k = 0; k < rb.nAntVar(); ++k)
            items.push_back(rb.getAntExpression(k, r));
        for (int j = 0; j < rb.nSucVar(); ++j)
            items.push_back(rb.getSucExpression(j, r));
        out.push_back(items);
    }
    return out;
}

// A group list as nested vectors; the list is deleted.
inline std::vector<std::vector<int>> take_groups(RuleGroups* groups)
{
    std::vector<std::vector<int>> out;
    if (!groups)
        return out;
    for (int g = 0; g < groups->GetSize(); ++g) {
        std::vector<int> list;
        for (int m = 0; m < (*groups)[g]->GetSize(); ++m)
            list.push_back((*(*groups)[g])[m]);
        out.push_back(list);
        delete (*groups)[g];
    }
    delete groups;
    return out;
}

} // namespace learningtest
