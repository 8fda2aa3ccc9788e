/*
 * Keeps an ordered list of text rules, in unique mode counting repeats instead of storing them,
 * and writes the list as tab-separated lines. Rules::insert finds a candidate equal rule through
 * byHash, a multimap from a hash of the rule's texts to its position. Every rule that a unique
 * list stores gets one entry there.
 */
#include "rule_list.h"

#include <cerrno>
#include <functional>

#include "numerics/text/replacing_file.h"

std::size_t RuleItemsHash::operator()(const std::vector<std::string>& items) const
{
    // Starting from the count of texts and folding each text's hash in with a multiply and xor
    // makes the result depend on text order, so reordered texts rarely collide.
    std::size_t h = items.size();
    for (const std::string& s : items)
        h = h * 1000003u ^ std::hash<std::string>()(s);
    return h;
}

int Rules::insert(const Rule& rule)
{
    if (!unique) {
        rules.push_back(rule);
        return 1;
    }
    const std::size_t hash = RuleItemsHash()(rule.items);
    auto range = byHash.equal_range(hash);
    // A shared hash alone proves nothing, so equal texts are checked; a unique list holds at most
    // one rule equal to the new one.
    for (auto it = range.first; it != range.second; ++it)
        if (rules[it->second] == rule) {
            rules[it->second].incAmount();
            return 0;
        }
    rules.push_back(rule);
    // If recording the position throws, the new rule is removed again, so every stored rule keeps
    // its byHash entry.
    try {
        byHash.emplace(hash, rules.size() - 1);
    } catch (...) {
        rules.pop_back();
        throw;
    }
    return 1;
}

bool Rules::writeToFile(const char* path) const
{
    if (!path) {
        errno = EINVAL;
        return false;
    }
    // A text cut short (memory ran out) fails finish() and replaces nothing.
    ReplacingFile file(path);
    file.out() << *this;
    return file.finish();
}

std::ostream& operator<<(std::ostream& os, const Rule& rule)
{
    for (const std::string& item : rule.items)
        os << item << '\t';
    return os << rule.amount;
}

std::ostream& operator<<(std::ostream& os, const Rules& rules)
{
    for (const Rule& rule : rules)
        os << rule << '\n';
    return os;
}
