/*
 * Tests the expression evaluators of the linguistic descriptions: each text is parsed into a fuzzy
 * set, sampled at evenly spaced points of the context, and compared with hand-computed degrees.
 * Failures come back as thrown ESyntax pointers, which failureOf turns into a message and position
 * and deletes, so every refusal is checked by its exact wording. Further tests bind evaluation to
 * checkSyntax and to the grammar, so that any text the checker refuses also fails to evaluate.
 * Others cap user terms, hedges and connectives at 100 and read linear consequents and single
 * evaluative expressions. The last tests compare expressions with isLess.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/operators/scalar_opers.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/param_sets.h"

namespace {

// The meaning must come back as a set the caller owns, on exactly the description's context, and
// its whole degree array is returned.
std::vector<double> degrees(CBasicSettings& s, const char* text, int disc)
{
    std::unique_ptr<CFuzzyDiscreteSet> set(s.getDiscreteMeaning(text, disc));
    EXPECT_FALSE(set->isTemp());
    EXPECT_EQ(set->getLowUniv(), s.contextLow());
    EXPECT_EQ(set->getHighUniv(), s.contextHigh());
    return std::vector<double>(set->m_membDeg, set->m_membDeg + set->m_totalMembNum);
}

// A tolerance of 1e-6 matches the six decimals to which the expected tables are rounded.
void expectDegrees(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-6) << "point " << i;
}

struct Failure {
    std::string message;
    int pos;
};

// Catches the thrown ESyntax pointer, deletes it, and returns its message, or "" if null, with its
// position. If nothing is thrown, the answer is {"none", 0}, which tests compare against to assert
// success.
template <class F> Failure failureOf(F f)
{
    try {
        f();
    } catch (ESyntax* e) {
        Failure r{e->m_msg ? e->m_msg : "", e->m_pos};
        delete e;
        return r;
    }
    return {"none", 0};
}

} // namespace

// The context [0, 10] is evaluated on [0, 1], so 11 samples land at 0, 0.1, ..., 1.
TEST(Evaluator, SampledMeanings)
{
    CLinguisticSettings s(0, 10);
    // The quadratic flanks of 'sm' (0, 0, 0, 0.05, 0.24, 0.36) and 've sm'
    // (0, 0, 0, 0.03, 0.144, 0.216) at 0, 0.1, ..., 1 of the normalised context.
    const std::vector<double> sm = {1, 0.965374, 0.688366, 0.125, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<double> veSm = {1, 0.811480, 0.024691, 0, 0, 0, 0, 0, 0, 0, 0};
    expectDegrees(degrees(s, "sm", 11), sm);
    expectDegrees(degrees(s, "small", 11), sm);
    expectDegrees(degrees(s, "very small", 11), veSm);
    // One hedge per term: "not" on a context that is not symmetric is 1 - 'sm'.
    std::vector<double> notSm;
    for (double d : sm)
        notSm.push_back(1 - d);
    expectDegrees(degrees(s, "not sm", 11), notSm);
    expectDegrees(degrees(s, "no small", 11), notSm);
    expectDegrees(degrees(s, "undef", 11), std::vector<double>(11, 1));
    expectDegrees(degrees(s, "ignor", 11), std::vector<double>(11, 1));
    // 'about 5' is (0.3, 0.38, 0.46, 0.54, 0.62, 0.7) on [0, 1].
    expectDegrees(degrees(s, "about 5", 11), {0, 0, 0, 0, 0.71875, 1, 0.71875, 0, 0, 0, 0});
    // 'sm or ve sm' is 'sm'; 'sm and ve sm' is 've sm'.
    expectDegrees(degrees(s, "sm or ve sm", 11), sm);
    expectDegrees(degrees(s, "(sm and ve sm)", 11), veSm);
    // A zero on a context starting at 0 is its right half.
    expectDegrees(degrees(s, "ze", 11), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// Connectives take no precedence: "sm or bi and me" is min(max(sm, bi), me), the same as with the
// left pair bracketed. Only explicit parentheses group to the right, and 101 samples show that the
// two readings differ.
TEST(Evaluator, ConnectivesApplyFromLeftToRight)
{
    CLinguisticSettings s(0, 10);
    const std::vector<double> sm = degrees(s, "sm", 101);
    const std::vector<double> bi = degrees(s, "bi", 101);
    const std::vector<double> me = degrees(s, "me", 101);
    std::vector<double> leftToRight;
    std::vector<double> grouped;
    for (size_t i = 0; i < sm.size(); ++i) {
        leftToRight.push_back(std::min(std::max(sm[i], bi[i]), me[i]));
        grouped.push_back(std::max(sm[i], std::min(bi[i], me[i])));
    }
    expectDegrees(degrees(s, "sm or bi and me", 101), leftToRight);
    expectDegrees(degrees(s, "(sm or bi) and me", 101), leftToRight);
    expectDegrees(degrees(s, "sm or (bi and me)", 101), grouped);
    // The parser of the same text groups 'bi and me' first: the two differ.
    EXPECT_NE(leftToRight, grouped);
    expectDegrees(degrees(s, "((sm)) or ((bi and (me)))", 101), grouped);
}

// On [-1, 1], 21 samples put 0 at index 10. "not sm" is 0 on the negative half and 1 - sm
// elsewhere; "-not sm" mirrors this, 0 from index 10 on. "not -sm" again keeps to the non-negative
// side, using 1 - (-sm) there.
TEST(Evaluator, NegationOnASymmetricContextKeepsToOneSide)
{
    CLinguisticSettings s(-1, 1);
    const std::vector<double> notSm = degrees(s, "not sm", 21);
    const std::vector<double> sm = degrees(s, "sm", 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_NEAR(notSm[i], i < 10 ? 0 : 1 - sm[i], 1e-12) << i;

    const std::vector<double> minusNotSm = degrees(s, "-not sm", 21);
    const std::vector<double> negSm = degrees(s, "-sm", 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_NEAR(minusNotSm[i], i >= 10 ? 0 : 1 - negSm[i], 1e-12) << i;
    expectDegrees(degrees(s, "-no sm", 21), minusNotSm);

    const std::vector<double> notMinusSm = degrees(s, "not -sm", 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_NEAR(notMinusSm[i], i < 10 ? 0 : 1 - negSm[i], 1e-12) << i;

    // A sign before a hedge belongs to the term: '- ve sm' is hedge "ve" of "-sm".
    expectDegrees(degrees(s, "- ve sm", 21), degrees(s, "-ve sm", 21));
    // -0.2 on the left flank of (-0.216, -0.144, -0.03, 0, 0, 0).
    EXPECT_NEAR(degrees(s, "-ve sm", 21)[8], 0.024691, 1e-6);
}

TEST(Evaluator, UserVocabulary)
{
    // Triangular terms with the power hedges: 've sm' at 2 on [0, 8] is sqrt(0.5).
    CTriangSettings t(0, 8);
    // Nine samples on [0, 8] put x = 2 at index 2.
    const std::vector<double> veSm = degrees(t, "ve sm", 9);
    EXPECT_NEAR(veSm[2], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(degrees(t, "roughly small", 9)[2], 0.25, 1e-12);
    EXPECT_NEAR(degrees(t, "sm or bi", 9)[4], 0.0, 1e-12);
    EXPECT_NEAR(degrees(t, "not me", 9)[3], 0.5, 1e-12);

    // User terms on the context mix with the built-in meanings on [0, 1].
    CLinguisticSettings s(0, 10);
    s.m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 10, 10, 0, 10), "rising", nullptr));
    const std::vector<double> mix = degrees(s, "rising and sm", 11);
    EXPECT_NEAR(mix[2], 0.2, 1e-12);
    EXPECT_NEAR(mix[0], 0, 1e-12);
    // A built-in hedge has no effect on a user term.
    expectDegrees(degrees(s, "ve rising", 11), degrees(s, "rising", 11));

    // "undef" (on [0, 1]) never meets meanings on [-1, 1]: it stands alone.
    CLinguisticSettings sym(-2, 2);
    EXPECT_EQ(failureOf([&] { delete sym.getDiscreteMeaning("sm and undef", 21); }).message,
              "atomic term expected");
    expectDegrees(degrees(sym, "undef", 21), std::vector<double>(21, 1));
}

// Expressions number user items 0 to 99 and built-in words from 100 on: a
// description holds 100 user terms, each answering as its own set, and a
// 101st user term, hedge or connective is refused (and deleted) where it
// would have been read as "small", a built-in hedge or connective.
TEST(Evaluator, AHundredUserTermsAndNoMore)
{
    CLinguisticSettings s(0, 10);
    // Term k peaks at c = k / 10 with feet c / 2 and c / 2 + 5. Its expected degrees are sampled
    // at x = i / 2, the 21 points of [0, 10].
    auto term = [](int k) {
        const double c = k / 10.0;
        return new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(c / 2, c, c / 2 + 5, 0, 10),
                                            ("u" + std::to_string(k)).c_str(), nullptr);
    };
    for (int k = 0; k < 100; ++k)
        s.m_userTerms.Add(term(k));
    for (int k : {0, 42, 99}) {
        SCOPED_TRACE(k);
        const std::string name = "u" + std::to_string(k);
        std::vector<double> want;
        for (int i = 0; i <= 20; ++i) {
            double x = i / 2.0;
            want.push_back(s.m_userTerms[k]->m_element->getMembDeg(&x));
        }
        expectDegrees(degrees(s, name.c_str(), 21), want);
    }

    const std::string refusal = "a description holds at most 100 ";
    // The refused term is deleted, so the size stays 100 and "u100" names nothing.
    EXPECT_EQ(failureOf([&] { s.m_userTerms.Add(term(100)); }).message, refusal + "user terms");
    EXPECT_EQ(s.m_userTerms.GetSize(), 100);
    EXPECT_EQ(failureOf([&] { delete s.getDiscreteMeaning("u100", 21); }).message,
              "atomic term expected");
    // Hedge 0 is the negation, connectives 0 and 1 "and" and "or".
    for (int k = 1; k < 100; ++k)
        s.m_modifiers.Add(new CNamedElement<C1ArgOper>(new CNegation, "h", nullptr));
    EXPECT_EQ(failureOf([&] {
                  s.m_modifiers.Add(new CNamedElement<C1ArgOper>(new CNegation, "h", nullptr));
              }).message,
              refusal + "user hedges");
    for (int k = 2; k < 100; ++k)
        s.m_operators.Add(new CNamedElement<C2ArgOper>(new CMinTNorm, "c", nullptr));
    EXPECT_EQ(failureOf([&] {
                  s.m_operators.Add(new CNamedElement<C2ArgOper>(new CMinTNorm, "c", nullptr));
              }).message,
              refusal + "user connectives");

    // Copies past 100 are refused before any is added, naming the first
    // that does not fit (the 51st copy onto 50 terms).
    CLinguisticSettings half(0, 10);
    for (int k = 0; k < 60; ++k)
        half.m_userTerms.Add(term(k));
    CLinguisticSettings other(0, 10);
    for (int k = 0; k < 50; ++k)
        other.m_userTerms.Add(term(k));
    try {
        other.copyUserExpressions(&half);
        ADD_FAILURE() << "copies past 100 user terms taken";
    } catch (ESyntax* e) {
        EXPECT_EQ(std::string(e->m_msg), refusal + "user terms");
        EXPECT_STREQ(e->m_text, "u50");
        delete e;
    }
    EXPECT_EQ(other.m_userTerms.GetSize(), 50);
}

TEST(Evaluator, ErrorMessages)
{
    struct Row {
        const char* text;
        const char* message;
        int pos;
    };
    // Positions point where reading stopped: ")" in "sm )" is at 3, and "sm land bi" fails at 10,
    // the end of the text.
    const std::vector<Row> evaluator = {
        {"sm )", "too much right parentheses", 3},
        {"( sm", "missing right parenthesis", 4},
        {"sm bi", "connective expected", 3},
        {"sm land bi", "no linguistic connective expected", 10},
        {"(sm lor bi) or me", "no linguistic connective expected", 12},
        {"+ve -sm", "bad sign", 4},
        {"foo", "atomic term expected", 0},
        {"sm and", "atomic term expected", 6},
        {"about 12", "fuzzy number out of context", 5},
        {"about -1", "fuzzy number out of context", 5},
        {"about inf", "Number expected", 6},
        {"about", "Number expected", 5},
        {"about5", "atomic term expected", 0},
        {"about 5and sm", "connective expected", 7},
        {"undef or sm", "connective expected", 6},
        {"(undef)", "atomic term expected", 2},
        {"sm or ignor", "atomic term expected", 6},
        {"(", "atomic term expected", 1},
        {"((", "atomic term expected", 3},
        {"", "atomic term expected", 0},
        {"not ve sm", "atomic term expected", 4},
        {"ve me", "no meaning for this expression", 5},
        {"-sm", "negative term is not allowed in this context", 3},
    };
    CLinguisticSettings s(0, 10);
    for (const Row& r : evaluator) {
        const Failure f = failureOf([&] { delete s.getDiscreteMeaning(r.text, 11); });
        EXPECT_EQ(f.message, r.message) << r.text;
        EXPECT_EQ(f.pos, r.pos) << r.text;
    }
    EXPECT_EQ(failureOf([&] { delete s.getDiscreteMeaning("sm", 1); }).message,
              "discretization below 2 points");

    // Consequent errors always report position 0. With 2 variables, coef holds a constant plus x1
    // and x2, so x3 and x9 are out of range.
    const std::vector<Row> tesk = {
        {"x1 + x1", "each index should occure only once", 0},
        {"2 + x1 - 3", "each index should occure only once", 0},
        {"x0", "nonzero integeral index expected", 0},
        {"x", "unexpected end", 0},
        {"x-1", "nonzero integeral index expected", 0},
        {"x1 * 0", "real number expected", 0},
        {"x1 *", "unexpected end", 0},
        {"3 -", "unexpected end", 0},
        {"x1 y", "plus, minus or end expected", 0},
        {"x9", "variable index out of range", 0},
        {"x3 + 1", "variable index out of range", 0},
    };
    CTeskSettings ts(0, 1);
    for (const Row& r : tesk) {
        std::string text = r.text;
        double coef[3];
        const Failure f = failureOf([&] { ts.getMeaning(&text[0], coef, 2); });
        EXPECT_EQ(f.message, r.message) << r.text;
        EXPECT_EQ(f.pos, 0) << r.text;
    }
}

TEST(Evaluator, EvaluatesWhatTheCheckerAccepts)
{
    // "about N" is an operand like a term; "undef" and "ignor" stand only
    // alone, as in the parser's grammar. Tabs separate words as blanks do, and
    // white space of any kind may stand before a number, in both.
    struct Row {
        const char* text;
        bool sound;
        const char* sameAs; // a text with the same meaning, or nullptr
    };
    const std::vector<Row> table = {
        {"about 5 and sm", true, nullptr},
        {"(about 5)", true, "about 5"},
        {"(about 5) or sm", true, "about 5 or sm"},
        {"sm or about 5", true, "about 5 or sm"},
        {"about\t0.5", true, "about 0.5"},
        {"about\n5", true, "about 5"},
        {"about \t 5 and sm", true, "about 5 and sm"},
        {"about 2.5e0", true, "about 2.5"},
        {"sm\tand bi", true, "sm and bi"},
        {"ve\tsm or\t\tbi\t", true, "ve sm or bi"},
        {"ve\nsm", false, nullptr},
        {"undef\t", true, "undef"},
        {" undef ", true, "undef"},
        {"ignor", true, "undef"},
        {"undef or sm", false, nullptr},
        {"(undef)", false, nullptr},
        {"sm or undef", false, nullptr},
        {"ignor and sm", false, nullptr},
        {"(ignor)", false, nullptr},
        {"undefor sm", false, nullptr},
        {"about", false, nullptr},
        {"about5", false, nullptr},
        {"about 5and sm", false, nullptr},
        {"about x", false, nullptr},
        {"about 12", false, nullptr},
    };
    CLinguisticSettings s(0, 10);
    for (const Row& r : table) {
        SCOPED_TRACE(r.text);
        // checkSyntax returns null for sound text and otherwise an error the caller deletes. The
        // evaluator must succeed exactly when the checker does, and where a sound text has an
        // equivalent, the two must give the same degrees.
        std::unique_ptr<ESyntax> checked(s.checkSyntax(r.text));
        EXPECT_EQ(checked == nullptr, r.sound);
        const Failure f = failureOf([&] { delete s.getDiscreteMeaning(r.text, 11); });
        EXPECT_EQ(f.message == "none", r.sound) << f.message;
        if (r.sound && r.sameAs && f.message == "none")
            expectDegrees(degrees(s, r.text, 11), degrees(s, r.sameAs, 11));
    }
}

TEST(Evaluator, NoHedgeBeforeAboutUndefOrIgnor)
{
    // The grammar hedges "small", "medium", "big" and "zero" only: what the
    // parser refuses does not evaluate, on every kind of description (the
    // triangular one's "ve" and "ro" are user hedges).
    CLinguisticSettings unit(0, 10);
    CLinguisticSettings symmetric(-5, 5);
    CTriangSettings triang(0, 10);
    CBasicSettings basic(0, 10);
    const std::vector<const char*> texts = {
        "not undef",        "no ignor",         "ve undef",
        "ve about 5",       "not about 2.5",    "more or less about 2.5",
        "ro about 5 or sm", "sm or ml about 5", "(ve about 5)",
    };
    // Each refused text yields 0 from getStructOfLingExpr and "atomic term expected" from
    // evaluation, for all four descriptions.
    for (CBasicSettings* d : std::vector<CBasicSettings*>{&unit, &symmetric, &triang, &basic}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(d->getName()) + ": " + text);
            CLingTerm t;
            EXPECT_EQ(d->getStructOfLingExpr(text, t), 0);
            EXPECT_EQ(failureOf([&] { delete d->getDiscreteMeaning(text, 11); }).message,
                      "atomic term expected");
        }
    }
    CLingTerm t;
    EXPECT_EQ(symmetric.getStructOfLingExpr("more or less about -2.5", t), 0);
    // "ml" is refused at position 3, the "about" that follows it.
    EXPECT_EQ(failureOf([&] { delete symmetric.getDiscreteMeaning("ml about -2.5", 11); }).pos, 3);
    // Hedged terms still evaluate.
    EXPECT_EQ(failureOf([&] { delete unit.getDiscreteMeaning("ml me or about 5", 11); }).message,
              "none");
}

TEST(TeskSettings, LinearConsequents)
{
    struct Row {
        const char* text;
        std::vector<double> coef;
    };
    const std::vector<Row> table = {
        {"1.5 + 2*x1 - x2", {1.5, 2, -1}},
        {"x2", {0, 0, 1}},
        {"-3", {-3, 0, 0}},
        {"2 x1", {0, 2, 0}},
        {"1e-3*x1", {0, 0.001, 0}},
        {"X2 - 0.5", {-0.5, 0, 1}},
        {"  4  +   x1 ", {4, 1, 0}},
        {"-x1 * 2.5E+1 + 7", {7, -25, 0}},
        {"", {0, 0, 0}},
        // white space after a sign or '*' before the number, as atof skips it
        {"1.5 +\t2*x1", {1.5, 2, 0}},
        {"-\t3", {-3, 0, 0}},
        {"x2 *\n0.5", {0, 0, 0.5}},
    };
    // getMeaning fills coef as constant, x1, x2 and returns the same pointer. Any coefficient the
    // text leaves out becomes 0, overwriting the 9s. A bare product "2 x1", capital "X2" and
    // exponent forms are all read.
    CTeskSettings s(0, 1);
    for (const Row& r : table) {
        std::string text = r.text;
        double coef[3] = {9, 9, 9};
        EXPECT_EQ(s.getMeaning(&text[0], coef, 2), coef);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(coef[i], r.coef[static_cast<size_t>(i)]) << r.text << " coef " << i;
    }
    std::string spaced = "  4  +   x1 ";
    double coef[3];
    s.getMeaning(&spaced[0], coef, 2);
    // The text is rewritten in place, with runs of blanks collapsed and the ends trimmed.
    EXPECT_EQ(spaced.c_str(), std::string("4 + x1"));
}

TEST(Evaluator, ReadingEvaluativeExpressionsBack)
{
    struct Row {
        const char* text;
        int result, atom, modifier, sign;
    };
    const std::vector<Row> table = {
        {"-ro bi", 0, 2, 5, -1},  {"+bi", 0, 2, -1, 0},         {"not sm", 0, 0, -1, 0},
        {"about 3", -1, 7, 7, 0}, {"ve sm or -bi", 0, 0, 2, 0}, {"sm -bi", 0, 2, -1, -1},
        {"vr me", 0, 1, 7, 0},    {"- ve ze", 0, 3, 2, -1},     {"undef", -1, 7, 7, 0},
    };
    CLinguisticSettings s(-1, 1);
    for (const Row& r : table) {
        // Starting from (7, 7, 0, 0) shows what is written. A result of -1 for "about 3" and
        // "undef" leaves atom and modifier at 7. Sign -1 marks a minus, and "+" gives 0. Modifier
        // -1 means no hedge, even for "not sm". With two terms, as in "sm -bi", the second is the
        // one read back.
        CLingTerm t(7, 7, 0, 0);
        EXPECT_EQ(s.str2lingTerm(r.text, t), r.result) << r.text;
        EXPECT_EQ(t.m_atom, r.atom) << r.text;
        EXPECT_EQ(t.m_modifier, r.modifier) << r.text;
        EXPECT_EQ(t.m_sign, r.sign) << r.text;
    }
    CLingTerm t;
    EXPECT_EQ(failureOf([&] { s.str2lingTerm("+ve -sm", t); }).message, "bad sign");
}

TEST(LinguisticSettings, IsLess)
{
    struct Row {
        const char* a;
        const char* b;
        int expected;
    };
    const std::vector<Row> table = {
        {"ve sm", "sm", 1},
        {"sm", "ve sm", 0},
        {"sm bi", "sm", -1},
        {"sm", "very medium", -1},
        {"-bi", "-sm", 1},
        {"bi", "-bi", 0},
        {"undef", "ignor", 0},
        {"ignor", "undef", 1},
        {"about 0.3", "about 0.3", -1},
        {"about 0.3", "about 0.4", 1},
        {"about 0.3", "about 0.35", -1},
        {"ex bi", "bi", 0},
    };
    // Each pair must give the listed answer of 1, 0 or -1; -1 also comes back where a text is not
    // a single term, as in "sm bi".
    CLinguisticSettings s(-1, 1);
    for (const Row& r : table)
        EXPECT_EQ(s.isLess(r.a, r.b), r.expected) << r.a << " / " << r.b;
}
