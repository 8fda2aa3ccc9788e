#include "app/core/number_text.h"

#include <locale>
#include <sstream>

namespace palvex {
namespace app {

std::string g_text(double x)
{
    // The stream's default float format with precision 6 is "%g".
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << x;
    return s.str();
}

} // namespace app
} // namespace palvex
