/*
 * Prints the failed condition and source name to standard error, flushes, then aborts.
 */
#include "fuzzy/base/fuzzy_assert.h"

#include <cstdio>
#include <cstdlib>

void fuzzyAssertFailed(const char* condition, const char* source)
{
    std::fprintf(stderr, "Assertion failed: %s, source %s\n", condition, source);
    std::fflush(stderr);
    std::abort();
}
