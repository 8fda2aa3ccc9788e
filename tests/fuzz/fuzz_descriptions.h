#pragma once

// The descriptions a fuzzed expression text is read by: the evaluative
// kind on [0, 10] and on the symmetric [-2, 2], a basic one with two user
// terms, and the triangle one. Made once per process; every parse leaves
// them as they were.

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/sets/param_sets.h"

#include <memory>
#include <vector>

namespace palvex_fuzz {

inline const std::vector<CBasicSettings*>& fuzz_descriptions()
{
    static std::vector<std::unique_ptr<CBasicSettings>> owned;
    static std::vector<CBasicSettings*> all;
    if (all.empty()) {
        owned.emplace_back(new CLinguisticSettings(0, 10));
        owned.emplace_back(new CLinguisticSettings(-2, 2));
        auto basic = std::make_unique<CBasicSettings>(0, 10);
        basic->m_userTerms.Add(
            new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0, 5, 0, 10), "lo", "low"));
        basic->m_userTerms.Add(
            new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(5, 10, 10, 0, 10), "high", "h"));
        owned.push_back(std::move(basic));
        owned.emplace_back(new CTriangSettings(0, 10));
        for (auto& d : owned)
            all.push_back(d.get());
    }
    return all;
}

} // namespace palvex_fuzz
