#pragma once

// Numbers in window texts: the "%g" form, independent of the process locale.

#include <string>

namespace palvex {
namespace app {

// x as printf's "%g" writes it in the C locale ("1.5", "1e+06", "inf").
std::string g_text(double x);

} // namespace app
} // namespace palvex
