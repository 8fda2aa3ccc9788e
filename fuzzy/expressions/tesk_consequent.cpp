#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/expressions/decimal_reader.h"

namespace {

[[noreturn]] void fail(const char* message) { throw new ESyntax(message, 0, nullptr); }

using TextBytes::isCSpace;

// Leading white space goes, a run of white space that starts with a blank
// becomes one blank, a trailing blank goes.
void comprspc(char* text)
{
    const char* r = text;
    while (isCSpace(*r))
        ++r;
    char* w = text;
    while (*r) {
        if (*r == ' ') {
            *w++ = ' ';
            while (isCSpace(*r))
                ++r;
        } else {
            *w++ = *r++;
        }
    }
    if (w > text && w[-1] == ' ')
        --w;
    *w = '\0';
}

// Fails when the text has ended at p.
void notAtEnd(const char* p)
{
    if (*p == '\0')
        fail("unexpected end");
}

// Steps over c when it stands at p; the text must go on after it.
bool skipChar(char*& p, char c)
{
    if (*p != c)
        return false;
    ++p;
    notAtEnd(p);
    return true;
}

// The index after 'x': at least 1, at most nAnt.
int get_xn(char*& p, int nAnt)
{
    ++p;
    notAtEnd(p);
    long long i = 0;
    while (*p >= '0' && *p <= '9') {
        if (i <= nAnt)
            i = 10 * i + (*p - '0');
        ++p;
    }
    if (i == 0)
        fail("nonzero integeral index expected");
    if (i > nAnt)
        fail("variable index out of range");
    return static_cast<int>(i);
}

// atof without regard to the locale, white space before the number
// skipped; 0 where no number stands.
double numberAt(const char* p)
{
    double v = 0;
    readDecimalAfterSpace(p, &v);
    return v;
}

bool afterExponent(const char* start, const char* p)
{
    return p > start && (p[-1] == 'e' || p[-1] == 'E');
}

} // namespace

double* CTeskSettings::getMeaning(char* text, double* coef, int nAnt)
{
    for (int i = 0; i <= nAnt; ++i)
        coef[i] = 0;
    comprspc(text);
    char* p = text;
    while (*p) {
        const char* summandStart = p;
        double factor = 1;
        skipChar(p, '+');
        if (skipChar(p, '-'))
            factor = -1;
        skipChar(p, ' ');
        int i;
        double value;
        if (*p == 'x' || *p == 'X') {
            i = get_xn(p, nAnt);
            skipChar(p, ' ');
            if (skipChar(p, '*')) {
                skipChar(p, ' ');
                value = numberAt(p);
                if (value == 0)
                    fail("real number expected");
                const char* start = p;
                while (*p && !((*p == '+' || *p == '-') && !afterExponent(start, p)))
                    ++p;
            } else {
                if (*p != '+' && *p != '-' && *p != '\0')
                    fail("plus, minus or end expected");
                value = 1;
            }
        } else {
            value = numberAt(p);
            const char* start = p;
            while (*p && !((*p == '+' || *p == '-') && !afterExponent(start, p)) && *p != ' '
                   && *p != '*' && *p != 'x' && *p != 'X')
                ++p;
            skipChar(p, ' ');
            skipChar(p, '*');
            skipChar(p, ' ');
            i = (*p == 'x' || *p == 'X') ? get_xn(p, nAnt) : 0;
        }
        skipChar(p, ' ');
        if (p == summandStart)
            fail("plus, minus or end expected");
        if (coef[i] != 0)
            fail("each index should occure only once");
        coef[i] = factor * value;
    }
    return coef;
}
