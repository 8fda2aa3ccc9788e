#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "fuzzy/base/array.h"

class CRuleBase;
class CSettings;
class CValue;

// Hash index over a rule base's value pool: (text, description object,
// discretization) to the first non-null pool entry in pool order with that
// key, which is what a linear search of the pool finds. The keys are read
// from the values' variables when the index is built; the index rebuilds
// itself whenever the pool was changed other than by appending through add.
// Keys borrow the values' own texts, so the index never outlives the pool
// contents it was built from (see invalidate).
class ValuePoolIndex {
public:
    // Pool index of the first value for the key, or -1.
    int find(CRuleBase& rb, const char* text, const CSettings* settings, int discretization);
    // Records pool entry index (just appended) under its key.
    void add(CRuleBase& rb, int index);
    // Forgets everything; the next find rebuilds from the pool.
    void invalidate();

private:
    struct Key {
        std::string_view text;
        const CSettings* settings;
        int discretization;
        bool operator==(const Key& o) const
        {
            return settings == o.settings && discretization == o.discretization && text == o.text;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    bool keyOf(CRuleBase& rb, int index, Key& key);
    void rebuild(CRuleBase& rb);

    std::unordered_map<Key, int, KeyHash> m_map;
    int m_indexed = -1; // pool entries covered; -1: not built
};
