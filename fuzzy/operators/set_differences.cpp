/*
 * Defines the three differences through pointwise, which checks the shared grid and deletes
 * temporary operands. For example, a = 0.7 and b = 0.2 give 0.5, 0.5 and 0 in turn.
 */
#include "fuzzy/operators/set_differences.h"

#include <cmath>

#include "fuzzy/operators/pointwise.h"

using fuzzy_opers_detail::pointwise;

CFuzzyDiscreteSet* symmetricDifference(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return pointwise(fs1, fs2, [](double a, double b) { return std::fabs(a - b); });
}

CFuzzyDiscreteSet* difference1(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return pointwise(fs1, fs2, [](double a, double b) { return a - b > 0 ? a - b : 0; });
}

CFuzzyDiscreteSet* difference2(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2)
{
    return pointwise(fs1, fs2, [](double a, double b) { return b > 0 ? 0 : a; });
}
