#include "app/core/progress_text.h"

#include <cmath>
#include <fstream>
#include <unistd.h>

namespace palvex {
namespace app {

std::string predictors_text(int current, int total)
{
    return std::to_string(static_cast<long long>(current) + 1) + "/" + std::to_string(total);
}

std::string time_text(long elapsedMs, int current, int total, unsigned long memoryBytes)
{
    const float s = static_cast<float>(static_cast<std::int32_t>(elapsedMs) / 1000);
    // The done count is at least 1 once a variant has been evaluated; a
    // count of 0 (or less) would make the estimate meaningless, so it
    // stays at the elapsed time then.
    const double done = static_cast<double>(current) + 1.0;
    const float e = done > 0 ? static_cast<float>(total / done * s) : s;
    const long long sec = static_cast<long long>(std::floor(s));
    const long long est = std::isfinite(e) ? static_cast<long long>(std::floor(e)) : 0;
    return std::to_string(sec) + "s of " + std::to_string(est) + "s (est.), "
        + "Mem: " + std::to_string(memoryBytes) + " ";
}

std::string search_time_text(long elapsedMs, unsigned long memoryBytes)
{
    const long long sec = static_cast<std::int32_t>(elapsedMs) / 1000;
    return std::to_string(sec) + "s (stand-in search), Mem: " + std::to_string(memoryBytes) + " ";
}

unsigned long working_set_bytes()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long size = 0, resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    return resident * static_cast<unsigned long>(page > 0 ? page : 4096);
}

} // namespace app
} // namespace palvex
