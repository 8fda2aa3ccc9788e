#pragma once

// Runs work in a child process whose address space may grow by at most a
// given number of bytes beyond what it holds as the work starts, as
// `ulimit -v` bounds a program. A sanitizer reserves far more address
// space than any such bound leaves, so there the bound cannot be set.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_space_limits_work = false;
#else
constexpr bool address_space_limits_work = true;
#endif

// The work's result (0 to 255), or -1 when the child could not run it or
// ended by a signal.
inline int in_address_space_limit(std::uint64_t growth, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::uint64_t held = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.compare(0, 7, "VmSize:") == 0)
                held = std::stoull(line.substr(7)) * 1024;
        rlimit limit{rlim_t(held + growth), rlim_t(held + growth)};
        if (held == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

} // namespace testsupport
