#pragma once

// The progress display of the methods dialog: the count of evaluated
// variants and the elapsed and estimated seconds with the memory in use.

#include <cstdint>
#include <string>

namespace palvex {
namespace app {

// current counts from 0: "10/1568" after variant 9 of 1568.
std::string predictors_text(int current, int total);

// Whole seconds elapsed and the estimate for the whole run, then the
// memory in bytes and a blank: "12s of 1881s (est.), Mem: 4096 ".
// elapsedMs is the stop-watch reading, taken as a signed 32-bit number.
std::string time_text(long elapsedMs, int current, int total, unsigned long memoryBytes);

// The same during the search for a variant that forecasts in place of the
// best one, whose length the evaluation's pace does not tell: the whole
// seconds elapsed without an estimate, then the memory and a blank:
// "12s (stand-in search), Mem: 4096 ".
std::string search_time_text(long elapsedMs, unsigned long memoryBytes);

// Bytes of memory the process occupies (resident pages times page size),
// 0 when it cannot be read.
unsigned long working_set_bytes();

} // namespace app
} // namespace palvex
