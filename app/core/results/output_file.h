#pragma once

// A text file that the program writes for the user (a predictions file, a
// batch report): the text is composed straight into the one writer of whole
// files (numerics/text/replacing_file.h), numbers in the classic locale, and
// replaces the file before only once whole, so a write that fails keeps that
// file. A text whose stream went bad (memory ran out part-way, a caller set
// it bad) or whose composing ran out of memory replaces nothing and is
// returned as a failure (ENOMEM or EIO); other exceptions of compose pass
// through, the file left as it was.

#include "numerics/text/replacing_file.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace palvex {
namespace app {

// Puts the text that compose writes at path. Empty when it was written;
// otherwise why not.
std::optional<WriteFailure> write_output_file(const std::string& path,
                                              const std::function<void(std::ostream&)>& compose);

// "cannot write file '<path>': <reason>", the reason taken from the
// failure's error number (left out when 0).
std::string write_failure_text(const WriteFailure& failure);

} // namespace app
} // namespace palvex
