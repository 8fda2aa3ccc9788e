/*
 * Maps a rule base's pool values by (text, description, discretization) to the first pool index
 * holding that key. m_indexed counts the pool entries that have been covered. find rebuilds the
 * whole map whenever that count differs from the pool size. add extends the map by one entry only
 * when the appended index is exactly the next one.
 */
#include "fuzzy/rules/value_pool.h"

#include <functional>

#include "fuzzy/rules/rule_base.h"

size_t ValuePoolIndex::KeyHash::operator()(const Key& k) const
{
    // Each field's hash is folded in with a shift-and-add mix, so keys that differ in any one
    // field hash apart.
    size_t h = std::hash<std::string_view>()(k.text);
    h ^= std::hash<const void*>()(k.settings) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<int>()(k.discretization) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

bool ValuePoolIndex::keyOf(CRuleBase& rb, int index, Key& key)
{
    CValue* v = rb.m_values[index];
    if (v == nullptr)
        return false;
    // A value whose variable is gone can match nothing.
    if (v->m_variable < rb.minVarIndex() || v->m_variable > rb.maxVarIndex())
        return false;
    key.text = v->m_text;
    key.settings = rb.getVarSet(v->m_variable);
    key.discretization = rb.getVarDisc(v->m_variable);
    return true;
}

void ValuePoolIndex::rebuild(CRuleBase& rb)
{
    m_map.clear();
    const int n = rb.m_values.GetSize();
    m_map.reserve(static_cast<size_t>(n));
    Key key;
    for (int i = 0; i < n; ++i)
        if (keyOf(rb, i, key))
            m_map.emplace(key, i); // keeps the first in pool order
    m_indexed = n;
}

int ValuePoolIndex::find(CRuleBase& rb, const char* text, const CSettings* settings,
                         int discretization)
{
    if (m_indexed != rb.m_values.GetSize())
        rebuild(rb);
    auto it = m_map.find(Key{text, settings, discretization});
    return it == m_map.end() ? -1 : it->second;
}

void ValuePoolIndex::add(CRuleBase& rb, int index)
{
    // With 4 entries covered, add(rb, 4) makes the count 5. add(rb, 6) instead clears the map, and
    // the next find rebuilds it.
    if (m_indexed != index) {
        invalidate();
        return;
    }
    Key key;
    if (keyOf(rb, index, key))
        m_map.emplace(key, index);
    // The count advances even for a null or unkeyed entry, because it counts covered entries, not
    // keys.
    m_indexed = index + 1;
}

void ValuePoolIndex::invalidate()
{
    m_map.clear();
    m_indexed = -1;
}
