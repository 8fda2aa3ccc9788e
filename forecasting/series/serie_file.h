#pragma once

// The series text file: the first word is the series' name; the values
// follow on the rest of that line with a comma as decimal separator, up to
// the first text that is not a number and at most 1000 of them. Later
// lines are ignored.

#include "forecasting/series/serie.h"

#include <string>

namespace norva {
namespace data {

// Reads the series file at path. Returns false, leaving name and serie
// untouched, when the file cannot be opened or holds no first word;
// otherwise sets name and reads the values into serie (none when nothing
// readable follows the name on its line) and returns true.
bool read_serie_file(const std::string& path, std::string& name, Serie& serie);

} // namespace data
} // namespace norva
