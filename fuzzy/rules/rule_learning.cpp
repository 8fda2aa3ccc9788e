#include "fuzzy/rules/rule_learning.h"

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/rules/rule_merging.h"
#include "fuzzy/sets/universe.h"
#include "numerics/linalg/double_matrix.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace norva::fuzzy {

namespace {

// The grid of every learned variable's meanings.
constexpr int kDiscretization = 301;

// Row 0 is read before anything else, and a value that is not finite would
// give a context the meanings cannot be built on: refuse both up front.
void check_data(const doubleMatrix& m)
{
    if (m.nRows() == 0)
        throw std::invalid_argument("Rule learning needs at least one data row");
    if (m.nCols() == 0)
        throw std::invalid_argument("Rule learning needs at least one data column");
    for (unsigned r = 0; r < m.nRows(); ++r) {
        const doubleSubVector row = m[r];
        for (unsigned j = 0; j < m.nCols(); ++j)
            if (!std::isfinite(row[j]))
                throw std::invalid_argument("Rule learning needs finite data values");
    }
}

struct NamesDeleter {
    unsigned count;
    void operator()(char** names) const { delete_variable_names(names, count); }
};

std::string engine_error_text(const char* what, const char* msg)
{
    std::string text = "Rule learning failed: ";
    text += what;
    if (msg) {
        text += ": ";
        text += msg;
    }
    return text;
}

} // namespace

CUniverse* create_universe(const doubleMatrix& m)
{
    check_data(m);
    const unsigned cols = m.nCols();
    std::vector<TInterval> bounds(cols);
    const doubleSubVector first = m[0];
    for (unsigned j = 0; j < cols; ++j) {
        double low = first[j];
        double high = first[j];
        for (unsigned r = 0; r < m.nRows(); ++r) {
            const double v = m[r][j];
            if (!(v > low))
                low = v;
            if (!(v < high))
                high = v;
        }
        if (low < 0) {
            low = std::min(low, -high);
            high = -low;
        }
        bounds[j].low = low;
        bounds[j].high = high;
    }
    for (unsigned j = 0; j < cols; ++j)
        if (bounds[j].low == bounds[j].high)
            throw std::range_error("Universe cannot be empty");
    bounds[cols - 1].low *= 1.05;
    bounds[cols - 1].high *= 1.05;
    for (unsigned j = 0; j < cols; ++j)
        if (!gridArithmeticFits(bounds[j].low, bounds[j].high, kDiscretization))
            throw std::invalid_argument("Rule learning: a data column's range is too large");
    return new CUniverse(bounds.data(), static_cast<int>(cols));
}

char** init_default_variable_names(unsigned count)
{
    char** names = new char*[count];
    for (unsigned i = 0; i < count; ++i)
        names[i] = nullptr;
    try {
        for (unsigned i = 0; i < count; ++i) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "var_%u", i);
            names[i] = new char[std::strlen(buf) + 1];
            std::strcpy(names[i], buf);
        }
    } catch (...) {
        delete_variable_names(names, count);
        throw;
    }
    return names;
}

void delete_variable_names(char** names, unsigned count)
{
    if (!names)
        return;
    for (unsigned i = 0; i < count; ++i)
        delete[] names[i];
    delete[] names;
}

namespace {

// Whether the text that lingTerm2str wrote for a learned term parses back
// into that term (the sign read as written: "-" or none). Texts of such
// terms are equal exactly when the rule base compares them as equal.
bool reads_back(const CLingTerm& t, const CLinguisticSettings& s)
{
    if (t.m_sign == SIGN_NEG && !s.m_symmetric)
        return false;
    switch (t.m_atom) {
    case AT_SMALL:
    case AT_BIG:
        return t.m_modifier >= MOD_NONE && t.m_modifier <= MOD_NOT;
    case AT_MEDIUM:
        return t.m_modifier == MOD_NONE
            || (t.m_modifier >= MOD_MORE_OR_LESS && t.m_modifier <= MOD_NOT);
    case AT_ZERO:
        return t.m_modifier == MOD_NONE || t.m_modifier == MOD_ROUGHLY || t.m_modifier == MOD_NOT;
    default:
        return false;
    }
}

// The rules of create_rules, in row order, added to rules (a unique list,
// so that repeated rows count once). Returns whether every text reads back
// as the term it was written from.
bool learn_rule_list(CRuleBase* rb, const doubleMatrix& m, const std::vector<int>& kinds, int mode,
                     Rules& rules)
{
    const unsigned cols = m.nCols();
    if (kinds.size() != cols)
        throw std::invalid_argument("Rule learning: one variable kind per data column expected");
    int nAnt = 0;
    int nSuc = 0;
    for (int k : kinds)
        (k ? nSuc : nAnt) += 1;
    if (nAnt != rb->nAntVar() || nSuc != rb->nSucVar())
        throw std::invalid_argument("Rule learning: the data columns do not match the variables");

    // The description of each column, looked up once.
    std::vector<CLinguisticSettings*> settings(cols);
    {
        int ant = 0;
        int suc = 0;
        for (unsigned i = 0; i < cols; ++i) {
            const int var = kinds[i] ? ~suc++ : ant++;
            settings[i] = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(var));
            if (!settings[i])
                throw std::invalid_argument(
                    "Rule learning needs evaluative-expression descriptions");
        }
    }

    bool readBack = true;
    for (unsigned row = 0; row < m.nRows(); ++row) {
        const doubleSubVector values = m[row];
        Rule rule(true);
        rule.items.reserve(cols);
        for (unsigned i = 0; i < cols; ++i) {
            CLingTerm term;
            settings[i]->findSuitableTerm(values[i], &term, mode);
            char buf[CLingTerm::TEXT_SIZE];
            if (term.lingTerm2str(buf) != 0 || !reads_back(term, *settings[i]))
                readBack = false;
            rule.items.emplace_back(buf);
        }
        rules.insert(rule);
    }
    return readBack;
}

// mergeInconsistentRules done on the learned list before it reaches the
// base, so that the base evaluates its meanings once. Rules with the same
// antecedent texts are inconsistent: the list holds no equal rules, and its
// texts compare as the base would compare them (learn_rule_list). The
// groups are thus the rules of each antecedent texts in order of first
// occurrence, as the base's search finds them. Returns the list to set.
Rules merge_learned_list(CRuleBase* rb, const Rules& rules)
{
    const std::size_t nAnt = static_cast<std::size_t>(rb->nAntVar());
    std::unordered_map<std::vector<std::string>, std::size_t, RuleItemsHash> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    std::vector<int> groupOfRule(rules.size());
    std::vector<std::string> antecedents;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        antecedents.assign(rules[r].items.begin(), rules[r].items.begin() + nAnt);
        auto found = groupOf.emplace(antecedents, groups.size());
        if (found.second)
            groups.emplace_back();
        groups[found.first->second].push_back(r);
        groupOfRule[r] = static_cast<int>(found.first->second);
    }
    if (groups.size() == rules.size())
        return rules; // nothing to merge

    CLinguisticSettings* s = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(-1));
    MergedConsequent consequent(*s);
    Rules merged(true);
    std::vector<const char*> texts;
    for (const std::vector<std::size_t>& group : groups) {
        if (group.size() < 2)
            continue;
        texts.clear();
        for (std::size_t r : group)
            texts.push_back(rules[r].items[nAnt].c_str());
        Rule rule(true);
        const Rule& last = rules[group.back()];
        rule.items.assign(last.items.begin(), last.items.begin() + nAnt);
        rule.items.push_back(consequent(texts));
        merged.insert(rule);
    }
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (groups[groupOfRule[r]].size() >= 2)
            continue;
        Rule rule(true);
        rule.items = rules[r].items;
        merged.insert(rule);
    }
    return merged;
}

} // namespace

void create_rules(CRuleBase* rb, const doubleMatrix& m, std::vector<int>& kinds, int mode)
{
    Rules rules(true);
    learn_rule_list(rb, m, kinds, mode, rules);
    rb->setRules(rules);
}

CRuleBase* create_rulebase(const doubleMatrix& m)
{
    if (m.nCols() < 2)
        throw std::invalid_argument("Rule learning needs at least two data columns");
    std::unique_ptr<CUniverse> universe(create_universe(m));
    const unsigned cols = m.nCols();
    std::unique_ptr<CRuleBase> rb;
    std::vector<int> kinds(cols, 0);
    kinds[cols - 1] = 1;
    {
        std::unique_ptr<char*[], NamesDeleter> names(init_default_variable_names(cols),
                                                     NamesDeleter{cols});
        rb.reset(new CRuleBase(static_cast<int>(cols) - 1, 1, names.get(), kinds.data(),
                               universe.get(), kDiscretization));
    }
    universe.reset();
    try {
        Rules rules(true);
        if (learn_rule_list(rb.get(), m, kinds, 2, rules)) {
            rb->setRules(merge_learned_list(rb.get(), rules));
        } else {
            // Texts the base may compare otherwise: the plain way.
            rb->setRules(rules);
            rb->mergeInconsistentRules(0);
        }
    } catch (ESyntaxRB* e) {
        delete e;
        throw std::runtime_error(
            engine_error_text("a rule expression cannot be evaluated", nullptr));
    } catch (ESyntax* e) {
        const std::string text = engine_error_text("a rule expression is malformed", e->m_msg);
        delete e;
        throw std::runtime_error(text);
    }
    return rb.release();
}

} // namespace norva::fuzzy
