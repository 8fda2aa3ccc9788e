#pragma once

#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

namespace norva {
namespace math {

// The x (one value per column of A) that minimises |A·x − b|, by Householder
// QR decomposition with row pivoting of a copy of A (A is unchanged). A needs
// at least as many rows as columns and b one value per row; otherwise
// std::domain_error.
doubleVector linear_LMS_solve(doubleSubMatrix const& A, doubleSubVector const& b);

} // namespace math
} // namespace norva
