/*
 * Checks the fuzzy-expression parser against a table of texts, then the tree it builds: grouping,
 * hedges, signs, user terms, numbers, nesting depth, printing, context checks and classification
 * into a CLingTerm. Each table row picks one parser held by Descriptions. The test compares the
 * parser's status, error position and the shape() of its tree, then asks the owning description's
 * getStructOfLingExpr for atom, modifier and sign. After every failed parse the parser's node
 * count must be zero, so a rejected text leaves no nodes behind. The later tests build nodes by
 * hand to pin print(), check() and context mapping, then the descriptions' token substitution and
 * checkSyntax.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/expressions/fe_parser.h"
#include "fuzzy/sets/param_sets.h"

namespace {

// The tree with every binary node in brackets, so that grouping shows.
std::string shape(const ELingExpr* e)
{
    // Only binary nodes get brackets here; children are printed by recursion, so "((sm))" shows as
    // plain "small" and "sm and (me or bi)" as "[small and [medium or big]]".
    if (const EBinaryExpr* b = dynamic_cast<const EBinaryExpr*>(e))
        return "[" + shape(b->m_left) + (b->m_op == OP_AND ? " and " : " or ") + shape(b->m_right)
            + "]";
    return e->print();
}

// The range of a description decides whether a leading minus is taken: SYM accepts "-small", while
// LING and LING_SKEW answer it with status 2.
enum Kind {
    LING,      // linguistic on [0, 10]
    SYM,       // linguistic on [-10, 10]
    USER,      // linguistic on [0, 10] with user terms "small" and "tiny"
    TESK,      // Takagi-Sugeno
    NO_OWNER,  // a parser without a description
    LING_SKEW, // linguistic on [-5, 4]: below 0, not symmetric
};

const int kAny = 99; // classification not checked

// Status 1 means a tree is expected; any other status means a null tree and an error at errorPos.
// The fields atom, modifier and sign are compared only when atom is not kAny and the kind has a
// basic description.
struct Row {
    Kind kind;
    const char* text;
    int status; // 1 accepted
    int errorPos;
    const char* printed; // shape() of the tree
    int atom, modifier, sign;
};

class Descriptions {
public:
    // bare gets a null owner, so it parses without a description; the NO_OWNER rows show it still
    // takes terms such as "small" and signed numbers.
    Descriptions() : ling(0, 10), sym(-10, 10), user(0, 10), tesk(0, 1), skew(-5, 4), bare(nullptr)
    {
        // A user term named "small" shadows the keyword on USER, so that row classifies as
        // ATOM_USER_TERM. "tiny" also answers to "wee", and trees print its first name: "wee or
        // bi" gives "[tiny or big]".
        user.m_userTerms.Add(
            new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0, 5, 0, 10), "small", nullptr));
        user.m_userTerms.Add(
            new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0, 1, 0, 10), "tiny", "wee"));
    }
    // Every kind returns its description's own parser except NO_OWNER, which falls to the default
    // and gets bare.
    CFEParser& parser(Kind k)
    {
        switch (k) {
        case LING:
            return *ling.m_parser;
        case SYM:
            return *sym.m_parser;
        case USER:
            return *user.m_parser;
        case TESK:
            return *tesk.m_parser;
        case LING_SKEW:
            return *skew.m_parser;
        default:
            return bare;
        }
    }
    // TESK and NO_OWNER fall to the default nullptr, so their rows skip the classification check.
    CBasicSettings* basic(Kind k)
    {
        switch (k) {
        case LING:
            return &ling;
        case SYM:
            return &sym;
        case USER:
            return &user;
        case LING_SKEW:
            return &skew;
        default:
            return nullptr;
        }
    }

    CLinguisticSettings ling, sym, user;
    CTeskSettings tesk;
    CLinguisticSettings skew;
    CFEParser bare;
};

} // namespace

TEST(FEParser, TableOfTexts)
{
    // Error positions are offsets into the text. In "sm bi" the error is at 3, where the second
    // term starts, and in "ro ze and" it is at 9, the end of the text. Status 2 marks a sign the
    // context forbids; it is reported at 0 with no tree.
    const std::vector<Row> table = {
        // precedence: "and" binds tighter, both group from the left
        {LING, "sm and bi or me", 1, 0, "[[small and big] or medium]", ATOM_COMPOUND, -1, 0},
        {LING, "sm or bi and me", 1, 0, "[small or [big and medium]]", ATOM_COMPOUND, -1, 0},
        {LING, "sm and bi and me", 1, 0, "[[small and big] and medium]", ATOM_COMPOUND, -1, 0},
        {LING, "sm and (me or bi)", 1, 0, "[small and [medium or big]]", ATOM_COMPOUND, -1, 0},
        {LING, "sm\tor  bi", 1, 0, "[small or big]", ATOM_COMPOUND, -1, 0},
        // hedges
        {LING, "very roughly small", 1, 0, "very roughly small", 0, 7, 0},
        {LING, "vr sm", 1, 0, "very roughly small", 0, 7, 0},
        {LING, "ex bi", 1, 0, "extremely big", 2, 0, 0},
        {LING, "more or less medium", 1, 0, "more or less medium", 1, 4, 0},
        {LING, "qr me", 1, 0, "quite roughly medium", 1, 6, 0},
        {LING, "not zero", 1, 0, "no zero", 3, 8, 0},
        {LING, "ro ze", 1, 0, "roughly zero", 3, 5, 0},
        {LING, "no bi", 1, 0, "no big", 2, 8, 0},
        {LING, "very medium", 0, 5, "", ATOM_NOT_PARSED, 2, 0},
        {LING, "quite roughly zero", 0, 14, "", ATOM_NOT_PARSED, 6, 0},
        {LING, "ex ze", 0, 3, "", ATOM_NOT_PARSED, 0, 0},
        {LING, "ve ro sm", 0, 3, "", ATOM_NOT_PARSED, 2, 0},
        {LING, "ve", 0, 2, "", ATOM_NOT_PARSED, 2, 0},
        {LING, "ml", 0, 2, "", ATOM_NOT_PARSED, 4, 0},
        {LING, "very roughly", 0, 12, "", ATOM_NOT_PARSED, 7, 0},
        // the scanner
        {LING, "smallest", 0, 0, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "Small", 0, 0, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "5x", 0, 0, "", ATOM_NOT_PARSED, -1, 0},
        {NO_OWNER, "-5", 1, 0, "-5", kAny, 0, 0},
        {NO_OWNER, "+2.5e1", 1, 0, "25", kAny, 0, 0},
        {NO_OWNER, "small", 1, 0, "small", kAny, 0, 0},
        {NO_OWNER, "nan", 0, 0, "", kAny, 0, 0},
        {NO_OWNER, "inf", 0, 0, "", kAny, 0, 0},
        {NO_OWNER, "0x1p3", 0, 0, "", kAny, 0, 0},
        {NO_OWNER, "1,5", 0, 1, "", kAny, 0, 0},
        // white space before a number is skipped as the C library's readers
        // skip it; elsewhere only blanks and tabs separate tokens
        {LING, "about\n5", 1, 0, "about 5", ATOM_FUZZY_NUMBER, -1, 0},
        {LING, "about\t\r\n\v\f 0.5", 1, 0, "about 0.5", ATOM_FUZZY_NUMBER, -1, 0},
        {NO_OWNER, "\n-5", 1, 0, "-5", kAny, 0, 0},
        {LING, "sm\nor bi", 0, 2, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "sm bi", 0, 3, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "small)", 0, 5, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "", 0, 0, "", ATOM_NOT_PARSED, -1, 0},
        // singletons and the kind of description
        {LING, "3.5", 0, 0, "", ATOM_NOT_PARSED, -1, 0},
        {TESK, "3.5", 1, 0, "3.5", kAny, 0, 0},
        {TESK, "small", 0, 5, "", kAny, 0, 0},
        // signs
        {LING, "-small", 2, 0, "", ATOM_NOT_PARSED, -1, 0},
        {LING_SKEW, "-small", 2, 0, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "+small", 1, 0, "+small", 0, -1, 1},
        {SYM, "-small", 1, 0, "-small", 0, -1, -1},
        {SYM, "-ro bi", 1, 0, "-roughly big", 2, 5, -1},
        {SYM, "-ze", 1, 0, "-zero", 3, -1, -1},
        {SYM, "+about 3", 0, 1, "", ATOM_NOT_PARSED, -1, 0},
        // user terms win over keywords
        {USER, "small", 1, 0, "small", ATOM_USER_TERM, -1, 0},
        {USER, "wee or bi", 1, 0, "[tiny or big]", ATOM_COMPOUND, -1, 0},
        {USER, "-tiny", 2, 0, "", ATOM_NOT_PARSED, -1, 0},
        // the other kinds
        {LING, "about 3.5", 1, 0, "about 3.5", ATOM_FUZZY_NUMBER, -1, 0},
        {LING, "about 12", 1, 0, "about 12", ATOM_FUZZY_NUMBER, -1, 0},
        {LING, "undef", 1, 0, "undef", ATOM_UNDEF, -1, 0},
        {LING, "ignor", 1, 0, "ignor", ATOM_IGNOR, -1, 0},
        {LING, "undef and sm", 0, 6, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "((sm))", 1, 0, "small", 0, -1, 0},
        {LING, "(sm", 0, 3, "", ATOM_NOT_PARSED, -1, 0},
        {LING, "ro ze and", 0, 9, "", ATOM_NOT_PARSED, 5, 0},
    };
    // One Descriptions serves every row, so each parser is reused and its status and node list
    // must not carry over from the row before.
    Descriptions d;
    for (const Row& r : table) {
        SCOPED_TRACE(r.text);
        CFEParser& p = d.parser(r.kind);
        std::unique_ptr<ELingExpr> tree(p.parse(r.text));
        EXPECT_EQ(p.m_status, r.status);
        if (r.status == 1) {
            ASSERT_NE(tree, nullptr);
            EXPECT_EQ(shape(tree.get()), r.printed);
        } else {
            EXPECT_EQ(tree, nullptr);
            EXPECT_EQ(p.m_errorPos, r.errorPos);
            // m_nodes->count of zero shows that no node of the failed parse stays listed in the
            // parser.
            EXPECT_EQ(p.m_nodes->count, 0);
        }
        CBasicSettings* s = d.basic(r.kind);
        if (r.atom == kAny || !s)
            continue;
        CLingTerm t;
        // Any status other than 1, including 2, makes getStructOfLingExpr return 0. The term is
        // still compared afterwards, so rejected rows pin what classification leaves behind, such
        // as ATOM_NOT_PARSED with modifier 2 for "very medium".
        EXPECT_EQ(s->getStructOfLingExpr(r.text, t), r.status == 1 ? 1 : 0);
        EXPECT_EQ(t.m_atom, r.atom);
        EXPECT_EQ(t.m_modifier, r.modifier);
        EXPECT_EQ(t.m_sign, r.sign);
    }
}

TEST(FEParser, TokensAndParenthesisMarks)
{
    // The token codes are fixed numbers: OR is 258 and ZE is 277, so reordering the tokens breaks
    // this check.
    EXPECT_EQ(CFEParser::OR, 258);
    EXPECT_EQ(CFEParser::ZE, 277);

    CLinguisticSettings s(0, 10);
    std::unique_ptr<ELingExpr> tree(s.m_parser->parse("((sm)) and (me)"));
    ASSERT_NE(tree, nullptr);
    const EBinaryExpr* b = dynamic_cast<const EBinaryExpr*>(tree.get());
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->m_parenthesised);
    EXPECT_TRUE(b->m_left->m_parenthesised);
    // m_kind is compared as raw numbers, 9 for the parenthesised term and 12 for the binary node,
    // so these codes are pinned as well.
    EXPECT_EQ(b->m_left->m_kind, 9);
    EXPECT_EQ(b->m_kind, 12);
    EXPECT_EQ(b->m_left->m_settings, &s);

    std::unique_ptr<ELingExpr> inner(s.m_parser->parse("sm and (me or bi)"));
    ASSERT_NE(inner, nullptr);
    // print() writes brackets only where the text had them: the or-group keeps its parentheses and
    // the top-level and gets none.
    EXPECT_EQ(inner->print(), "small and (medium or big)");
}

TEST(FEParser, NestingIsBoundedWithoutOverflow)
{
    CLinguisticSettings s(0, 10);
    // Deeper than the parser's stack limit: a plain error.
    std::string open(20000, '(');
    // 20000 opening brackets pass the stack limit, and the parser answers with status 0 and a null
    // tree.
    EXPECT_EQ(s.m_parser->parse(open.c_str()), nullptr);
    EXPECT_EQ(s.m_parser->m_status, 0);
    EXPECT_EQ(s.m_parser->m_nodes->count, 0);
    const std::string deep = open + "sm" + std::string(20000, ')');
    EXPECT_EQ(s.m_parser->parse(deep.c_str()), nullptr);
    EXPECT_EQ(s.m_parser->m_status, 0);

    // Within the limit the stack grows past its first 200 entries.
    const std::string nested = std::string(5000, '(') + "sm" + std::string(5000, ')');
    // 5000 levels stay within the limit but go past the first 200 stack entries, so the stack has
    // to grow during the parse.
    std::unique_ptr<ELingExpr> ok(s.m_parser->parse(nested.c_str()));
    EXPECT_NE(ok, nullptr);

    // A long chain makes a deep tree; deleting it must not recurse per node.
    std::string chain;
    for (int i = 0; i < 100000; ++i)
        chain += "sm and ";
    chain += "bi";
    std::unique_ptr<ELingExpr> tree(s.m_parser->parse(chain.c_str()));
    ASSERT_NE(tree, nullptr);
    // The chain is 100001 terms and 100000 and-nodes, yet a successful parse leaves a count of 1;
    // the failure below leaves 0.
    EXPECT_EQ(s.m_parser->m_nodes->count, 1);
    // Deleting this left-leaning chain one recursive call per level would overflow the call stack.
    tree.reset();
    // A failure at the end frees the whole chain built so far.
    chain += " or";
    // The trailing "or" has no operand, so the parse fails only at the very end, after the whole
    // chain was built.
    EXPECT_EQ(s.m_parser->parse(chain.c_str()), nullptr);
    EXPECT_EQ(s.m_parser->m_nodes->count, 0);
}

TEST(LingExpr, LongChainPrints)
{
    // The parser takes chains far longer than the stack is deep; printing
    // one gives the text back.
    CLinguisticSettings s(0, 10);
    std::string chain;
    for (int i = 0; i < 50000; ++i)
        chain += "(small or big) and ";
    chain += "medium";
    std::unique_ptr<ELingExpr> tree(s.m_parser->parse(chain.c_str()));
    ASSERT_NE(tree, nullptr);
    // Each "(small or big)" keeps its brackets and the and-chain gets none, so the printed text
    // equals the input character for character.
    EXPECT_EQ(tree->print(), chain);
}

TEST(LingExpr, PrintFormats)
{
    CLinguisticSettings s(-5, 5);
    EZeroTerm* zero = new EZeroTerm(MOD_ROUGHLY);
    // A negative sign on a zero term prints as a leading minus before its hedge.
    zero->m_sign = SIGN_NEG;
    EBinaryExpr b(new EFuzzyTerm(&s, MOD_VERY, TERM_SMALL), OP_AND, zero);
    b.m_parenthesised = true;
    // The parenthesised flag alone decides the outer brackets.
    EXPECT_EQ(b.print(), "(very small and -roughly zero)");
    b.m_parenthesised = false;
    EXPECT_EQ(b.print(), "very small and -roughly zero");

    EXPECT_EQ(EFuzzyNumber(&s, MOD_ABOUT, 3.5).print(), "about 3.5");
    EXPECT_EQ(EFuzzyTerm(&s, MOD_NOT, TERM_BIG).print(), "no big");
    EXPECT_EQ(EFuzzyTerm(&s, SIGN_POS, MOD_MORE_OR_LESS, TERM_MEDIUM).print(),
              "+more or less medium");
    // Singletons print with six significant digits and switch to exponent form for 1234567.
    EXPECT_EQ(ESingletonExpr(0.000125).print(), "0.000125");
    EXPECT_EQ(ESingletonExpr(1234567).print(), "1.23457e+06");
    EXPECT_EQ(EUserTerm(nullptr, 0).print(), "");
    EXPECT_EQ(EUndefExpr().print(), "undef");
    EXPECT_EQ(EIgnorExpr().print(), "ignor");
    EXPECT_EQ(ELingExpr().print(), "");
}

TEST(LingExpr, ContextChecks)
{
    CLinguisticSettings pos(0, 10);
    CLinguisticSettings sym(-5, 5);
    // check() reports a context error by throwing a heap-allocated ESyntax with position -2 and no
    // text. The lambda deletes it and returns its message, or "none" when nothing was thrown.
    auto checkError = [](ELingExpr& e) {
        try {
            e.check();
        } catch (ESyntax* err) {
            const std::string msg = err->m_msg;
            EXPECT_EQ(err->m_pos, -2);
            EXPECT_EQ(err->m_text, nullptr);
            delete err;
            return msg;
        }
        return std::string("none");
    };
    // A negative term fails on [0, 10] but passes on [-5, 5], whose context reaches below zero.
    EFuzzyTerm negPos(&pos, SIGN_NEG, MOD_NONE, TERM_SMALL);
    EXPECT_EQ(checkError(negPos), "negative term is not allowed in this context");
    EFuzzyTerm negSym(&sym, SIGN_NEG, MOD_NONE, TERM_SMALL);
    EXPECT_EQ(negSym.check(), 1);
    EFuzzyNumber twelve(&pos, MOD_ABOUT, 12);
    EXPECT_EQ(checkError(twelve), "fuzzy number out of context");
    EFuzzyNumber below(&pos, MOD_ABOUT, -0.5);
    EXPECT_EQ(checkError(below), "fuzzy number out of context");
    // A fuzzy number is accepted at the bound 10 and refused at 12 and at -0.5.
    EFuzzyNumber ten(&pos, MOD_ABOUT, 10);
    EXPECT_EQ(ten.check(), 1);

    ESingletonExpr five(5);
    // changeContext maps the value linearly from the second range to the first: 5 on [0, 10]
    // becomes 0.5 on [0, 1], and 4 becomes 40 on [0, 100].
    five.changeContext(0, 1, 0, 10);
    EXPECT_DOUBLE_EQ(five.m_value, 0.5);
    ESingletonExpr three(3);
    EXPECT_FALSE(three.isInContext(0, 1));
    // boundToContext clamps the value, so 3 becomes the upper bound 1.
    three.boundToContext(0, 1);
    EXPECT_EQ(three.m_value, 1);
    EXPECT_TRUE(three.isInContext(0, 1));
    EFuzzyNumber n(&pos, MOD_ABOUT, 4);
    n.changeContext(0, 100, 0, 10);
    EXPECT_DOUBLE_EQ(n.m_value, 40);
    EXPECT_TRUE(EFuzzyTerm(&pos, MOD_NONE, TERM_BIG).isInContext(0, 1));
}

TEST(LingExpr, ClassificationLeavesOtherFields)
{
    CLinguisticSettings s(0, 10);
    EBinaryExpr b(new EFuzzyTerm(&s, MOD_VERY, TERM_SMALL), OP_OR,
                  new EFuzzyTerm(&s, MOD_NONE, TERM_BIG));
    CLingTerm t(1, 4, 0, 0);
    t.m_sign = 1;
    // On a binary node toLingTerm sets only m_atom to ATOM_COMPOUND; the modifier 4 and sign 1 set
    // before it survive.
    b.toLingTerm(t);
    EXPECT_EQ(t.m_atom, ATOM_COMPOUND);
    EXPECT_EQ(t.m_modifier, 4);
    EXPECT_EQ(t.m_sign, 1);
}

TEST(BasicSettings, SubstituteTokens)
{
    CLinguisticSettings s(0, 10);
    CLinguisticSettings sym(-10, 10);
    CLinguisticSettings user(0, 10);
    user.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0, 1, 0, 10), "tiny", nullptr));
    // substToken replaces the part of the text of the same class as the token and writes the
    // result in short forms. A term replaces the term and a hedge the hedge, so "very big" with
    // "small" becomes "ve sm".
    EXPECT_EQ(s.substToken("very big", "small"), "ve sm");
    EXPECT_EQ(s.substToken("very big", "ml"), "ml bi");
    EXPECT_EQ(s.substToken("sm", "very roughly"), "vr sm");
    EXPECT_EQ(s.substToken("ro bi", "me"), "ro me");
    // A signed term moves its sign to the front of the whole text, before the hedge.
    EXPECT_EQ(sym.substToken("ve sm", "-bi"), "-ve bi");
    // A user term replaces the whole text and drops the hedge.
    EXPECT_EQ(user.substToken("ve bi", "tiny"), "tiny");

    CLingTerm t;
    t.m_atom = ATOM_USER_TERM;
    t.m_userTerm = 0;
    EXPECT_EQ(user.cLingTermToStr(t), "tiny");
    // An index with no user term behind it gives an empty string.
    t.m_userTerm = 5;
    EXPECT_EQ(user.cLingTermToStr(t), "");
    // Atom 2 with modifier 0 gives "ex bi", the same pair the parser table expects for "ex bi".
    EXPECT_EQ(user.cLingTermToStr(CLingTerm(2, 0, 0, 0)), "ex bi");
}

TEST(Settings, CheckSyntax)
{
    struct Row {
        double low, high;
        const char* text;
        const char* message; // nullptr: sound
        int pos;
    };
    // For "ro bi and -sm" the position 10 is where "-sm" starts, after the 10 characters of "ro bi
    // and ". Context errors carry -2, and their text is not compared.
    const std::vector<Row> table = {
        {0, 10, "ve sm or bi", nullptr, 0},
        {0, 10, "-sm", "negative term is not allowed in this context", 0},
        {-5, 4, "ro bi and -sm", "negative term is not allowed in this context", 10},
        {-5, 5, "-sm", nullptr, 0},
        {0, 10, "sm bi", "parse error", 3},
        {0, 10, "very medium", "parse error", 5},
        {0, 10, "about 12", "fuzzy number out of context", -2},
        {0, 10, "about 10", nullptr, 0},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.text);
        CLinguisticSettings s(r.low, r.high);
        // checkSyntax returns null for a sound text; otherwise it returns an ESyntax, which the
        // unique_ptr frees.
        std::unique_ptr<ESyntax> e(s.checkSyntax(r.text));
        if (!r.message) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->m_msg, r.message);
        EXPECT_EQ(e->m_pos, r.pos);
        if (r.pos != -2) {
            EXPECT_STREQ(e->m_text, r.text);
        }
    }
    CTeskSettings tesk(0, 1);
    // A Takagi-Sugeno description takes the singleton 2.5 as sound.
    std::unique_ptr<ESyntax> e(tesk.checkSyntax("2.5"));
    EXPECT_EQ(e, nullptr);
}
