#include "fuzzy/expressions/decimal_reader.h"

#include <cstdlib>
#include <string>

#include "fuzzy/base/strman.h"
#include "numerics/text/c_locale.h"

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

// Scans the number syntax by hand to find its length, then converts exactly that prefix through
// the C locale, so the text reads the same whatever the process locale is.
int readDecimal(const char* s, double* value)
{
    int i = 0;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    int digits = 0;
    while (isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (s[i] == '.') {
        ++i;
        while (isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a lone "." without digits is not a number.
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it: in "2e+" the length stays 1 and "e+" is left
    // to the caller.
    if (s[i] == 'e' || s[i] == 'E') {
        int j = i + 1;
        if (s[j] == '+' || s[j] == '-')
            ++j;
        if (isDigit(s[j])) {
            while (isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    if (value) {
        // Converting only the scanned prefix keeps strtod from reading further, e.g. "0x1" as
        // hexadecimal.
        const std::string text(s, static_cast<size_t>(i));
        *value = strtod_l(text.c_str(), nullptr, norva::c_locale());
    }
    return i;
}

int readDecimalAfterSpace(const char* s, double* value)
{
    int i = 0;
    while (TextBytes::isCSpace(s[i]))
        ++i;
    const int length = readDecimal(s + i, value);
    // Blanks with no number after them give 0, not their count.
    return length > 0 ? i + length : 0;
}
