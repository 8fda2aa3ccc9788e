/*
 * Size helpers and the reflection 2·b − a; for example a = (1, 0) and b = (2, 2) give (3, 4).
 */
#include "numerics/core/vector_functions.h"

namespace norva {
namespace math {

unsigned size(doubleSubVector const& v) { return v.size(); }

bool same_size(doubleSubVector const& a, doubleSubVector const& b) { return a.size() == b.size(); }

doubleVector reflection(doubleSubVector const& a, doubleSubVector const& b) { return b * 2.0 - a; }

} // namespace math
} // namespace norva
