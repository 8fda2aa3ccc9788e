/*
 * Compares the rules of a CRuleBase expression by expression and gathers them into groups of rule
 * indices. cmpExpressions compares two pooled expressions by their parse; cmpAntecedents and
 * testSameness build whole-rule answers from it. The finders pass a relation to group_rules, which
 * returns new RuleGroups, or null when nothing matched. For relations 0 and 1 on 32 rules or more,
 * AntecedentClasses first sorts rules by their antecedents' signature, so only rules within one
 * class are tested. A returned array is the caller's to free, for instance with
 * delete_rule_groups.
 */
#include "fuzzy/rules/rule_comparison.h"

#include "fuzzy/descriptions/descriptions.h"
#include "fuzzy/rules/fuzzy_variable.h"
#include "fuzzy/rules/values.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace norva::fuzzy {

// Frees each index list and then the array; a null pointer is ignored.
void delete_rule_groups(RuleGroups* groups)
{
    if (!groups)
        return;
    for (int i = 0; i < groups->GetSize(); ++i)
        delete (*groups)[i];
    delete groups;
}

namespace {

bool is_evaluative_atom(int atom) { return atom >= AT_SMALL && atom <= AT_BIG; }

// Groups of rules that stand in relation to the group's first rule: each
// unmarked rule i opens a group with the later rules j that satisfy
// testSameness(i, j, relation) = 0. candidates(i) lists the later rules
// worth testing, in rule order; skipMarked leaves out later rules that an
// earlier group took.
template <class Candidates>
RuleGroups* group_rules(CRuleBase& rb, int relation, bool skipMarked, Candidates candidates)
{
    const int n = rb.nRules();
    GroupsPtr groups(new RuleGroups);
    std::vector<char> marked(n, 0);
    for (int i = 0; i < n; ++i) {
        // A rule taken by an earlier group opens no group of its own, even when skipMarked is
        // false and it may still join later groups.
        if (marked[i])
            continue;
        // The list is created at the first match only, so a rule that matches nobody opens no
        // group and stays unmarked. Example: when rule 0 matches rule 2 only, the groups are {0,
        // 2} and rule 1 forms none.
        std::unique_ptr<CArray<int, int>> list;
        candidates(i, [&](int j) {
            if (skipMarked && marked[j])
                return;
            if (rb.testSameness(i, j, relation) != 0)
                return;
            if (!list) {
                list.reset(new CArray<int, int>);
                list->Add(i);
                marked[i] = 1;
            }
            list->Add(j);
            marked[j] = 1;
        });
        if (list)
            groups->Add(list.release());
    }
    // Null rather than an empty array when no rule matched.
    if (groups->GetSize() == 0)
        return nullptr;
    return groups.release();
}

// Every later rule, in rule order.
auto all_later_rules(int n)
{
    return [n](int i, auto&& visit) {
        for (int j = i + 1; j < n; ++j)
            visit(j);
    };
}

// Classes of rules whose antecedents compare equal expression by
// expression (cmpExpressions = 0). Two expressions compare equal exactly
// when both parse, and they are the same evaluative term (atom, hedge,
// sign) or another kind of expression with the same atom and text; a rule
// with an expression that does not parse equals no rule, itself included.
class AntecedentClasses {
public:
    explicit AntecedentClasses(CRuleBase& rb)
    {
        const int n = rb.nRules();
        const int nAnt = rb.nAntVar();
        m_classOf.assign(n, -1);
        std::vector<std::vector<int>> exprClass(nAnt);
        std::vector<std::unordered_map<std::string, int>> keys(nAnt);
        std::unordered_map<std::string, int> signatures;
        std::string signature;
        for (int r = 0; r < n; ++r) {
            signature.clear();
            bool parsed = true;
            for (int k = 0; k < nAnt && parsed; ++k) {
                const int c = expressionClass(rb, k, r, exprClass[k], keys[k]);
                if (c < 0)
                    parsed = false;
                else
                    signature.append(reinterpret_cast<const char*>(&c), sizeof c);
            }
            // A rule with an unparsed antecedent keeps class -1 and so offers no later rules.
            if (!parsed)
                continue;
            // A new signature gets the next class number; rules are visited in increasing order,
            // so each member list stays ascending for the binary search of laterRules.
            auto found = signatures.emplace(signature, static_cast<int>(m_members.size()));
            if (found.second)
                m_members.emplace_back();
            m_classOf[r] = found.first->second;
            m_members[found.first->second].push_back(r);
        }
    }

    // The later rules of i's class, in rule order.
    template <class Visit> void laterRules(int i, Visit&& visit) const
    {
        if (m_classOf[i] < 0)
            return;
        const std::vector<int>& members = m_members[m_classOf[i]];
        // upper_bound skips i itself and the class's earlier members.
        for (auto it = std::upper_bound(members.begin(), members.end(), i); it != members.end();
             ++it)
            visit(*it);
    }

private:
    // The class of antecedent k's expression in rule r among the classes of
    // that variable, -1 when it does not parse. Classes are cached per pool
    // value.
    static int expressionClass(CRuleBase& rb, int k, int r, std::vector<int>& byValue,
                               std::unordered_map<std::string, int>& keys)
    {
        // One cache slot per pool value index: -2 not yet computed, -1 unparsed; rules sharing a
        // pooled value are parsed and keyed once.
        const int value = rb.getFVar(k)->m_indices[r];
        if (value >= static_cast<int>(byValue.size()))
            byValue.resize(value + 1, -2);
        if (byValue[value] != -2)
            return byValue[value];
        CLingTerm t;
        int c = -1;
        if (rb.getLingTerm(k, r, t)) {
            std::string key;
            // Evaluative terms are keyed by atom, modifier and sign, other expressions by atom and
            // pooled text, mirroring the two branches of cmpExpressions.
            if (is_evaluative_atom(t.m_atom)) {
                key = "t" + std::to_string(t.m_atom) + ' ' + std::to_string(t.m_modifier) + ' '
                    + std::to_string(t.m_sign);
            } else {
                key = "x" + std::to_string(t.m_atom) + ' ';
                key += rb.getValue(k, r)->m_text;
            }
            // The size is read before emplace inserts, so a new key gets the count of earlier
            // keys: ids run 0, 1, 2 within each variable.
            c = keys.emplace(key, static_cast<int>(keys.size())).first->second;
        }
        byValue[value] = c;
        return c;
    }

    std::vector<int> m_classOf;              // per rule, -1 when in no class
    std::vector<std::vector<int>> m_members; // per class, ascending rule indices
};

} // namespace

RuleGroups* find_identical_rules_plain(CRuleBase& rb, int relation)
{
    return group_rules(rb, relation, true, all_later_rules(rb.nRules()));
}

} // namespace norva::fuzzy

using norva::fuzzy::delete_rule_groups;

// Answers -1 when either expression fails to parse, 100 when the atoms differ, cmpLingTerms for
// evaluative terms, and otherwise the sign of strcmp on the pooled texts. So -1 stands both for an
// unparsed expression and for a smaller text.
int CRuleBase::cmpExpressions(int varA, int ruleA, int varB, int ruleB)
{
    // The pool keeps each value's parse, so no text is parsed twice.
    CLingTerm a;
    CLingTerm b;
    if (!getLingTerm(varA, ruleA, a) || !getLingTerm(varB, ruleB, b))
        return -1;
    if (a.m_atom != b.m_atom)
        return 100;
    if (norva::fuzzy::is_evaluative_atom(a.m_atom))
        return a.cmpLingTerms(b);
    const int c = std::strcmp(getValue(varA, ruleA)->m_text, getValue(varB, ruleB)->m_text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Any 100 gives 100, all 0 gives 0, 1s without 2s give 1, 2s without 1s give 2, and a mix gives
// 100. Example: (0, 1, 0) gives 1, (1, 2) gives 100. Other results such as -1 clear allEqual but
// count neither way.
int CRuleBase::cmpAntecedents(int a, int b)
{
    int narrower = 0;
    int wider = 0;
    bool allEqual = true;
    for (int k = 0; k < nAntVar(); ++k) {
        const int c = cmpExpressions(k, a, k, b);
        if (c == 100)
            return 100;
        if (c == 1)
            ++narrower;
        else if (c == 2)
            ++wider;
        if (c != 0)
            allEqual = false;
    }
    if (allEqual)
        return 0;
    if (narrower > 0 && wider == 0)
        return 1;
    if (wider > 0 && narrower == 0)
        return 2;
    return 100;
}

// Answers 0 when the relation holds, else -1. Relation 0 is equal antecedents and consequents; 1
// equal antecedents with differing consequents; 2 differing antecedents with equal consequents; -1
// both differing; any other value always holds. Equal means cmpExpressions answers 0 for every
// variable.
int CRuleBase::testSameness(int a, int b, int relation)
{
    bool antDiffer = false;
    for (int k = 0; k < nAntVar() && !antDiffer; ++k)
        antDiffer = cmpExpressions(k, a, k, b) != 0;
    // Relations 0 and 1 need equal antecedents: the consequents cannot
    // change the answer once they differ.
    bool sucDiffer = false;
    if (!((relation == 0 || relation == 1) && antDiffer))
        for (int j = 0; j < nSucVar() && !sucDiffer; ++j)
            sucDiffer = cmpExpressions(~j, a, ~j, b) != 0;
    bool holds;
    switch (relation) {
    case 0:
        holds = !antDiffer && !sucDiffer;
        break;
    case 1:
        holds = !antDiffer && sucDiffer;
        break;
    case 2:
        holds = antDiffer && !sucDiffer;
        break;
    case -1:
        holds = antDiffer && sucDiffer;
        break;
    default:
        holds = true;
        break;
    }
    return holds ? 0 : -1;
}

RuleGroups* CRuleBase::findIdenticalRules(int relation)
{
    // Sorting a few rules into classes costs more than testing their pairs.
    const int minRulesForClasses = 32;
    // Relations 0 and 1 fail whenever an antecedent compares unequal, so only members of one
    // antecedent class need testing.
    if ((relation == 0 || relation == 1) && nRules() >= minRulesForClasses) {
        const norva::fuzzy::AntecedentClasses classes(*this);
        return norva::fuzzy::group_rules(*this, relation, true, [&classes](int i, auto&& visit) {
            classes.laterRules(i, visit);
        });
    }
    return norva::fuzzy::find_identical_rules_plain(*this, relation);
}

// Answers 1 when any other rule has equal antecedents and differing consequents, else 0.
int CRuleBase::isInconsistent(int r)
{
    for (int i = 0; i < nRules(); ++i)
        if (i != r && testSameness(i, r, 1) == 0)
            return 1;
    return 0;
}

int CRuleBase::isRedundantWRTAnt(int r)
{
    // Only the first consequent is compared, by its text rather than its parse.
    const char* consequent = getSucExpression(0, r);
    for (int i = 0; i < nRules(); ++i) {
        if (i == r || std::strcmp(getSucExpression(0, i), consequent) != 0)
            continue;
        // Rule r counts as redundant against i when the two are not fully equal and
        // cmpAntecedents(r, i) answers 1.
        if (testSameness(i, r, 0) != 0 && cmpAntecedents(r, i) == 1)
            return 1;
    }
    return 0;
}

int CRuleBase::findRedundantRulesFromMeanings(int) { return 0; }

RuleGroups* CRuleBase::findRedundantRulesFromExpreswrtSucc()
{
    // Each working group shares its antecedents and differs in consequents; members are removed
    // from these local groups as they are taken.
    norva::fuzzy::GroupsPtr groups(findIdenticalRules(1));
    if (!groups)
        return nullptr;

    // Only the first succedent (index -1, that is ~0) is parsed, once per rule; an unparsed one is
    // marked with ATOM_NOT_PARSED.
    std::vector<CLingTerm> terms(nRules());
    for (int r = 0; r < nRules(); ++r)
        if (!getLingTerm(-1, r, terms[r]))
            terms[r].m_atom = ATOM_NOT_PARSED;

    norva::fuzzy::GroupsPtr result(new RuleGroups);
    for (int g = 0; g < groups->GetSize(); ++g) {
        CArray<int, int>& group = *(*groups)[g];
        // Each pass takes the group's first rule and pulls out the rest whose consequent has the
        // same atom and sign. Example: group {3, 5, 8}, where rules 3 and 8 match, gives {3, 8}
        // and leaves {5}, which ends the loop.
        while (group.GetSize() >= 2) {
            const int f = group[0];
            group.RemoveAt(0);
            // A non-evaluative consequent keeps its rule out of every list here.
            if (!norva::fuzzy::is_evaluative_atom(terms[f].m_atom))
                continue;
            std::unique_ptr<CArray<int, int>> list(new CArray<int, int>);
            list->Add(f);
            for (int m = 0; m < group.GetSize();) {
                const int h = group[m];
                if (terms[h].m_atom == terms[f].m_atom && terms[h].m_sign == terms[f].m_sign) {
                    list->Add(h);
                    group.RemoveAt(m);
                } else {
                    ++m;
                }
            }
            if (list->GetSize() >= 2)
                result->Add(list.release());
        }
    }

    // The member with the least sharpness() moves to the front; ties keep the earliest, and the
    // swap puts the old first member in its place.
    for (int g = 0; g < result->GetSize(); ++g) {
        CArray<int, int>& list = *(*result)[g];
        int sharpest = 0;
        for (int m = 1; m < list.GetSize(); ++m)
            if (terms[list[m]].sharpness() < terms[list[sharpest]].sharpness())
                sharpest = m;
        std::swap(list[0], list[sharpest]);
    }

    if (result->GetSize() == 0)
        return nullptr;
    return result.release();
}

RuleGroups* CRuleBase::findRedundantRulesFromExpreswrtAnt()
{
    // skipMarked is false, so a rule may belong to several groups; each group holds rules whose
    // consequents equal its first rule's while their antecedents differ from it.
    norva::fuzzy::GroupsPtr groups(
        norva::fuzzy::group_rules(*this, 2, false, norva::fuzzy::all_later_rules(nRules())));
    if (!groups)
        return nullptr;

    norva::fuzzy::GroupsPtr result(new RuleGroups);
    for (int g = 0; g < groups->GetSize(); ++g) {
        const CArray<int, int>& group = *(*groups)[g];
        // Each member in turn heads a list of the other members for which cmpAntecedents(first,
        // other) answers 1; lists of one are dropped, so a rule may head one list and appear in
        // others.
        for (int m = 0; m < group.GetSize(); ++m) {
            const int first = group[m];
            std::unique_ptr<CArray<int, int>> list(new CArray<int, int>);
            list->Add(first);
            for (int o = 0; o < group.GetSize(); ++o)
                if (o != m && cmpAntecedents(first, group[o]) == 1)
                    list->Add(group[o]);
            if (list->GetSize() >= 2)
                result->Add(list.release());
        }
    }

    if (result->GetSize() == 0)
        return nullptr;
    return result.release();
}

// Joins the antecedent texts, then the succedent texts, each with " | ", and the two sides with "
// => ", e.g. "a | b => c". out must have room for the whole text and its terminating null.
int CRuleBase::rule2str(int r, char* out)
{
    std::string text;
    for (int k = 0; k < nAntVar(); ++k) {
        if (k > 0)
            text += " | ";
        text += getAntExpression(k, r);
    }
    text += " => ";
    for (int j = 0; j < nSucVar(); ++j) {
        if (j > 0)
            text += " | ";
        text += getSucExpression(j, r);
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}
