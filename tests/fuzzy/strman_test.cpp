/*
 * Exercises the engine's C-string helpers: spacing and splitting expressions, cutting text between
 * tags, parsing number lists, trimming, copying, moving a cursor over line breaks, counting words
 * and names, replacing patterns and loading files. Each result the engine allocates is copied into
 * a std::string or checked in place, then freed with delete[], often through Owned. Faults arrive
 * as thrown ESyntax pointers; the test checks their message, text and position and then deletes
 * them. Assertion failures are checked as death tests through EXPECT_FUZZY_ASSERT.
 */
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy_death.h"

namespace {

// Owns a string returned by the engine.
struct Owned {
    // Freed with delete[], so only a pointer from new[] may be stored here.
    char* s = nullptr;
    ~Owned() { delete[] s; }
};

std::string spaced(const char* s)
{
    // The returned std::string is built from r.s before r is destroyed, so the copy is taken while
    // the engine buffer is still alive.
    Owned r{spcComp(s)};
    return r.s;
}

std::vector<std::string> words(const char* s)
{
    int n = -1;
    // extWords reports the word count through n; the words are copied into strings before the
    // array and the count go to delWords.
    char** w = extWords(s, &n);
    std::vector<std::string> out(w, w + n);
    delWords(w, n);
    return out;
}

// Each separator gets one space on each side, runs of blanks shrink to one, and blanks at either
// end are dropped, e.g. "  a(b)  c" becomes "a ( b ) c"; a sign stays on its word, as in "+sm" and
// "-1".
TEST(Strman, SpcCompSetsSeparatorsApart)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"  a(b)  c", "a ( b ) c"},
        {"x,y", "x , y"},
        {"(", "("},
        {"", ""},
        {"a\tb", "a \t b"},
        {"not(small)or{big}", "not ( small ) or { big }"},
        {"+sm<-1>", "+sm < -1 >"},
        {"ab  ", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spaced(c.in), c.out) << c.in;
}

// A byte above 127 counts as part of the word, so only the parentheses are spaced out.
TEST(Strman, SpcCompKeepsHighBytesInsideWords) { EXPECT_EQ(spaced("caf\xE9(x)"), "caf\xE9 ( x )"); }

// Every single space splits, so two spaces give an empty word between them, a trailing space gives
// an empty last word, and empty input gives one empty word.
TEST(Strman, ExtWordsSplitsAtEverySpace)
{
    EXPECT_EQ(words("a ( b"), (std::vector<std::string>{"a", "(", "b"}));
    EXPECT_EQ(words(""), (std::vector<std::string>{""}));
    EXPECT_EQ(words("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(words("a "), (std::vector<std::string>{"a", ""}));
}

std::string between(const char* text, const char* tag, const char* endTag)
{
    char* out = nullptr;
    // The final 1 makes a missing tag throw instead of returning nullptr; out is set through the
    // reference.
    newstrBetw(out, text, tag, endTag, 1);
    Owned o{out};
    return out;
}

// Without an end tag the cut stops at the first line break or comma. With an end tag, blanks and
// one break after the start tag are dropped, and one break ("\n\r" or a single "\n") before the
// end tag is dropped too. Blanks before that break stay, and "<c>one\n\n</c>" keeps one "\n".
TEST(Strman, NewstrBetwCutsBlanksAndOneLineBreak)
{
    EXPECT_EQ(between("x TAG abc\r\nnext", "TAG", nullptr), "abc");
    EXPECT_EQ(between("TAG a,b", "TAG", nullptr), "a");
    EXPECT_EQ(between("<c>\n  text \n</c>", "<c>", "</c>"), "  text ");
    EXPECT_EQ(between("<c> \r\nline1\nline2  \n\r</c>", "<c>", "</c>"), "line1\nline2  ");
    EXPECT_EQ(between("<c>one\n\n</c>", "<c>", "</c>"), "one\n");
}

TEST(Strman, NewstrBetwWithOnlyBlanksBetweenTagsIsEmpty)
{
    const char* texts[] = {"<c></c>", "<c>   </c>", "<c>\r\n</c>", "<c>\n\n</c>", "<c> \t\n</c>"};
    for (const char* t : texts)
        EXPECT_EQ(between(t, "<c>", "</c>"), "") << t;
}

TEST(Strman, NewstrBetwMissingTags)
{
    // A non-null value that is never read, so the next check shows that newstrBetw reset out to
    // nullptr.
    char* out = reinterpret_cast<char*>(1);
    EXPECT_EQ(newstrBetw(out, "abc", "<c>", "</c>", 0), nullptr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(newstrBetw(out, "<c> abc", "<c>", "</c>", 0), nullptr);

    struct Case {
        const char* text;
        const char* message;
    } cases[] = {{"abc", "missing: <c>"}, {"<c> abc", "missing: </c>"}};
    // With the last argument 1, each missing tag throws ESyntax naming that tag, carrying the
    // whole text and position 0.
    for (const Case& c : cases) {
        try {
            newstrBetw(out, c.text, "<c>", "</c>", 1);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (ESyntax* e) {
            EXPECT_STREQ(e->m_msg, c.message);
            EXPECT_STREQ(e->m_text, c.text);
            EXPECT_EQ(e->m_pos, 0);
            // The error is heap-allocated and thrown by pointer, so the catcher deletes it.
            delete e;
        }
    }
}

// Numbers pass through single precision, so 0.1 comes back as (double)0.1f. Reading skips blanks
// and line breaks and stops at the first word that is not a number or when the capacity (third
// argument) is full. It returns the count read.
TEST(Strman, Real2bufReadsSinglePrecisionNumbersUntilAWordFails)
{
    double out[5] = {};
    EXPECT_EQ(real2buf("1.5 2e3 x", out, 5), 2);
    EXPECT_EQ(out[0], 1.5);
    EXPECT_EQ(out[1], 2000.0);
    EXPECT_EQ(real2buf("1 2", out, 5), 2);
    EXPECT_EQ(real2buf(" \r\n-4\n\t+5", out, 5), 2);
    EXPECT_EQ(out[0], -4.0);
    EXPECT_EQ(out[1], 5.0);
    EXPECT_EQ(real2buf("0.1", out, 5), 1);
    EXPECT_EQ(out[0], static_cast<double>(0.1f));
    EXPECT_EQ(real2buf("1 2 3", out, 2), 2);
    EXPECT_EQ(real2buf("", out, 5), 0);
}

// inf and nan stop the scan like any failed word, so "inf 3" reads nothing although a number
// follows.
TEST(Strman, Real2bufStopsAtWordsThatDoNotMoveTheCursor)
{
    double out[5] = {};
    EXPECT_EQ(real2buf("inf 3", out, 5), 0);
    EXPECT_EQ(real2buf("nan", out, 5), 0);
    EXPECT_EQ(real2buf("1 INFINITY", out, 5), 1);
}

// Same scan as real2buf but without the float step, so 0.1 matches the double literal.
TEST(Strman, Double2bufKeepsDoublePrecisionAndTheSameStops)
{
    double out[5] = {};
    EXPECT_EQ(double2buf(" 0.1\n0.123457 x", out, 5), 2);
    EXPECT_EQ(out[0], 0.1);
    EXPECT_EQ(out[1], 0.123457);
    EXPECT_EQ(double2buf("1 inf 3", out, 5), 1);
    EXPECT_EQ(double2buf("1 2 3", out, 2), 2);
}

// Only the end is cut: trailing blanks, breaks and bytes above 127 are removed, while leading and
// inner blanks stay.
TEST(Strman, TrimspacesCutsTrailingBlanksAndHighBytes)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"abc \r\n", "abc"}, {"   ", ""}, {"ab\xE9", "ab"}, {" a b\t", " a b"}, {"", ""}};
    for (const Case& c : cases) {
        // trimspaces writes into its argument, so each case works on a writable copy.
        std::string buf = c.in;
        char* s = &buf[0];
        EXPECT_STREQ(trimspaces(s), c.out) << c.in;
    }
}

TEST(Strman, NewstrCopiesRangeOrUpToCommaOrControl)
{
    const char text[] = "ab,cd";
    char* out = nullptr;
    // With an end pointer the copy is the range [begin, end), here "cd".
    newstr(out, text + 3, text + 5);
    EXPECT_STREQ(out, "cd");
    delete[] out;
    // The literal is split so that "cd" is not read as more hex digits of the \xE9 escape. With
    // nullptr as the end, copying stops at a comma, a control byte, a byte above 127 or the string
    // end, so each case gives "ab".
    const char* stops[] = {"ab,cd", "ab\ncd",
                           "ab\xE9"
                           "cd",
                           "ab"};
    for (const char* t : stops) {
        newstr(out, t, nullptr);
        EXPECT_STREQ(out, "ab") << t;
        delete[] out;
    }
}

TEST(Strman, LineBreakMovesTreatPairsAsOneBreak)
{
    // Indices: x0 \r1 \n2 a3 b4 \n5 \n6 c7 d8; "\r\n" is one break, but "\n\n" is two.
    char text[] = "x\r\nab\n\ncd";
    char* p = text;
    EXPECT_TRUE(is_nl(text + 1));
    EXPECT_FALSE(is_nl(text));
    nextline(p);
    EXPECT_EQ(p, text + 3); // past "\r\n"
    nextline(p);
    EXPECT_EQ(p, text + 6); // "\n\n" is two breaks
    skipnl(p);
    EXPECT_EQ(p, text + 7);
    // Back from 7 over the single "\n" at 6; from 3 below, back over both bytes of "\r\n" to 1.
    skipnlback(p, text);
    EXPECT_EQ(p, text + 6);
    p = text + 3;
    skipnlback(p, text);
    EXPECT_EQ(p, text + 1);
    p = text + 4; // on 'b'
    prevlineend(p, text);
    EXPECT_EQ(p, text + 1); // onto the '\n', then back over the '\r'
}

// Nothing before the buffer is read: a cursor at its start, or a first
// line without a break before the cursor, stops at the start.
TEST(Strman, BackwardMovesStopAtTheBufferStart)
{
    std::vector<char> buf{'a', 'b', 'c', '\0'};
    char* begin = buf.data();
    char* p = begin;
    skipnlback(p, begin);
    EXPECT_EQ(p, begin);
    p = begin + 2;
    prevlineend(p, begin);
    EXPECT_EQ(p, begin);

    std::vector<char> broken{'\n', 'x', '\0'};
    begin = broken.data();
    p = begin + 1;
    skipnlback(p, begin);
    EXPECT_EQ(p, begin); // one break, nothing before it
    p = begin + 1;
    prevlineend(p, begin);
    EXPECT_EQ(p, begin); // onto the '\n'; nothing before it to step over
}

TEST(Strman, WordsAndNamesUpToTheLineEnd)
{
    char line[] = "  one two\tthree \nfour";
    // Counting stops at the line break, so "four" is not counted: 3 words.
    EXPECT_EQ(wcnt2nl(line), 3);
    char* p = line + 2;
    nextword(p);
    EXPECT_EQ(std::string(p, 3), "two");
    char names[] = " a, b,,c  ,\r\nd";
    // Empty names between commas and before the trailing comma count for nothing: a, b and c make
    // 3, and "d" lies past the break.
    EXPECT_EQ(namecnt2nl(names), 3);
    p = names + 1;
    nextname(p);
    EXPECT_EQ(*p, 'b');
}

TEST(Strman, NamesWithHighBytesFinish)
{
    // A user-term line written in Latin-1; every scan must still end.
    char line[] = "caf\xE9, th\xE9 vert\n";
    // Blanks as well as commas separate names here, giving three; nextname from the start skips
    // the first name and lands on 't'.
    EXPECT_EQ(namecnt2nl(line), 3);
    char* p = line;
    nextname(p);
    EXPECT_EQ(*p, 't');
    char high[] = "\xE9\xE9\xE9";
    // A line of only high bytes still counts as one name and one word.
    EXPECT_EQ(namecnt2nl(high), 1);
    EXPECT_EQ(wcnt2nl(high), 1);
}

// replace rewrites text in place with the help of work, returns the new length and scans left to
// right without overlap: "aaa" with "aa"→"b" gives "ba", and an empty replacement deletes. The
// buffers leave room for growth, e.g. 5 to 7 bytes.
TEST(Strman, ReplaceAllOccurrencesLeftToRight)
{
    char text[32] = "a-b-c";
    char work[32];
    int n = replace(text, work, 5, "-", "--");
    EXPECT_EQ(std::string(text, n), "a--b--c");
    char text2[32] = "aaa";
    n = replace(text2, work, 3, "aa", "b");
    EXPECT_EQ(std::string(text2, n), "ba");
    n = replace(text2, work, 2, "b", "");
    EXPECT_EQ(std::string(text2, n), "a");
}

TEST(StrmanDeathTest, ReplaceRejectsAnEmptyPattern)
{
    char text[8] = "abc";
    char work[8];
    // An empty pattern fails the assertion, which is reported under "fuzzy/strman".
    EXPECT_FUZZY_ASSERT(replace(text, work, 3, "", "x"), "from[0] != '\\0'", "fuzzy/strman");
}

TEST(Strman, Fread2bufReadsBytesUnchanged)
{
    std::string path = testing::TempDir() + "fuzzy_fread2buf.txt";
    {
        // Binary mode keeps "\r\n" as written, so the byte count is 6 on every platform.
        std::ofstream f(path, std::ios::binary);
        f << "a\r\nb\xE9\n";
    }
    char* buf = nullptr;
    EXPECT_EQ(fread2buf(buf, path.c_str()), 6);
    EXPECT_STREQ(buf, "a\r\nb\xE9\n");
    delete[] buf;
    std::remove(path.c_str());
}

TEST(Strman, Fread2bufKeepsToItsLimit)
{
    std::string path = testing::TempDir() + "fuzzy_fread2buf_limit.txt";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // read.
    std::ofstream(path, std::ios::binary) << "abcdef";
    char* buf = nullptr;
    // The limit is inclusive: a 6-byte file fits a limit of 6 but throws at 5, with the path as
    // the error text.
    EXPECT_EQ(fread2buf(buf, path.c_str(), 6), 6);
    EXPECT_STREQ(buf, "abcdef");
    delete[] buf;
    try {
        fread2buf(buf, path.c_str(), 5);
        ADD_FAILURE() << "read past the limit";
    } catch (ESyntax* e) {
        EXPECT_STREQ(e->m_msg, "file larger than 5 bytes");
        EXPECT_STREQ(e->m_text, path.c_str());
        delete e;
    }
    std::remove(path.c_str());
}

TEST(Strman, Fread2bufReportsAFileThatCannotBeRead)
{
    // A path in a missing directory and a directory itself both fail with the same message.
    const std::string paths[] = {testing::TempDir() + "no_such_dir/none.txt", testing::TempDir()};
    for (const std::string& path : paths) {
        char* buf = nullptr;
        try {
            fread2buf(buf, path.c_str());
            ADD_FAILURE() << "no error for " << path;
            delete[] buf;
        } catch (ESyntax* e) {
            EXPECT_STREQ(e->m_msg, "cannot read file by open");
            EXPECT_STREQ(e->m_text, path.c_str());
            delete e;
        }
    }
}

TEST(Strman, StrnewAndNextreal)
{
    Owned copy{strnew("abc")};
    EXPECT_STREQ(copy.s, "abc");
    char num[] = "-1.5e+3x";
    char* p = num;
    // nextreal moves past the sign, digits, point and exponent, stopping on 'x'.
    nextreal(p);
    EXPECT_EQ(*p, 'x');
}

} // namespace
