#pragma once

#include "numerics/linalg/double_vector.h"

namespace norva {
namespace math {

unsigned size(doubleSubVector const& v);
bool same_size(doubleSubVector const& a, doubleSubVector const& b);
// 2·b − a: a mirrored through b. The sizes must be equal (std::domain_error).
doubleVector reflection(doubleSubVector const& a, doubleSubVector const& b);

} // namespace math
} // namespace norva
