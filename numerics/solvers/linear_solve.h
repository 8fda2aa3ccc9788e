#pragma once

#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

namespace norva {
namespace math {

// The x with A·x = b for a square A, by LU decomposition with partial
// pivoting of a copy of A (A is unchanged). A singular A gives infinite or
// NaN values; a non-square A or a b of another length throws
// std::domain_error.
doubleVector linear_solve(doubleSubMatrix const& A, doubleSubVector const& b);

} // namespace math
} // namespace norva
