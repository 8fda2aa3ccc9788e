#include "rule_list.h"

#include <algorithm>
#include <cerrno>
#include <locale>
#include <sstream>

#include "fuzzy/base/replacing_file.h"

int Rules::insert(const Rule& rule)
{
    if (unique) {
        auto found = std::find(rules.begin(), rules.end(), rule);
        if (found != rules.end()) {
            found->incAmount();
            return 0;
        }
    }
    rules.push_back(rule);
    return 1;
}

bool Rules::writeToFile(const char* path) const
{
    if (!path) {
        errno = EINVAL;
        return false;
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << *this;
    return replaceFile(path, text.str());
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
