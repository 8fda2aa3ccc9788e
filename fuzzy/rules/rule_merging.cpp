#include "fuzzy/rules/rule_merging.h"

#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_comparison.h"
#include "fuzzy/rules/rule_list.h"

#include <charconv>
#include <memory>
#include <stdexcept>

namespace norva::fuzzy {

namespace {

// "about " and x as "%f" would write it in the C locale: six decimals, no
// exponent, every digit of a large value. to_chars never reads the locale.
std::string about_text(double x)
{
    // The widest fixed text of a double is its sign, 309 integer digits, a point and 6 decimals,
    // which is 317 characters, so to_chars always fits and r.ptr marks the end.
    char buf[400];
    const std::to_chars_result r
        = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
    return "about " + std::string(buf, r.ptr);
}

} // namespace

// Caches one typical value per distinct text, so a text repeated across groups is parsed only
// once.
double MergedConsequent::typicalValue(const char* text)
{
    auto found = m_typical.find(text);
    if (found != m_typical.end())
        return found->second;
    CLingTerm term;
    m_settings.str2lingTerm(text, term);
    double t = m_settings.getTypicalValue(term);
    // A term read with sign -1 takes the negated typical value, so negative forms pull the mean
    // below zero.
    if (term.m_sign == -1)
        t = -t;
    m_typical.emplace(text, t);
    return t;
}

std::string MergedConsequent::operator()(const std::vector<const char*>& texts)
{
    double sum = 0;
    for (const char* text : texts)
        sum += typicalValue(text);
    const double mean = sum / static_cast<double>(texts.size());
    const double low = m_settings.contextLow();
    const double high = m_settings.contextHigh();
    // On a symmetric context the mean scales the upper bound: high 10 and mean 0.5 give 5.
    // Otherwise it is placed between the bounds: low 2, high 12 and mean 0.5 give 2 + 10 * 0.5 =
    // 7, written as "about 7.000000".
    const double x = m_settings.m_symmetric ? high * mean : low + (high - low) * mean;
    return about_text(x);
}

} // namespace norva::fuzzy

int CRuleBase::mergeInconsistentRules(int)
{
    // A null result means there is nothing to merge: the base is left unchanged and 0 is returned,
    // before any check can refuse it.
    norva::fuzzy::GroupsPtr groups(findIdenticalRules(1));
    if (!groups)
        return 0;
    // The merged rule has one consequent, and "about" needs the evaluative
    // description's typical values: refuse other bases before changing any.
    if (nSucVar() != 1)
        throw std::invalid_argument("Merging inconsistent rules needs one succedent variable");
    CLinguisticSettings* s = dynamic_cast<CLinguisticSettings*>(getVarSet(-1));
    if (!s)
        throw std::invalid_argument(
            "Merging inconsistent rules needs an evaluative-expression succedent");
    norva::fuzzy::MergedConsequent consequent(*s);

    const int n = nRules();
    const int nAnt = nAntVar();
    std::vector<char> kept(n, 1);
    // Unique, as the merge needs.
    Rules rules(true);
    std::vector<const char*> texts;
    for (int g = 0; g < groups->GetSize(); ++g) {
        const CArray<int, int>& group = *(*groups)[g];
        texts.clear();
        for (int m = 0; m < group.GetSize(); ++m) {
            kept[group[m]] = 0;
            texts.push_back(getSucExpression(0, group[m]));
        }
        // Members of a group share their antecedents, and the last member supplies them.
        const int last = group[group.GetSize() - 1];
        Rule rule(true);
        for (int k = 0; k < nAnt; ++k)
            rule.items.emplace_back(getAntExpression(k, last));
        rule.items.push_back(consequent(texts));
        rules.insert(rule);
    }
    // Rules outside every group follow the merged ones, in base order: with rules 0 to 3 and the
    // group {1, 3}, the new list is merged(1,3), 0, 2.
    for (int r = 0; r < n; ++r) {
        if (!kept[r])
            continue;
        Rule rule(true);
        for (int k = 0; k < nAnt; ++k)
            rule.items.emplace_back(getAntExpression(k, r));
        rule.items.emplace_back(getSucExpression(0, r));
        rules.insert(rule);
    }
    // Every text has been copied into rules, so setRules may replace the old ones.
    groups.reset();
    setRules(rules);
    return 1;
}
