#pragma once

// Decimal numbers in expression texts, read the same in every process
// locale: an optional sign, digits with an optional fraction (or a fraction
// alone), an optional exponent. "nan", "inf" and hexadecimal forms are not
// numbers here.

// Length of the number that starts at s (0 when none starts there); its
// value goes to *value when value is not NULL. Leading blanks are not
// skipped.
int readDecimal(const char* s, double* value);

// As readDecimal after the white space at s (blanks, tabs, line breaks,
// vertical tabs, form feeds), as the C library's number readers skip it;
// the length counts that white space. 0 when no number follows it.
int readDecimalAfterSpace(const char* s, double* value);
