#pragma once

#include "numerics/linalg/double_vector.h"

namespace norva {
namespace data {

// Throws std::domain_error "Sizes of vectors have to be equal." when the
// sizes differ. Every measure below calls it first.
void check_distance(doubleVector const& a, doubleVector const& b);

// The largest |a_i − b_i| (NaN when any difference is NaN; 0 when empty).
double max_difference(doubleVector const& a, doubleVector const& b);

// Σ (a_i − b_i)²
double SSE(doubleVector const& a, doubleVector const& b);

// √SSE(a, b)
double euclid_distance(doubleVector const& a, doubleVector const& b);

// (1/n) Σ |(a_i − b_i) / ((a_i + b_i) / 2)|: the mean relative deviation,
// symmetric in a and b. NaN for two empty vectors; an infinite or NaN term
// wherever a_i + b_i = 0.
double relative_distance(doubleVector const& a, doubleVector const& b);

} // namespace data
} // namespace norva
