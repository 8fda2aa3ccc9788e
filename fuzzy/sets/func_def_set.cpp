/*
 * Wraps a caller-supplied function as a fuzzy set on its own copy of the given universe, and reads
 * each degree straight from that function.
 */
#include "fuzzy/sets/func_def_set.h"

#include "fuzzy/base/fuzzy_assert.h"

CFuzzyFuncDefSet::CFuzzyFuncDefSet(double (*f)(double*), const CUniverse& universe) : m_func(f)
{
    m_universe = new CUniverse(universe);
}

const char* CFuzzyFuncDefSet::getName() const { return "funcdef"; }

CAlphaCut CFuzzyFuncDefSet::getACut(double) const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, "fuzzy/fuzzyset");
    return CAlphaCut(0.0, 1.0);
}
