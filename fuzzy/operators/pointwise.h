#pragma once

#include <cstring>
#include <string.h>
#include <vector>

#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/sets/discrete_set.h"

namespace fuzzy_opers_detail {

// Deletes the temporary operands, each once.
inline void consume(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    const bool del1 = fs1.isTemp();
    const bool del2 = &fs2 != &fs1 && fs2.isTemp();
    if (del1)
        delete &fs1;
    if (del2)
        delete &fs2;
}

// A new temporary set holding f(a, b) of the operands' degrees a and b at
// every grid point; the operands must share universe and grid.
template <class F> CFuzzyDiscreteSet* pointwise(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2, F f)
{
    FUZZY_ASSERT(*(fs1.m_universe) == *(fs2.m_universe), "fuzzy/opers");
    FUZZY_ASSERT(fs1.m_totalMembNum == fs2.m_totalMembNum, "fuzzy/opers");
    // The condition's text is the assertion's message: keep it as written.
    // clang-format off
    FUZZY_ASSERT(!memcmp(fs1.m_membNum, fs2.m_membNum, fs1.m_universe->m_dim*sizeof(int)),
                 "fuzzy/opers");
    // clang-format on

    CFuzzyDiscreteSet* result = new CFuzzyDiscreteSet(fs1.m_membNum, nullptr, *fs2.m_universe);
    double* out = result->m_membDeg;
    const int total = result->m_totalMembNum;
    const int dim = fs1.m_universe->m_dim;
    if (dim == 1) {
        for (int i = 0; i < total; ++i)
            out[i] = f(fs1.getMembDegI(&i), fs2.getMembDegI(&i));
    } else {
        std::vector<int> index(static_cast<size_t>(dim), 0);
        for (int i = 0; i < total; ++i) {
            out[i] = f(fs1.getMembDegI(index.data()), fs2.getMembDegI(index.data()));
            result->getNextI(index.data());
        }
    }
    consume(fs1, fs2);
    result->setTemp();
    return result;
}

} // namespace fuzzy_opers_detail
