/*
 * Tests the linguistic settings. It checks the 25 quadratic meanings of atoms and hedges on the
 * normalised context, and the hedge coefficients behind them. It checks that "very" infers exactly
 * as its table set would, and the meanings on symmetric and zero-starting contexts. It checks the
 * ESyntax errors for meaningless requests, the suitable term for a value under each mode, typical
 * values, and changes of the base parameters. ESyntax errors are thrown as pointers, so the
 * helpers catch them, copy the message and delete them. The helpers also take ownership of every
 * returned set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"

namespace {

struct Meaning {
    atTerms atom;
    int hedge;
    // The six parameters of the expected quadratic set, rounded to four places.
    std::vector<double> set;
};

std::vector<double> paramsOf(const CFuzzyQuadraticSet& s)
{
    std::vector<double> p(6);
    s.getParams(p.data());
    return p;
}

void expectSet(CFuzzyQuadraticSet* s, const std::vector<double>& expected, double univLow,
               const std::string& label)
{
    ASSERT_NE(s, nullptr) << label;
    // The set is owned right after the null check, so it is freed even when a parameter check
    // below fails.
    std::unique_ptr<CFuzzyQuadraticSet> owned(s);
    const std::vector<double> p = paramsOf(*s);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(p[i], expected[i], 1e-4) << label << " parameter " << i;
    EXPECT_EQ(s->getLowUniv(), univLow) << label;
    // Normalised meanings always end at 1; the lower end is 0 or, on symmetric contexts, -1.
    EXPECT_EQ(s->getHighUniv(), 1) << label;
}

std::string textOf(const CLingTerm& t)
{
    char buf[CLingTerm::TEXT_SIZE];
    t.lingTerm2str(buf);
    return buf;
}

// Runs f and returns the message of the ESyntax it throws ("" for none).
template <class F> std::string syntaxError(F f)
{
    try {
        f();
    } catch (ESyntax* e) {
        // A null message counts as empty, so a thrown error still returns, and is told from none
        // only by the caller's expected text.
        std::string msg = e->m_msg ? e->m_msg : "";
        delete e;
        return msg;
    }
    return "";
}

// Answers of the one-rule base "ant -> cons" at the 301 grid inputs of
// [0, 1], with the learned bases' methods; both variables share a
// description on [0, 1] in which the user term "table" is the quadratic set
// of the given parameters.
std::vector<double> gridAnswers(const char* ant, const char* cons, const std::vector<double>& p)
{
    CRuleBase rb;
    // The base is put together by hand with the first crisp inference method, and 301 points on
    // each variable.
    rb.m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    auto* s = new CLinguisticSettings(0, 1);
    rb.m_antVars.Add(new CFuzzyVariable(strnew("x"), s, 301));
    rb.m_sucVars.Add(new CFuzzyVariable(strnew("y"), s, 301));
    // Both variables hold the same settings object, so the user term added after them is seen from
    // the antecedent and from the succedent.
    s->m_userTerms.Add(new CNamedElement<CFuzzySet>(
        new CFuzzyQuadraticSet(p[0], p[1], p[2], p[3], p[4], p[5], 0, 1), "table", nullptr));
    Rules rules(false);
    Rule rule(true);
    rule.items = {ant, cons};
    rules.insert(rule);
    rb.setRules(rules);
    std::vector<double> answers;
    for (int i = 0; i <= 300; ++i) {
        // i / 300 reaches 0 and 1 exactly at the ends of the grid.
        double x = i / 300.0;
        answers.push_back(rb.doInference(&x));
    }
    return answers;
}

} // namespace

TEST(LinguisticSettings, TheTwentyFiveMeaningsWithTheDefaults)
{
    const std::vector<Meaning> table = {
        {AT_SMALL, -1, {0, 0, 0, 0.05, 0.24, 0.36}},
        {AT_SMALL, 0, {0, 0, 0, 0.01, 0.048, 0.072}},
        {AT_SMALL, 1, {0, 0, 0, 0.02, 0.096, 0.144}},
        {AT_SMALL, 2, {0, 0, 0, 0.03, 0.144, 0.216}},
        {AT_SMALL, 3, {0, 0, 0, 0.125, 0.2323, 0.3}},
        {AT_SMALL, 4, {0, 0, 0, 0.119, 0.2912, 0.4}},
        {AT_SMALL, 5, {0, 0, 0, 0.188, 0.3179, 0.4}},
        {AT_SMALL, 6, {0, 0, 0, 0.257, 0.3446, 0.4}},
        {AT_SMALL, 7, {0, 0, 0, 0.326, 0.3714, 0.4}},
        {AT_BIG, -1, {0.44, 0.6, 0.94, 1, 1, 1}},
        {AT_BIG, 0, {0.888, 0.92, 0.988, 1, 1, 1}},
        {AT_BIG, 1, {0.776, 0.84, 0.976, 1, 1, 1}},
        {AT_BIG, 2, {0.664, 0.76, 0.964, 1, 1, 1}},
        {AT_BIG, 3, {0.5333, 0.6347, 0.85, 1, 1, 1}},
        {AT_BIG, 4, {0.4, 0.5384, 0.8325, 1, 1, 1}},
        {AT_BIG, 5, {0.4, 0.504, 0.725, 1, 1, 1}},
        {AT_BIG, 6, {0.4, 0.4696, 0.6175, 1, 1, 1}},
        {AT_BIG, 7, {0.4, 0.4352, 0.51, 1, 1, 1}},
        {AT_MEDIUM, -1, {0.304, 0.348, 0.392, 0.408, 0.476, 0.544}},
        {AT_MEDIUM, 4, {0.145, 0.257, 0.369, 0.436, 0.603, 0.77}},
        {AT_MEDIUM, 5, {0.145, 0.2455, 0.346, 0.464, 0.617, 0.77}},
        {AT_MEDIUM, 6, {0.145, 0.234, 0.323, 0.492, 0.631, 0.77}},
        {AT_MEDIUM, 7, {0.145, 0.2225, 0.3, 0.52, 0.645, 0.77}},
        {AT_ZERO, -1, {0, 0, 0, 0, 0.025, 0.05}},
        {AT_ZERO, 5, {0, 0, 0, 0, 0.05, 0.1}},
    };
    CLinguisticSettings s(0, 1);
    // 25 terms: nine each for sm and bi, five for me and two for ze.
    ASSERT_EQ(s.m_terms.GetSize(), 25);
    for (const Meaning& m : table)
        expectSet(s.getMeaning(m.atom, m.hedge), m.set, 0,
                  std::to_string(m.atom) + "/" + std::to_string(m.hedge));

    // The coefficients behind the hedged rows.
    const std::vector<std::vector<double>> coefficients = {
        {TERM_SMALL, 4, 2.38, 2.38},   {TERM_SMALL, 7, 6.52, 6.52},  {TERM_BIG, 4, 2.7917, 2.7917},
        {TERM_BIG, 7, 8.1667, 8.1667}, {TERM_MEDIUM, 4, 3.875, 4.5}, {TERM_MEDIUM, 7, 12.5, 15},
        {TERM_SMALL, 3, 2.5, 2.5},     {TERM_BIG, 0, 0.2, 0.2},
    };
    // Every listed atom and hedge pair must be among the terms, and each match is checked against
    // its kL and kR.
    for (const auto& c : coefficients) {
        bool found = false;
        for (int i = 0; i < s.m_terms.GetSize(); ++i) {
            const CLingTerm* t = s.m_terms[i];
            if (t->m_atom == c[0] && t->m_modifier == c[1]) {
                EXPECT_NEAR(t->m_kL, c[2], 1e-4);
                EXPECT_NEAR(t->m_kR, c[3], 1e-4);
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(LinguisticSettings, VeryInfersAsTheTableSets)
{
    // "very" scales small and big by 0.6 exactly: as antecedent or
    // consequent, 've sm' and 've bi' answer as their table sets do. A
    // coefficient one unit in the last place above 0.6 moves answers that
    // sit on a tie by a grid step ("sm" -> "ve bi" at x = 0.29).
    const std::vector<std::pair<const char*, std::vector<double>>> table = {
        {"ve sm", {0, 0, 0, 0.03, 0.144, 0.216}},
        {"ve bi", {0.664, 0.76, 0.964, 1, 1, 1}},
    };
    for (const auto& [text, set] : table) {
        // The full 301 answers must be equal exactly, with the hedged text as consequent and then
        // as antecedent.
        EXPECT_EQ(gridAnswers("sm", text, set), gridAnswers("sm", "table", set)) << text;
        EXPECT_EQ(gridAnswers(text, "me", set), gridAnswers("table", "me", set)) << text;
    }
}

TEST(LinguisticSettings, SymmetricContextsUseMinusOneToOne)
{
    CLinguisticSettings sym(-5, 5);
    // A context is symmetric when its low end is minus its high end: (-5, 5) is, (-5, 4) is not.
    EXPECT_EQ(sym.m_symmetric, 1);
    EXPECT_EQ(CLinguisticSettings(-5, 4).m_symmetric, 0);

    // Negative terms are the positive sets reflected about 0: ve sm's points 0.03, 0.144 and 0.216
    // become the left flank.
    expectSet(sym.getMeaning(AT_NEG_SMALL, MOD_VERY), {-0.216, -0.144, -0.03, 0, 0, 0}, -1,
              "-ve sm");
    expectSet(sym.getMeaning(AT_ZERO, MOD_NONE), {-0.05, -0.025, 0, 0, 0.025, 0.05}, -1, "ze");
    // "+ze" and "-ze" are the right and left halves of ze, the hedged one twice as wide.
    expectSet(sym.getMeaning(AT_POS_ZERO, MOD_ROUGHLY), {0, 0, 0, 0, 0.05, 0.1}, -1, "+ro ze");
    expectSet(sym.getMeaning(AT_NEG_ZERO, MOD_NONE), {-0.05, -0.025, 0, 0, 0, 0}, -1, "-ze");
    expectSet(sym.getMeaning(AT_NEG_BIG, MOD_NONE), {-1, -1, -1, -0.94, -0.6, -0.44}, -1, "-bi");
    expectSet(sym.getMeaning(AT_POS_SMALL, MOD_NONE), {0, 0, 0, 0.05, 0.24, 0.36}, -1, "+sm");
}

TEST(LinguisticSettings, ZeroOnAContextStartingAtZeroIsItsRightHalf)
{
    // Learning gives every column holding a 0 such a context.
    CLinguisticSettings s(0, 7);
    // On [0, 7], ze gives only the right half of the symmetric ze, and "+" atoms mean the same as
    // the plain ones.
    expectSet(s.getMeaning(AT_ZERO, MOD_NONE), {0, 0, 0, 0, 0.025, 0.05}, 0, "ze");
    expectSet(s.getMeaning(AT_POS_ZERO, MOD_ROUGHLY), {0, 0, 0, 0, 0.05, 0.1}, 0, "+ro ze");
    expectSet(s.getMeaning(AT_POS_BIG, MOD_NONE), {0.44, 0.6, 0.94, 1, 1, 1}, 0, "+bi");
}

TEST(LinguisticSettings, MeaninglessRequestsThrowInsteadOfAsserting)
{
    CLinguisticSettings s(0, 10);
    // Negative atoms, signed ze included, throw on a context that isn't symmetric, instead of
    // giving a set.
    EXPECT_EQ(syntaxError([&] { delete s.getMeaning(AT_NEG_SMALL, MOD_NONE); }),
              "negative term is not allowed in this context");
    EXPECT_EQ(syntaxError([&] { delete s.getMeaning(AT_NEG_ZERO, MOD_NONE); }),
              "negative term is not allowed in this context");
    // Hedges an atom doesn't have, an out-of-range hedge, and an unknown atom all throw the same
    // message.
    for (auto pair : std::vector<std::pair<atTerms, int>>{{AT_MEDIUM, MOD_VERY},
                                                          {AT_ZERO, MOD_EXTREMELY},
                                                          {AT_SMALL, MOD_NOT},
                                                          {AT_BIG, 11},
                                                          {static_cast<atTerms>(12), MOD_NONE}})
        EXPECT_EQ(syntaxError([&] { delete s.getMeaning(pair.first, pair.second); }),
                  "no meaning for this expression")
            << pair.first << "/" << pair.second;
}

TEST(LinguisticSettings, SuitableTermsAlongTheContext)
{
    const std::vector<std::pair<double, std::string>> table = {
        {0, "ze"},      {0.02, "ex sm"}, {0.05, "si sm"}, {0.1, "sm"},    {0.2, "ro sm"},
        {0.3, "vr sm"}, {0.35, "ml me"}, {0.4, "me"},     {0.5, "vr bi"}, {0.6, "qr bi"},
        {0.7, "ro bi"}, {0.8, "bi"},     {0.9, "ve bi"},  {1.0, "ex bi"},
    };
    CLinguisticSettings unit(0, 1);
    CLinguisticSettings twenty(0, 20);
    // Mode 2 depends only on the normalised value, so each value and 20 times it on [0, 20] get
    // the same text, unsigned.
    for (const auto& row : table) {
        CLingTerm t;
        unit.findSuitableTerm(row.first, &t, 2);
        EXPECT_EQ(textOf(t), row.second) << row.first;
        EXPECT_EQ(t.m_sign, 0);
        CLingTerm u;
        twenty.findSuitableTerm(20 * row.first, &u, 2);
        EXPECT_EQ(textOf(u), row.second) << 20 * row.first;
    }

    CLinguisticSettings sym(-1, 1);
    CLingTerm t;
    sym.findSuitableTerm(-0.8, &t, 2);
    EXPECT_EQ(t.m_atom, TERM_BIG);
    EXPECT_EQ(t.m_sign, -1);
    EXPECT_EQ(textOf(t), "-bi");
    // On a symmetric context the sign is 1 for a positive value, but the text shows only "-".
    sym.findSuitableTerm(0.1, &t, 2);
    EXPECT_EQ(textOf(t), "sm");
    EXPECT_EQ(t.m_sign, 1);

    // Beyond the context the value is cut to its end.
    unit.findSuitableTerm(3, &t, 2);
    EXPECT_EQ(textOf(t), "ex bi");
    // A value that is not a number has no term.
    EXPECT_EQ(syntaxError([&] { unit.findSuitableTerm(std::nan(""), &t, 2); }),
              "value is not a number");
}

TEST(LinguisticSettings, ModesRestrictTheHedges)
{
    CLinguisticSettings s(0, 1);
    CLingTerm t;
    // Mode 0 gives plain atoms only. Mode 1 lets "ve" and "ml" through but not "ex": 0.02 becomes
    // "ve sm" rather than "ex sm".
    s.findSuitableTerm(0.02, &t, 0);
    EXPECT_EQ(textOf(t), "sm");
    s.findSuitableTerm(0.02, &t, 1);
    EXPECT_EQ(textOf(t), "ve sm");
    s.findSuitableTerm(0.35, &t, 1);
    EXPECT_EQ(textOf(t), "ml me");
}

TEST(LinguisticSettings, TypicalValues)
{
    const std::vector<std::pair<CLingTerm, double>> table = {
        {CLingTerm(TERM_SMALL, MOD_NONE, 0, 0), 0.1191},
        {CLingTerm(TERM_SMALL, MOD_VERY, 0, 0), 0.0715},
        {CLingTerm(TERM_SMALL, MOD_MORE_OR_LESS, 0, 0), 0.2019},
        {CLingTerm(TERM_BIG, MOD_NONE, 0, 0), 0.8075},
        {CLingTerm(TERM_BIG, MOD_VERY, 0, 0), 0.8966},
        {CLingTerm(TERM_MEDIUM, MOD_NONE, 0, 0), 0.4076},
        {CLingTerm(AT_ZERO, MOD_NONE, 0, 0), 0.0079},
    };
    CLinguisticSettings s(0, 1);
    // The typical values follow the sets: "ve sm" lies below "sm" and "ml sm" above it, and ze is
    // near 0.
    for (auto row : table)
        EXPECT_NEAR(s.getTypicalValue(row.first), row.second, 1e-4) << textOf(row.first);
}

TEST(LinguisticSettings, BaseParametersMoveTheAtomsButNotTheHedges)
{
    CLinguisticSettings s(0, 1);
    // smc2 moves small's fourth point, bic1 big's third and mea1 medium's first; medium's third
    // point keeps its default 0.392.
    s.setATBasePar(ATBasePar{0.1, 0.9, 0.3, 0.45});
    EXPECT_DOUBLE_EQ(s.m_atomPoints[0][3], 0.1);
    EXPECT_DOUBLE_EQ(s.m_atomPoints[2][2], 0.9);
    EXPECT_DOUBLE_EQ(s.m_atomPoints[1][0], 0.3);
    EXPECT_NEAR(s.m_atomPoints[1][2], 0.392, 1e-12);
    ATBasePar p;
    s.getATBasePar(p);
    EXPECT_EQ(p.m_smc2, 0.1);
    EXPECT_EQ(p.m_bic1, 0.9);
    EXPECT_EQ(p.m_mea1, 0.3);
    EXPECT_EQ(p.m_centOfTerms, 0.45);
    for (int i = 0; i < s.m_terms.GetSize(); ++i) {
        if (s.m_terms[i]->m_atom == TERM_SMALL && s.m_terms[i]->m_modifier == MOD_MORE_OR_LESS) {
            // The hedge coefficients keep their defaults: "ml sm" still has kR 2.38.
            EXPECT_NEAR(s.m_terms[i]->m_kR, 2.38, 1e-12);
        }
    }

    // Values out of order (from a rule-base file) are refused and change nothing.
    EXPECT_EQ(syntaxError([&] {
                  // smc2 0.5 lies above both mea1 0.3 and centOfTerms 0.45, so the call throws
                  // before any point is moved.
                  s.setATBasePar(ATBasePar{0.5, 0.9, 0.3, 0.45});
              }),
              "missing or bad parameter");
    s.getATBasePar(p);
    EXPECT_EQ(p.m_smc2, 0.1);
    EXPECT_DOUBLE_EQ(s.m_atomPoints[0][3], 0.1);

    // Ordered values whose hedged flanks no longer fit (the coefficients stay
    // those of the defaults): 'ra bi' would have its kernel before its support.
    CLinguisticSettings narrowBig(0, 1);
    // These values are accepted here. The failure shows only when "ra bi" is asked for, while
    // plain "bi" still gets a meaning.
    narrowBig.setATBasePar(ATBasePar{0.05, 0.6, 0.1, 0.4});
    EXPECT_EQ(syntaxError([&] { delete narrowBig.getMeaning(AT_BIG, MOD_RATHER); }),
              "no meaning for this expression");
    EXPECT_EQ(syntaxError([&] { delete narrowBig.getMeaning(AT_BIG, MOD_NONE); }), "");
}
