#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/descriptions.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_comparison.h"
#include "fuzzy/rules/rule_learning.h"
#include "learning_fixtures.h"

using learningtest::make_base;
using learningtest::rule_texts;
using learningtest::take_groups;
using Groups = std::vector<std::vector<int>>;

namespace {

const TInterval unit = {0, 1};
const TInterval ten = {0, 10};

// One antecedent text per rule; the consequent is always "sm".
const std::vector<std::string> exprTexts = {
    "sm",    "small",   "bi",      "ve sm", "ml sm",     "ze",    "ro ze", "undef",
    "ignor", "about 3", "about 5", "foo",   "sm and bi", "ve me", "me",
};

std::unique_ptr<CRuleBase> expression_base()
{
    std::vector<std::vector<std::string>> rules;
    for (const std::string& t : exprTexts)
        rules.push_back({t, "sm"});
    return make_base({ten, ten}, rules);
}

int rule_of(const std::string& text)
{
    for (std::size_t i = 0; i < exprTexts.size(); ++i)
        if (exprTexts[i] == text)
            return static_cast<int>(i);
    return -1;
}

TEST(CmpExpressions, Table)
{
    std::unique_ptr<CRuleBase> rb = expression_base();
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const std::vector<Case> cases = {
        {"sm", "small", 0},    // one term in two spellings
        {"sm", "bi", 100},     // different atoms
        {"ve sm", "ml sm", 1}, // narrower hedge
        {"ml sm", "ve sm", 2}, // wider hedge
        {"sm", "ve sm", 2},    // no hedge ranks between very and rather
        {"ze", "ze", 0},       // zero compares by text
        {"ze", "ro ze", 1},    // "ze" after "ro ze" byte-wise
        {"ro ze", "ze", -1},
        {"undef", "ignor", 100},    // different kinds
        {"about 3", "about 5", -1}, // fuzzy numbers by text
        {"sm and bi", "sm and bi", 0},
        {"sm and bi", "sm", 100},
        {"foo", "sm", -1}, // a text that does not parse
        {"sm", "foo", -1},
        {"foo", "foo", -1},  // not even equal to itself
        {"ve me", "me", -1}, // 'very medium' is not in the language
    };
    for (const Case& c : cases) {
        const int a = rule_of(c.a);
        const int b = rule_of(c.b);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        EXPECT_EQ(rb->cmpExpressions(0, a, 0, b), c.expected) << c.a << " vs " << c.b;
    }
    // Across variables: the antecedent "sm" of rule 0 and every consequent.
    EXPECT_EQ(rb->cmpExpressions(0, 0, -1, 5), 0);
    EXPECT_EQ(rb->cmpExpressions(-1, 3, 0, 2), 100);
}

TEST(CmpExpressions, SignsOnASymmetricContext)
{
    std::unique_ptr<CRuleBase> rb
        = make_base({{-1, 1}, ten}, {{"sm", "sm"}, {"-sm", "sm"}, {"-ve sm", "sm"}, {"+sm", "sm"}});
    EXPECT_EQ(rb->cmpExpressions(0, 0, 0, 1), 100); // signs differ
    EXPECT_EQ(rb->cmpExpressions(0, 2, 0, 1), 1);   // the same sign, narrower
    EXPECT_EQ(rb->cmpExpressions(0, 0, 0, 3), 100); // "+sm" is the positive form
}

// The pool's kept parse answers as parsing both texts afresh would.
TEST(CmpExpressions, CachedParseEqualsAFreshParse)
{
    std::unique_ptr<CRuleBase> rb = expression_base();
    CBasicSettings* s = dynamic_cast<CBasicSettings*>(rb->getVarSet(0));
    ASSERT_NE(s, nullptr);
    auto fresh = [&](int a, int b) {
        CLingTerm ta;
        CLingTerm tb;
        const char* xa = rb->getAntExpression(0, a);
        const char* xb = rb->getAntExpression(0, b);
        if (!s->getStructOfLingExpr(xa, ta) || !s->getStructOfLingExpr(xb, tb))
            return -1;
        if (ta.m_atom != tb.m_atom)
            return 100;
        if (ta.m_atom >= 0 && ta.m_atom <= 2)
            return ta.cmpLingTerms(tb);
        const int c = std::strcmp(xa, xb);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    for (int a = 0; a < rb->nRules(); ++a)
        for (int b = 0; b < rb->nRules(); ++b)
            EXPECT_EQ(rb->cmpExpressions(0, a, 0, b), fresh(a, b))
                << exprTexts[a] << " vs " << exprTexts[b];
}

// r0 and r4 are identical, r1 and r3 inconsistent, r5 does not parse.
std::unique_ptr<CRuleBase> relation_base()
{
    return make_base({ten, ten, ten},
                     {{"ve sm", "bi", "sm"},
                      {"sm", "bi", "sm"},
                      {"ve sm", "ml bi", "sm"},
                      {"sm", "bi", "bi"},
                      {"ve sm", "bi", "sm"},
                      {"foo", "bi", "sm"}});
}

TEST(CmpAntecedents, Table)
{
    std::unique_ptr<CRuleBase> rb = relation_base();
    struct Case {
        int a;
        int b;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 4, 0},   {1, 3, 0},   // equal
        {0, 1, 1},   {1, 0, 2},   // one antecedent narrower / wider
        {0, 2, 1},   {2, 0, 2},   // in the second antecedent
        {2, 1, 100}, {1, 2, 100}, // one narrower, one wider
        {1, 5, 100},              // only a text that does not parse
        {5, 5, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rb->cmpAntecedents(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(TestSameness, Table)
{
    std::unique_ptr<CRuleBase> rb = relation_base();
    struct Case {
        int a;
        int b;
        int relation;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 4, 0, 0},   {0, 0, 0, 0},  {3, 3, 0, 0},  {1, 3, 0, -1}, {5, 5, 0, -1},
        {1, 3, 1, 0},   {3, 1, 1, 0},  {0, 4, 1, -1}, {0, 1, 1, -1}, {0, 1, 2, 0},
        {0, 5, 2, 0},   {1, 3, 2, -1}, {0, 4, 2, -1}, {0, 3, -1, 0}, {0, 1, -1, -1},
        {1, 3, -1, -1}, {1, 3, 7, 0},  {5, 0, 7, 0},  {2, 2, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rb->testSameness(c.a, c.b, c.relation), c.expected)
            << c.a << ", " << c.b << " relation " << c.relation;
}

TEST(FindIdenticalRules, GroupsByRelation)
{
    std::unique_ptr<CRuleBase> rb = relation_base();
    EXPECT_EQ(take_groups(rb->findIdenticalRules(0)), (Groups{{0, 4}}));
    EXPECT_EQ(take_groups(rb->findIdenticalRules(1)), (Groups{{1, 3}}));
    EXPECT_EQ(take_groups(rb->findIdenticalRules(2)), (Groups{{0, 1, 2, 5}}));
    EXPECT_EQ(take_groups(rb->findIdenticalRules(-1)), (Groups{{0, 3}}));
    EXPECT_EQ(take_groups(rb->findIdenticalRules(7)), (Groups{{0, 1, 2, 3, 4, 5}}));
    std::unique_ptr<CRuleBase> distinct
        = make_base({ten, ten}, {{"sm", "sm"}, {"bi", "sm"}, {"me", "bi"}});
    EXPECT_EQ(distinct->findIdenticalRules(1), nullptr);
    EXPECT_EQ(distinct->findIdenticalRules(0), nullptr);
}

// The search by antecedent classes answers as testing every pair does.
TEST(FindIdenticalRules, ClassSearchEqualsThePairSearch)
{
    std::vector<std::unique_ptr<CRuleBase>> bases;
    bases.push_back(relation_base());
    bases.push_back(expression_base());
    // Every kind of expression, repeated with equal and different
    // consequents, in a base large enough for the class search.
    std::vector<std::vector<std::string>> mixed;
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < exprTexts.size(); ++i)
            mixed.push_back({exprTexts[(i * 7 + round) % exprTexts.size()],
                             exprTexts[(i + round) % 3], (i + round) % 2 ? "sm" : "bi"});
    bases.push_back(make_base({ten, ten, ten}, mixed));
    // Learned rules without merging, from rows over a few values, so that
    // antecedents repeat with different consequents.
    const double values[] = {0, 0.1, 0.5, 0.8, 1, -0.3};
    for (int variant = 0; variant < 3; ++variant) {
        std::vector<std::vector<double>> rows;
        unsigned seed = 7u + variant;
        for (int r = 0; r < 120; ++r) {
            std::vector<double> row;
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1103515245u + 12345u;
                row.push_back(values[(seed >> 16) % (variant == 2 ? 6 : 5)]);
            }
            rows.push_back(row);
        }
        const doubleMatrix m = make_matrix(rows);
        std::unique_ptr<CUniverse> u(norva::fuzzy::create_universe(m));
        char n0[] = "a", n1[] = "b", n2[] = "c";
        char* names[] = {n0, n1, n2};
        std::vector<int> kinds = {0, 0, 1};
        std::unique_ptr<CRuleBase> rb(new CRuleBase(2, 1, names, kinds.data(), u.get(), 301));
        norva::fuzzy::create_rules(rb.get(), m, kinds, 2);
        bases.push_back(std::move(rb));
    }
    for (std::size_t b = 0; b < bases.size(); ++b) {
        for (int relation : {-1, 0, 1, 2, 7}) {
            const Groups fast = take_groups(bases[b]->findIdenticalRules(relation));
            const Groups plain
                = take_groups(norva::fuzzy::find_identical_rules_plain(*bases[b], relation));
            EXPECT_EQ(fast, plain) << "base " << b << " relation " << relation;
            // The mixed base (2) holds identical and inconsistent rules;
            // learned rules are distinct, and some are inconsistent.
            if (b >= 2 && (relation == 1 || (b == 2 && relation == 0))) {
                EXPECT_FALSE(fast.empty()) << "base " << b;
            }
        }
    }
}

TEST(RuleRelations, InconsistentAndRedundantRules)
{
    std::unique_ptr<CRuleBase> rb = relation_base();
    const std::vector<int> inconsistent = {0, 1, 0, 1, 0, 0};
    // Rule 5's text that does not parse counts as neither narrower nor
    // wider, so its narrower "bi" against rule 2's "ml bi" decides.
    const std::vector<int> redundant = {1, 0, 0, 0, 1, 1};
    for (int r = 0; r < rb->nRules(); ++r) {
        EXPECT_EQ(rb->isInconsistent(r), inconsistent[r]) << r;
        EXPECT_EQ(rb->isRedundantWRTAnt(r), redundant[r]) << r;
    }
    EXPECT_EQ(rb->findRedundantRulesFromMeanings(0), 0);
}

TEST(RuleRelations, RedundantBySuccedent)
{
    // Equal antecedents; the consequents "sm", "ve sm" and "ex sm" are one
    // atom under different hedges, the sharpest ("ex sm") put first.
    std::unique_ptr<CRuleBase> rb = make_base(
        {ten, ten}, {{"sm", "sm"}, {"sm", "ve sm"}, {"sm", "bi"}, {"sm", "ex sm"}, {"bi", "sm"}});
    EXPECT_EQ(take_groups(rb->findRedundantRulesFromExpreswrtSucc()), (Groups{{3, 1, 0}}));
    std::unique_ptr<CRuleBase> none
        = make_base({ten, ten}, {{"sm", "sm"}, {"sm", "bi"}, {"bi", "me"}});
    EXPECT_EQ(none->findRedundantRulesFromExpreswrtSucc(), nullptr);
}

TEST(RuleRelations, RedundantByAntecedents)
{
    std::unique_ptr<CRuleBase> rb
        = make_base({ten, ten}, {{"sm", "bi"}, {"ve sm", "bi"}, {"ex sm", "bi"}, {"me", "sm"}});
    EXPECT_EQ(take_groups(rb->findRedundantRulesFromExpreswrtAnt()), (Groups{{1, 0}, {2, 0, 1}}));
    // Rule 2 joins rule 1's group although rule 0's group took it first.
    std::unique_ptr<CRuleBase> shared
        = make_base({ten, ten}, {{"ve sm", "bi"}, {"ve sm", "bi"}, {"sm", "bi"}});
    EXPECT_EQ(take_groups(shared->findIdenticalRules(2)), (Groups{{0, 2}}));
    EXPECT_EQ(take_groups(shared->findRedundantRulesFromExpreswrtAnt()), (Groups{{0, 2}, {1, 2}}));
    std::unique_ptr<CRuleBase> none = make_base({ten, ten}, {{"sm", "bi"}, {"bi", "sm"}});
    EXPECT_EQ(none->findRedundantRulesFromExpreswrtAnt(), nullptr);
}

TEST(Rule2Str, JoinsTheTexts)
{
    std::unique_ptr<CRuleBase> rb
        = make_base({ten, ten, ten}, {{"small", "big", "medium"}, {"ve sm", "ro bi", "ze"}});
    char out[64];
    EXPECT_EQ(rb->rule2str(0, out), 0);
    EXPECT_STREQ(out, "small | big => medium");
    rb->rule2str(1, out);
    EXPECT_STREQ(out, "ve sm | ro bi => ze");
}

// A base of one antecedent and one succedent, of the given description
// kind, with three rules.
std::unique_ptr<CRuleBase> two_variable_base(bool triang)
{
    std::unique_ptr<CRuleBase> rb;
    if (!triang) {
        rb = make_base({unit, ten}, {{"sm", "bi"}, {"bi", "sm"}, {"me", "ve sm"}});
    } else {
        rb.reset(new CRuleBase());
        rb->m_antVars.Add(new CFuzzyVariable(strnew("v0"), new CTriangSettings(0, 8), 301));
        rb->m_sucVars.Add(new CFuzzyVariable(strnew("v1"), new CTriangSettings(0, 4), 201));
        Rules list(false);
        for (auto items :
             std::vector<std::vector<std::string>>{{"sm", "bi"}, {"bi", "sm"}, {"me", "sm"}}) {
            Rule rule(true);
            rule.items = items;
            list.insert(rule);
        }
        rb->setRules(list);
        rb->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    }
    return rb;
}

TEST(CreateDescriptionFrom, SwapsAntecedentAndSuccedent)
{
    for (bool triang : {false, true}) {
        std::unique_ptr<CRuleBase> rb = two_variable_base(triang);
        int roles[] = {2, 1};
        std::unique_ptr<CRuleBase> nb(rb->createDescriptionFrom(nullptr, roles));
        ASSERT_EQ(nb->nAntVar(), 1);
        ASSERT_EQ(nb->nSucVar(), 1);
        ASSERT_EQ(nb->nRules(), 3);
        EXPECT_STREQ(nb->getVarName(0), "v1");
        EXPECT_STREQ(nb->getVarName(-1), "v0");
        EXPECT_STREQ(nb->getVarSet(0)->getName(), triang ? "triang" : "linguistic");
        EXPECT_NE(nb->getVarSet(0), rb->getVarSet(-1)); // a description of its own
        EXPECT_EQ(nb->getVarContextHigh(0), rb->getVarContextHigh(-1));
        EXPECT_EQ(nb->getVarContextHigh(-1), rb->getVarContextHigh(0));
        EXPECT_EQ(nb->getVarDisc(0), rb->getVarDisc(-1));
        for (int r = 0; r < 3; ++r) {
            EXPECT_STREQ(nb->getAntExpression(0, r), rb->getSucExpression(0, r));
            EXPECT_STREQ(nb->getSucExpression(0, r), rb->getAntExpression(0, r));
        }
        EXPECT_EQ(nb->m_infMethod, rb->m_infMethod);
        EXPECT_EQ(nb->m_defMethod, rb->m_defMethod);
        EXPECT_EQ(nb->m_name, nullptr);
        if (rb->m_comment) {
            EXPECT_STREQ(nb->m_comment, rb->m_comment);
        } else {
            EXPECT_EQ(nb->m_comment, nullptr);
        }
        // Ready for inference once the caller evaluates the meanings.
        nb->updateMeanings();
        double x = nb->getVarContextHigh(0) / 2;
        const double y = nb->doInference(InfInput(&x));
        EXPECT_GE(y, nb->getVarContextLow(-1));
        EXPECT_LE(y, nb->getVarContextHigh(-1));
    }
}

TEST(CreateDescriptionFrom, KeepsTheMaskedRules)
{
    std::unique_ptr<CRuleBase> rb = two_variable_base(false);
    int mask[] = {1, 0, 1};
    std::unique_ptr<CRuleBase> nb(rb->createDescriptionFrom(mask, nullptr));
    EXPECT_EQ(rule_texts(*nb),
              (std::vector<std::vector<std::string>>{{"sm", "bi"}, {"me", "ve sm"}}));
    EXPECT_STREQ(nb->getVarName(0), "v0");
    EXPECT_STREQ(nb->m_comment, "Ahoj");
    // Values are pooled in the new base: one per distinct text.
    EXPECT_EQ(nb->getValue(0, 0)->m_instances, 1);
    int dropSuccedent[] = {1, 0};
    std::unique_ptr<CRuleBase> antOnly(rb->createDescriptionFrom(nullptr, dropSuccedent));
    EXPECT_EQ(antOnly->nAntVar(), 1);
    EXPECT_EQ(antOnly->nSucVar(), 0);
    EXPECT_EQ(antOnly->nRules(), 3);
}

} // namespace
