#pragma once

#include <climits>
#include <cstddef>

// Scanning and cutting of NUL-terminated 8-bit texts (expression texts and
// rule-base files). A cursor argument (char*&) is moved in place and also
// returned. Bytes are compared as signed values: codes 128 to 255 are
// never blanks and count as below 32 where a routine says so. A blank is a
// byte of code 1 to 32; a line break is '\n', '\r', or a pair of the two.
// Every string returned as new is allocated with new[] and released by the
// caller with delete[] (delWords for word arrays).

// The byte tests of these routines, for scanners of the same texts.
namespace TextBytes {
// The byte as a signed code, whatever the signedness of char.
inline int code(char c) { return static_cast<signed char>(c); }
inline bool isBlank(char c) { return code(c) >= 1 && code(c) <= 32; }
inline bool isHigh(char c) { return code(c) < 0; }
inline bool isNl(char c) { return c == '\n' || c == '\r'; }
// White space of the C locale, as the C library's number readers skip it:
// blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
} // namespace TextBytes

bool is_nl(const char* p);
char*& spaces(char*& p);
char*& skipnl(char*& p);
// The two backward moves never go before begin, the start of the text.
char*& skipnlback(char*& p, const char* begin);
char*& nextline(char*& p);
// Back to the nearest line break or NUL at or before p (begin when there
// is none), then skipnlback.
char*& prevlineend(char*& p, const char* begin);
char*& nextword(char*& p);
char*& nextname(char*& p);
int wcnt2nl(char* p);
int namecnt2nl(char* p);
char*& trimspaces(char*& s);
// A block's text in [start, end) begins after the blanks and one line break
// at its start and ends before the blanks and one line break at its end.
// Neither moves past the other bound.
const char* blockStart(const char* start, const char* end);
const char* blockEnd(const char* start, const char* end);

// out = new copy of [start, end); with end NULL the copy ends at the first
// comma or byte below 32.
char*& newstr(char*& out, const char* start, const char* end);
// out = new copy of the text between tag and endTag (NULL when tag is
// missing and mandatory is 0); throws ESyntax* "missing: <tag>" otherwise.
char*& newstrBetw(char*& out, const char* text, const char* tag, const char* endTag, int mandatory);

char* spcComp(const char* s);
char** extWords(const char* s, int* n);
void delWords(char** words, int n);
int replace(char* text, char* work, int len, const char* from, const char* to);
// buf = new copy of the whole file at path, NUL-terminated; returns its
// length. A file of more than limit bytes (a device that never ends, too)
// is refused with ESyntax* "file larger than <limit> bytes" (text: the
// path) before more than limit bytes are held. Cannot open, seek or read:
// ESyntax* "cannot read file by open" ("by seek 1", "by seek 2").
int fread2buf(char*& buf, const char* path, std::size_t limit = INT_MAX);
char*& nextreal(char*& p);
int real2buf(const char* s, double* out, int n);
// As real2buf, but in double precision: a number written with six digits
// comes back exactly.
int double2buf(const char* s, double* out, int n);
char* strnew(const char* s);
