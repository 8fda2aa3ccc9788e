/*
 * Tests the syntax-error exceptions. ESyntax prints its message, then the text with the position,
 * then an arrow of dashes ending in '>' that points into the text. The arrow takes min(pos,
 * length) - 1 dashes, so positions past the end stop at the text's end, and a negative position or
 * an empty text gives an empty arrow line. Position 0 shows the text alone, and a null text shows
 * only the message. ESyntax copies its strings. The rule-base variant prints one row of flags per
 * rule, and its copy constructor takes over the flag arrays.
 */
#include <string>

#include "fuzzy/base/errors.h"
#include "fuzzy_death.h"

namespace {

// Captures standard output while display runs.
std::string displayed(ESyntax& e)
{
    testing::internal::CaptureStdout();
    e.display();
    return testing::internal::GetCapturedStdout();
}

// Position 6 draws five dashes and '>' before "and big", the text from offset 6.
TEST(ESyntax, DisplayMarksThePosition)
{
    ESyntax e("connective expected", 6, "small and big");
    EXPECT_EQ(displayed(e),
              "\nSyntax error: connective expected\n"
              "small and big (at pos. 6)\n"
              "----->and big\n");
}

TEST(ESyntax, DisplayTwiceShowsTheTextTwice)
{
    ESyntax e("connective expected", 6, "small and big");
    const std::string once = displayed(e);
    EXPECT_EQ(displayed(e), once);
    EXPECT_STREQ(e.m_text, "small and big");
}

TEST(ESyntax, DisplayVariants)
{
    struct Case {
        const char* msg;
        int pos;
        const char* text;
        const char* out;
    } cases[] = {
        {"bad sign", 0, nullptr, "\nSyntax error: bad sign\n"},
        {"fuzzy number out of context", -2, nullptr,
         "\nSyntax error: fuzzy number out of context\n"},
        {"m", 0, "abc", "\nSyntax error: m\nabc\n"},
        {"m", 1, "abc", "\nSyntax error: m\nabc (at pos. 1)\n>bc\n"},
        {"m", 20, "abc", "\nSyntax error: m\nabc (at pos. 20)\n-->\n"},
        {"m", -2, "abc", "\nSyntax error: m\nabc (at pos. -2)\n\n"},
        {"m", 3, "", "\nSyntax error: m\n (at pos. 3)\n\n"},
    };
    for (const Case& c : cases) {
        ESyntax e(c.msg, c.pos, c.text);
        EXPECT_EQ(displayed(e), c.out) << c.msg << " " << c.pos;
    }
}

TEST(ESyntax, KeepsOwnCopies)
{
    char msg[] = "msg";
    char text[] = "text";
    ESyntax* e = new ESyntax(msg, 2, text);
    msg[0] = 'X';
    text[0] = 'X';
    EXPECT_STREQ(e->m_msg, "msg");
    EXPECT_STREQ(e->m_text, "text");
    EXPECT_EQ(e->m_pos, 2);
    delete e;
    ESyntax none(nullptr, 0, nullptr);
    EXPECT_EQ(none.m_msg, nullptr);
    EXPECT_EQ(none.m_text, nullptr);
}

// Per rule, each antecedent flag prints 'x' if set or '.' if not, then '|', then the succedent
// flags.
TEST(ESyntaxRB, DisplayShowsFlagsPerRuleWithoutTheRuleBase)
{
    // Two rules over two antecedents and one succedent; the rule base is gone.
    char* ant = new char[4]{1, 0, 0, 0};
    char* suc = new char[2]{0, 1};
    ESyntaxRB* e = new ESyntaxRB(nullptr, ant, suc, 2, 2, 1);
    testing::internal::CaptureStdout();
    e->display();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "syntax error in rulebase term(s):\n"
              "x.|.\n"
              "..|x\n");

    // The copy takes both flag arrays and nulls them in the source, so deleting the source
    // afterwards frees neither.
    ESyntaxRB taken(*e);
    EXPECT_EQ(e->m_antErr, nullptr);
    EXPECT_EQ(e->m_sucErr, nullptr);
    EXPECT_EQ(taken.m_antErr, ant);
    EXPECT_EQ(taken.m_sucErr, suc);
    delete e; // releases nothing twice
}

} // namespace
