#pragma once

// The consequent that replaces a group of inconsistent rules, shared by the
// rule base's merge and the learning that merges its rule list directly.

#include <string>
#include <unordered_map>
#include <vector>

class CLinguisticSettings;

namespace norva::fuzzy {

// "about " and the mean of the consequents' typical values (negated for the
// negative forms), placed on the succedent's context and written as "%f"
// would in the C locale. Each text's typical value is computed once.
class MergedConsequent {
public:
    // s is the succedent's description; it must outlive this object.
    explicit MergedConsequent(CLinguisticSettings& s) : m_settings(s) { }

    // The consequent for a group whose consequent texts, in group order,
    // are texts. Throws the description's ESyntax* for a text that has no
    // typical value.
    std::string operator()(const std::vector<const char*>& texts);

private:
    double typicalValue(const char* text);

    CLinguisticSettings& m_settings;
    std::unordered_map<std::string, double> m_typical;
};

} // namespace norva::fuzzy
