/*
 * Drives the expression recognizer and the abbreviation translator of the settings classes.
 * recognize hands the text to the analyser and runs checkExpr, turning the first thrown ESyntax
 * into a message and a byte position; translate returns the expansion from abbrevToName.
 * Linguistic settings know built-in evaluative words, basic settings know only the user terms
 * added to m_userTerms, and triangular settings behave like basic ones here. The bounds given to
 * each constructor decide which fuzzy numbers and signed terms are accepted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/sets/param_sets.h"

namespace {

std::string translate(CBasicSettings& s, const char* text)
{
    // abbrevToName hands back a new[] buffer that the caller deletes; on a fault it returns the
    // text translated so far rather than throwing.
    char* t = s.abbrevToName(text);
    std::string r(t);
    delete[] t;
    return r;
}

struct Outcome {
    std::string msg; // empty when the text is recognised
    // -1 when the text is recognised.
    int pos;
};

// The recognizer's first fault in text, as abbrevToName meets it.
Outcome recognize(CBasicSettings& s, const char* text)
{
    // The text is handed to the analyser first; checkExpr then reads it.
    s.prepareSyntaxAnalyser(text);
    try {
        s.checkExpr();
    } catch (ESyntax* e) {
        // A null message is treated as empty.
        Outcome o{e->m_msg ? e->m_msg : "", e->m_pos};
        EXPECT_STREQ(e->m_text, text);
        delete e;
        return o;
    }
    return {"", -1};
}

// A basic description on [0, 10] with two user terms.
std::unique_ptr<CBasicSettings> basicWithTerms()
{
    auto s = std::make_unique<CBasicSettings>(0, 10);
    // Each user term carries a set and two names, and both names are accepted in expressions, as
    // "low" and "h" show later.
    s->m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0, 5, 0, 10), "lo", "low"));
    s->m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(5, 10, 10, 0, 10), "high", "h"));
    return s;
}

} // namespace

// Positions are byte offsets where the fault is noticed: in "sm bi" a connective is expected at 3,
// where "bi" starts, and "about 2" on [0, 1] fails at 7, just past the number. Signed terms pass
// on (-2, 2) but not on (0, 1), and text after an unmatched ')' is not checked.
TEST(SyntaxCheckerTest, RecognizerMessagesAndPositions)
{
    CLinguisticSettings unit(0, 1);
    CLinguisticSettings sym(-2, 2);
    struct Case {
        CBasicSettings* s;
        const char* text;
        const char* msg;
        int pos;
    } cases[] = {
        {&unit, "sm bi", "connective expected", 3},
        {&unit, "(sm", "missing right parenthesis", 3},
        {&unit, "((sm) or (bi)", "missing right parenthesis", 13},
        {&unit, "about x", "Number expected", 6},
        {&unit, "about2", "Space required", 5},
        {&unit, "about nan", "Number expected", 6},
        {&unit, "about inf", "Number expected", 6},
        {&unit, "about .", "Number expected", 6},
        {&unit, "about 1e", "connective expected", 7},
        {&unit, "-sm", "negative term is not allowed in this context", 0},
        {&unit, "sm or  -ve bi", "negative term is not allowed in this context", 7},
        {&unit, "about 2", "fuzzy number out of context", 7},
        {&unit, "about -0.5", "fuzzy number out of context", 10},
        {&unit, "about   1.5e-1x", "connective expected", 14},
        {&unit, "sm and(bi)", "connective expected", 3},
        {&unit, "not ve sm", "atomic term expected", 4},
        {&unit, "vesm", "atomic term expected", 0},
        {&unit, "sm or", "atomic term expected", 5},
        {&unit, "", "atomic term expected", 0},
        {&unit, "ve  ", "atomic term expected", 4},
        {&unit, "small", "", -1},
        {&unit, "  (ve sm or me) and ex bi  ", "", -1},
        {&unit, "sm) or bi", "", -1},
        {&unit, "(sm)", "", -1},
        {&unit, "about 0.25", "", -1},
        {&unit, "about 1E0", "", -1},
        {&sym, "-sm", "", -1},
        {&sym, "about 2", "", -1},
        {&sym, "-ve sm and +bi", "", -1},
        {&sym, "about -2", "", -1},
        {&sym, "about +2.5", "fuzzy number out of context", 10},
    };
    for (const Case& c : cases) {
        Outcome o = recognize(*c.s, c.text);
        EXPECT_EQ(o.msg, c.msg) << '"' << c.text << '"';
        EXPECT_EQ(o.pos, c.pos) << '"' << c.text << '"';
    }
}

// Abbreviations expand to full names, blank runs collapse to one space, numbers keep their written
// form ("0.50"), and text after an unmatched ')' is dropped.
TEST(SyntaxCheckerTest, AbbreviationsBecomeFullNames)
{
    CLinguisticSettings unit(0, 1);
    CLinguisticSettings sym(-2, 2);
    struct Case {
        CBasicSettings* s;
        const char* text;
        const char* translation;
    } cases[] = {
        {&unit, "ve sm", "very small"},
        {&unit, "(ve sm or me) and ex bi", "(very small or medium) and extremely big"},
        {&unit, "sm land bi", "small shem ham and az big"},
        {&unit, "ze lor si bi", "zero fug ho or az significantly big"},
        {&unit, "very roughly sm", "very roughly small"},
        {&unit, "vr sm", "very roughly small"},
        {&unit, "qr me or ro ze", "quite roughly medium or roughly zero"},
        {&unit, "ml bi  and   ra sm", "more or less big and rather small"},
        {&unit, "more or less big", "more or less big"},
        {&unit, "no sm", "no small"},
        {&unit, "about   0.50", "about 0.50"},
        {&unit, "((sm))", "((small))"},
        {&unit, "sm) or bi", "small"},
        {&sym, "-ve sm or +bi", "-very small or +big"},
        // On a fault the text translated so far comes back.
        {&unit, "not ve sm", "not "},
        {&unit, "sm bi", "small"},
        {&unit, "(sm or", "(small or "},
        {&unit, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translate(*c.s, c.text), c.translation) << '"' << c.text << '"';
}

TEST(SyntaxCheckerTest, UserVocabularyComesAfterTheBuiltInWords)
{
    auto basic = basicWithTerms();
    // Either name of a user term is accepted and kept as written.
    EXPECT_EQ(translate(*basic, "not low or  h"), "not low or h");
    EXPECT_EQ(translate(*basic, "(lo and high)"), "(lo and high)");
    EXPECT_EQ(recognize(*basic, "lowish").msg, "atomic term expected");
    // A basic description knows no evaluative words.
    Outcome o = recognize(*basic, "not  sm");
    EXPECT_EQ(o.msg, "atomic term expected");
    // Position 5 is where "sm" starts, after the two blanks.
    EXPECT_EQ(o.pos, 5);
    // On [0, 10], 10 lies inside the bounds and 10.5 outside.
    EXPECT_EQ(recognize(*basic, "about 10").msg, "");
    EXPECT_EQ(recognize(*basic, "about 10.5").msg, "fuzzy number out of context");

    // Triangular descriptions use the basic recognizer: their "ve" and "sm"
    // are user words and stay as written.
    CTriangSettings triang(0, 8);
    EXPECT_EQ(translate(triang, "ve sm or very big"), "ve sm or very big");
    EXPECT_EQ(recognize(triang, "ex bi").msg, "atomic term expected");

    // A user term named like a built-in abbreviation is never reached.
    CLinguisticSettings ling(0, 1);
    ling.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0, 1, 0, 1), "sm", "mine"));
    // The built-in word wins: "sm" expands to "small", while the user term's other name "mine"
    // stays.
    EXPECT_EQ(translate(ling, "sm or mine"), "small or mine");
}

TEST(SyntaxCheckerTest, DeepNestingEndsWithAnError)
{
    CLinguisticSettings unit(0, 1);
    // 100000 open parentheses pass the nesting limit, so recognition ends with an error and
    // translation stops inside them, returning only '(' characters; 200 levels stay within the
    // limit.
    const std::string deep = std::string(100000, '(') + "sm" + std::string(100000, ')');
    Outcome o = recognize(unit, deep.c_str());
    EXPECT_EQ(o.msg, "expression nested too deeply");
    std::string t = translate(unit, deep.c_str());
    EXPECT_EQ(t.find_first_not_of('('), std::string::npos);
    EXPECT_LT(t.size(), deep.size());

    const std::string fine = std::string(200, '(') + "ve sm" + std::string(200, ')');
    EXPECT_EQ(recognize(unit, fine.c_str()).msg, "");
    EXPECT_EQ(translate(unit, fine.c_str()),
              std::string(200, '(') + "very small" + std::string(200, ')'));
}
