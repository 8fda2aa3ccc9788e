#pragma once

#include "numerics/linalg/double_vector.h"

namespace norva {
namespace data {

// Least-squares line y = a + b·x through the points (x_i, y_i): a is the
// intercept, b the slope. Throws std::domain_error "Sizes of vectors have to
// be equal." when the sizes differ. Fewer than two points, or all x equal,
// give infinite or NaN coefficients.
void linear_regression(doubleVector const& x, doubleVector const& y, double& a, double& b);

// The same against the abscissae 1, 2, ..., n.
void linear_regression(doubleVector const& y, double& a, double& b);

} // namespace data
} // namespace norva
