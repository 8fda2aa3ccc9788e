#pragma once

#include <limits>

namespace norva {
namespace math {

// Constant-initialised, so they hold their values before any dynamic
// initialisation of other globals reads them.
inline constexpr double real_min = std::numeric_limits<double>::min();
inline constexpr double real_max = std::numeric_limits<double>::max();
inline constexpr double real_inf = std::numeric_limits<double>::infinity();
inline constexpr double real_nan = std::numeric_limits<double>::quiet_NaN();

} // namespace math
} // namespace norva
