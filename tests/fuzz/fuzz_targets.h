#pragma once

// The fuzz targets: each takes one input of any bytes and returns 0. A
// fault shows as a sanitizer report or an abort; a broken promise of the
// code under test aborts through FUZZ_CHECK.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace palvex_fuzz {

// The series-file reader on the input as a file's contents.
int serie_file(const std::uint8_t* data, std::size_t size);
// An expression text evaluated by every description kind and read as a
// Takagi-Sugeno consequent.
int expression(const std::uint8_t* data, std::size_t size);
// The rule-base file reader, then inference of what it read.
int rule_base_file(const std::uint8_t* data, std::size_t size);
// The syntax checker and the abbreviation translation.
int syntax_check(const std::uint8_t* data, std::size_t size);

} // namespace palvex_fuzz
