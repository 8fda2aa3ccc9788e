/*
 * A list in order of use owns each key and its base, and a hash map of views of those keys finds
 * them. A hit moves its entry to the front, and a miss learns, inserts at the front and drops the
 * back past capacity.
 */
#include "forecasting/linguistic/rule_base_cache.h"

#include "forecasting/linguistic/learned_base.h"

#include <cstring>

namespace norva {
namespace data {

namespace {

// The shape and the bytes of every value.
std::string key_of(const doubleMatrix& m)
{
    const unsigned rows = m.nRows();
    const unsigned cols = m.nCols();
    // A 2 by 3 matrix gives 2 * sizeof(unsigned) + 6 * sizeof(double) bytes, filled with zeros and
    // then overwritten.
    std::string key(2 * sizeof(unsigned) + std::size_t(rows) * cols * sizeof(double), '\0');
    char* out = &key[0];
    std::memcpy(out, &rows, sizeof rows);
    std::memcpy(out + sizeof rows, &cols, sizeof cols);
    out += 2 * sizeof(unsigned);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned c = 0; c < cols; ++c) {
            const double x = m[r][c];
            std::memcpy(out, &x, sizeof x);
            out += sizeof x;
        }
    return key;
}

} // namespace

// A capacity of 0 becomes 1, so the base just learned is still kept.
RuleBaseCache::RuleBaseCache(std::size_t c) : capacity(c > 0 ? c : 1) { }

yasper::ptr<CRuleBase> RuleBaseCache::learn(const doubleMatrix& m)
{
    std::string key = key_of(m);
    auto found = byMatrix.find(std::string_view(key));
    if (found != byMatrix.end()) {
        recent.splice(recent.begin(), recent, found->second);
        return found->second->second;
    }
    yasper::ptr<CRuleBase> base = learn_rule_base(m);
    recent.emplace_front(std::move(key), base);
    try {
        // The view points into the list node's string, which stays put as the list changes; a
        // failed insert drops the new entry so that list and map stay in step.
        byMatrix.emplace(std::string_view(recent.front().first), recent.begin());
    } catch (...) {
        recent.pop_front();
        throw;
    }
    if (recent.size() > capacity) {
        byMatrix.erase(std::string_view(recent.back().first));
        recent.pop_back();
    }
    return base;
}

} // namespace data
} // namespace norva
