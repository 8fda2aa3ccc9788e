/*
 * Formats and throws the range error of variable times; the classic locale keeps the numbers free
 * of digit grouping.
 */
#include "forecasting/linguistic/predictor_variable.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace norva {
namespace data {

void throw_time_out_of_range(long long t, int first, int end)
{
    std::ostringstream msg;
    msg.imbue(std::locale::classic());
    // Widened so that end - 1 cannot overflow at INT_MIN.
    msg << "Index " << t << " out of range <" << first << ", " << static_cast<long long>(end) - 1
        << ">";
    throw std::out_of_range(msg.str());
}

} // namespace data
} // namespace norva
