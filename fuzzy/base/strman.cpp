/*
 * Implements the scanners of strman.h: cursor moves over blanks, line breaks, words, names and
 * numbers, counters that walk a line with those moves, copies of ranges into new[] strings,
 * tag-delimited extraction, spacing normalisation, word splitting, in-place replacement and
 * whole-file reading. The moves build on each other: nextline ends with skipnl, the counters
 * repeat nextword or nextname up to a line break or NUL. Errors are thrown as new ESyntax objects.
 */
#include "fuzzy/base/strman.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/fuzzy_assert.h"
#include "numerics/text/c_locale.h"

namespace {

using TextBytes::code;
using TextBytes::isBlank;
using TextBytes::isHigh;
using TextBytes::isNl;

// Every copy ends with a NUL; an empty range gives a one-byte empty string.
char* copyRange(const char* start, const char* end)
{
    size_t n = static_cast<size_t>(end - start);
    char* s = new char[n + 1];
    if (n > 0)
        std::memcpy(s, start, n);
    s[n] = '\0';
    return s;
}

} // namespace

bool is_nl(const char* p) { return isNl(*p); }

char*& spaces(char*& p)
{
    while (isBlank(*p))
        ++p;
    return p;
}

char*& skipnl(char*& p)
{
    // CR LF or LF CR is one break, but two equal bytes such as LF LF are two breaks, so an empty
    // line is never skipped.
    if (isNl(p[0])) {
        if (isNl(p[1]) && p[1] != p[0])
            p += 2;
        else
            p += 1;
    }
    return p;
}

char*& skipnlback(char*& p, const char* begin)
{
    if (p > begin && isNl(p[-1])) {
        --p;
        if (p > begin && isNl(p[-1]) && p[-1] != p[0])
            --p;
    }
    return p;
}

char*& nextline(char*& p)
{
    // At a NUL the cursor stays put, since skipnl does nothing there.
    while (*p && !isNl(*p))
        ++p;
    return skipnl(p);
}

char*& prevlineend(char*& p, const char* begin)
{
    while (p > begin && *p && !isNl(*p))
        --p;
    return skipnlback(p, begin);
}

char*& nextword(char*& p)
{
    // Line breaks count as blanks, so the first loop stops at one and the second never crosses it;
    // bytes of 128 to 255 belong to the word.
    while (*p && !isBlank(*p))
        ++p;
    while (*p && isBlank(*p) && !isNl(*p))
        ++p;
    return p;
}

char*& nextname(char*& p)
{
    // A name may contain blanks: in "x, y z,w" the names are "x", "y z" and "w", so namecnt2nl on
    // that line gives 3.
    while (*p && *p != ',' && !isNl(*p) && !isHigh(*p))
        ++p;
    // A byte of 128 to 255 ends a name but is stepped over, so that every
    // step makes progress.
    while (isHigh(*p))
        ++p;
    while (*p && (*p == ',' || isBlank(*p)) && !isNl(*p))
        ++p;
    return p;
}

// p is a copy, so the caller's pointer never moves. Example: "  ab cd\n" counts 2.
int wcnt2nl(char* p)
{
    spaces(p);
    int count = 0;
    while (*p && !isNl(*p)) {
        nextword(p);
        ++count;
    }
    return count;
}

int namecnt2nl(char* p)
{
    spaces(p);
    int count = 0;
    while (*p && !isNl(*p)) {
        nextname(p);
        ++count;
    }
    return count;
}

// Works in place: trailing bytes of code 32 or below, which include line breaks and bytes of 128
// to 255, are cut; s itself stays.
char*& trimspaces(char*& s)
{
    size_t len = std::strlen(s);
    while (len > 0 && code(s[len - 1]) <= 32)
        --len;
    s[len] = '\0';
    return s;
}

const char* blockStart(const char* start, const char* end)
{
    while (start < end && isBlank(*start) && !isNl(*start))
        ++start;
    if (start < end && isNl(*start)) {
        bool pair = start + 1 < end && isNl(start[1]) && start[1] != start[0];
        start += pair ? 2 : 1;
    }
    return start;
}

const char* blockEnd(const char* start, const char* end)
{
    while (end > start && isBlank(end[-1]) && !isNl(end[-1]))
        --end;
    if (end > start && isNl(end[-1])) {
        --end;
        if (end > start && isNl(end[-1]) && end[-1] != end[0])
            --end;
    }
    return end;
}

char*& newstr(char*& out, const char* start, const char* end)
{
    if (end == nullptr) {
        end = start;
        // The space, code 32, is kept; NUL and bytes of 128 to 255 end the copy.
        while (*end != ',' && code(*end) >= 32)
            ++end;
    }
    out = copyRange(start, end);
    return out;
}

char*& newstrBetw(char*& out, const char* text, const char* tag, const char* endTag, int mandatory)
{
    // out stays NULL on each early return, so a caller can test it when the tag is optional.
    out = nullptr;
    const char* found = std::strstr(text, tag);
    if (found == nullptr) {
        if (!mandatory)
            return out;
        // ESyntax copies the message, so the temporary string may end with this statement.
        throw new ESyntax((std::string("missing: ") + tag).c_str(), 0, text);
    }
    const char* afterTag = found + std::strlen(tag);
    const char* start = blockStart(afterTag, afterTag + std::strlen(afterTag));

    if (endTag == nullptr)
        return newstr(out, start, nullptr);

    // The end tag is searched only after the opening tag, so an earlier occurrence is ignored.
    const char* end = std::strstr(start, endTag);
    if (end == nullptr) {
        if (!mandatory)
            return out;
        throw new ESyntax((std::string("missing: ") + endTag).c_str(), 0, text);
    }
    // Nothing but blanks between the tags is empty.
    out = copyRange(start, blockEnd(start, end));
    return out;
}

// Puts one space on each side of ()<>{}, and of control bytes, collapses runs of spaces and drops
// spaces at both ends. Example: "f(a,b)" becomes "f ( a , b )" and "a  b" becomes "a b".
char* spcComp(const char* s)
{
    auto isSeparator = [](char c) {
        return (code(c) >= 0 && code(c) <= 32) || std::strchr("()<>{},", c) != nullptr;
    };
    std::string r;
    r.reserve(2 * std::strlen(s) + 2);
    while (*s == ' ')
        ++s;
    for (; *s; ++s) {
        char c = *s;
        bool spaced = c != ' ' && isSeparator(c);
        if (spaced && !r.empty() && r.back() != ' ')
            r += ' ';
        r += c;
        if (spaced)
            r += ' ';
        size_t n = r.size();
        if (n >= 2 && r[n - 1] == ' ' && r[n - 2] == ' ')
            r.pop_back();
    }
    if (!r.empty() && r.back() == ' ')
        r.pop_back();
    return strnew(r.c_str());
}

char** extWords(const char* s, int* n)
{
    // Splits at every single space: adjacent spaces give an empty word, an empty s gives one empty
    // word, and n is the count of spaces plus one.
    std::vector<const char*> starts{s};
    for (const char* p = s; *p; ++p)
        if (*p == ' ')
            starts.push_back(p + 1);
    int count = static_cast<int>(starts.size());
    char** words = new char*[count];
    for (int i = 0; i < count; ++i) {
        const char* b = starts[i];
        const char* e = b;
        while (*e && *e != ' ')
            ++e;
        words[i] = copyRange(b, e);
    }
    *n = count;
    return words;
}

void delWords(char** words, int n)
{
    if (words == nullptr)
        return;
    for (int i = 0; i < n; ++i)
        delete[] words[i];
    delete[] words;
}

// text holds len bytes, not a C string, and both work and text must have room for the whole
// result, which is copied back over text. Matches are taken left to right without overlap.
// Example: "aXbX", len 4, from "X", to "yy" gives "ayybyy" and returns 6; no NUL is written.
int replace(char* text, char* work, int len, const char* from, const char* to)
{
    FUZZY_ASSERT(from[0] != '\0', "fuzzy/strman");
    int fromLen = static_cast<int>(std::strlen(from));
    int toLen = static_cast<int>(std::strlen(to));
    int w = 0;
    int i = 0;
    while (i < len) {
        if (i + fromLen <= len && std::memcmp(text + i, from, static_cast<size_t>(fromLen)) == 0) {
            if (toLen > 0)
                std::memcpy(work + w, to, static_cast<size_t>(toLen));
            w += toLen;
            i += fromLen;
        } else {
            work[w++] = text[i++];
        }
    }
    if (w > 0)
        std::memcpy(text, work, static_cast<size_t>(w));
    return w;
}

int fread2buf(char*& buf, const char* path, std::size_t limit)
{
    // The cap keeps the returned length within int.
    if (limit > INT_MAX)
        limit = INT_MAX;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr)
        throw new ESyntax("cannot read file by open", 0, path);
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        throw new ESyntax("cannot read file by seek 1", 0, path);
    }
    // A failing ftell gives -1, which only skips the reserve.
    long size = std::ftell(f);
    if (std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        throw new ESyntax("cannot read file by seek 2", 0, path);
    }
    // Read what is there rather than trusting the reported size, keeping no
    // more than the limit.
    std::vector<char> data;
    if (size > 0)
        data.reserve(static_cast<size_t>(size) < limit ? static_cast<size_t>(size) : limit);
    char chunk[65536];
    size_t got;
    bool tooLong = false;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Checked before appending, so more than limit bytes are never held. With full chunks,
        // limit 100000 and a file of 100001 bytes: the first chunk leaves 34464 bytes of room, the
        // second brings 34465, and the file is refused.
        if (got > limit - data.size()) {
            tooLong = true;
            break;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLong) {
        const std::string msg = "file larger than " + std::to_string(limit) + " bytes";
        throw new ESyntax(msg.c_str(), 0, path);
    }
    if (failed)
        throw new ESyntax("cannot read file by open", 0, path);
    // An empty file gives a one-byte empty string and a return of 0.
    buf = copyRange(data.data(), data.data() + data.size());
    return static_cast<int>(data.size());
}

char*& nextreal(char*& p)
{
    while ((*p >= '0' && *p <= '9') || *p == '+' || *p == '-' || *p == 'e' || *p == 'E'
           || *p == '.')
        ++p;
    return p;
}

namespace {

// Up to n numbers separated by blanks, each read as a float or, with
// exact, as a double.
int readReals(const char* s, double* out, int n, bool exact)
{
    char* p = const_cast<char*>(s);
    int count = 0;
    // spaces also skips line breaks, so numbers are read across lines. Example: "1.5 2 x" with n
    // of 5 stores 1.5 and 2 and returns 2.
    while (count < n) {
        spaces(p);
        char* end = nullptr;
        // Without exact the value is rounded to float first, so "0.1" comes back as the float
        // nearest 0.1, widened.
        const double value = exact ? strtod_l(p, &end, norva::c_locale())
                                   : static_cast<double>(strtof_l(p, &end, norva::c_locale()));
        if (end == p)
            break;
        char* before = p;
        nextreal(p);
        // Words such as "inf" or "nan" convert but do not move the cursor.
        if (p == before)
            break;
        out[count++] = value;
    }
    return count;
}

} // namespace

int real2buf(const char* s, double* out, int n) { return readReals(s, out, n, false); }

int double2buf(const char* s, double* out, int n) { return readReals(s, out, n, true); }

char* strnew(const char* s) { return copyRange(s, s + std::strlen(s)); }
