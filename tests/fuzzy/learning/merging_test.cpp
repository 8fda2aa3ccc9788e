/*
 * Tests for CRuleBase::mergeInconsistentRules on small bases built by make_base, each with one
 * antecedent on [0, 1] and one succedent. Each test merges on antecedent 0 and then checks the
 * returned count, the rule texts from rule_texts and, once, an inference result. Rules are grouped
 * when they share the first rule's antecedent but have a different consequent. A group becomes one
 * "about" rule at the mean of its typical values, and that rule is placed first. Bases that cannot
 * be merged raise an error and keep their rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/rules/rule_base.h"
#include "learning_fixtures.h"
#include "support/comma_locale.h"

using learningtest::make_base;
using learningtest::rule_texts;
using Texts = std::vector<std::vector<std::string>>;
using ::testing::MatchesRegex;

namespace {

// Antecedent context; its normalised and real values coincide.
const TInterval unit = {0, 1};
// Succedent context; a typical value t on the normalised context prints as 10·t.
const TInterval ten = {0, 10};

TEST(MergeInconsistentRules, NothingToMerge)
{
    std::unique_ptr<CRuleBase> rb
        = make_base({unit, ten}, {{"sm", "sm"}, {"bi", "bi"}, {"me", "sm"}});
    // The pool pointer is kept so the later identity check shows that a base with nothing to merge
    // keeps its value pool.
    CValue* value = rb->getValue(0, 0);
    const std::string before = rb->getRules();
    EXPECT_EQ(rb->mergeInconsistentRules(0), 0);
    EXPECT_EQ(rb->getRules(), before);
    EXPECT_EQ(rb->getValue(0, 0), value); // pool and meanings kept
}

// "sm" and "bi" have the typical values 0.1191 and 0.8075 on the
// normalised context; their mean 0.4633 on [0, 10] is 4.633.
TEST(MergeInconsistentRules, MergedRuleIsAboutTheMeanAndComesFirst)
{
    std::unique_ptr<CRuleBase> rb
        = make_base({unit, ten}, {{"bi", "bi"}, {"sm", "sm"}, {"sm", "bi"}});
    // {"bi","sm"} and {"sm","bi"} share the antecedent "sm" with the first group member
    // {"sm","sm"} but differ in consequent, so exactly one group forms and {"bi","bi"} survives.
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    const Texts texts = rule_texts(*rb);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0][0], "sm");
    // Six decimals are printed, so the regex asks for "4.63" followed by four more digits.
    EXPECT_THAT(texts[0][1], MatchesRegex("about 4\\.63[0-9]{4}"));
    EXPECT_EQ(texts[1], (std::vector<std::string>{"bi", "bi"}));
    // The merged consequent is a working expression.
    double x = 0.1;
    // A crisp input of 0.1 goes through the merged base; the wide window only checks that the
    // "about" consequent takes part in inference.
    const double y = rb->doInference(InfInput(&x));
    EXPECT_GT(y, 3.5);
    EXPECT_LT(y, 5.5);
}

TEST(MergeInconsistentRules, OppositeFormsOnASymmetricContext)
{
    // On [-5, 5] the typical values of "ve bi" and "-ve bi" cancel, so their mean prints as
    // 0.000000.
    std::unique_ptr<CRuleBase> rb = make_base({unit, {-5, 5}}, {{"sm", "ve bi"}, {"sm", "-ve bi"}});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    EXPECT_EQ(rule_texts(*rb), (Texts{{"sm", "about 0.000000"}}));
}

TEST(MergeInconsistentRules, GroupHoldsOnlyRulesInconsistentWithTheFirst)
{
    // The second rule equals the first: it is not grouped and stays.
    std::unique_ptr<CRuleBase> rb
        = make_base({unit, ten}, {{"sm", "sm"}, {"sm", "sm"}, {"sm", "bi"}});
    EXPECT_EQ(rb->mergeInconsistentRules(0), 1);
    const Texts texts = rule_texts(*rb);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_THAT(texts[0][1], MatchesRegex("about 4\\.63[0-9]{4}"));
    EXPECT_EQ(texts[1], (std::vector<std::string>{"sm", "sm"}));
}

TEST(MergeInconsistentRules, RefusesBasesItCannotMergeUnchanged)
{
    // Two succedents: the merged rule would have one consequent.
    const std::vector<TInterval> contexts = {unit, ten, ten};
    char n0[] = "a", n1[] = "b", n2[] = "c";
    char* names[] = {n0, n1, n2};
    int kinds[] = {0, 1, 1};
    CUniverse u(contexts.data(), 3);
    // kinds marks "a" as the antecedent and "b" and "c" as the two succedents of this hand-built
    // base.
    CRuleBase rb(1, 2, names, kinds, &u, 301);
    Rules list(false);
    for (auto items : Texts{{"sm", "sm", "bi"}, {"sm", "bi", "bi"}}) {
        Rule r(true);
        r.items = items;
        list.insert(r);
    }
    rb.setRules(list);
    const std::string before = rb.getRules();
    // The error is std::invalid_argument thrown by value, unlike the engine errors below, which
    // are thrown as pointers.
    EXPECT_THROW(rb.mergeInconsistentRules(0), std::invalid_argument);
    EXPECT_EQ(rb.getRules(), before);
}

TEST(MergeInconsistentRules, EngineErrorLeavesTheBaseAndLeaksNothing)
{
    // 've me' does not parse, so it differs from "sm", but it has no
    // typical value: the description throws while the base is unchanged.
    std::unique_ptr<CRuleBase> rb = make_base({unit, ten}, {{"sm", "sm"}, {"sm", "ve me"}});
    // Engine errors arrive as heap-allocated ESyntax pointers that the catcher must delete.
    try {
        rb->mergeInconsistentRules(0);
        ADD_FAILURE() << "no error";
    } catch (ESyntax* e) {
        delete e;
    }
    EXPECT_EQ(rule_texts(*rb), (Texts{{"sm", "sm"}, {"sm", "ve me"}}));
}

TEST(MergeInconsistentRules, TextsDoNotDependOnTheLocale)
{
    // Each call builds a new base, so the second call formats its numbers under whatever locale is
    // current at that point.
    auto merged = [] {
        std::unique_ptr<CRuleBase> rb
            = make_base({unit, ten}, {{"sm", "sm"}, {"sm", "bi"}, {"bi", "ve sm"}, {"bi", "me"}});
        rb->mergeInconsistentRules(0);
        return rb->getRules();
    };
    const std::string plain = merged();
    EXPECT_THAT(plain, ::testing::HasSubstr("about 4.63"));
    // If no decimal-comma locale can be activated, the comparison is skipped rather than failed.
    testsupport::CommaNumericLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    // The texts must be byte-identical, with a point as the decimal separator even under a comma
    // locale.
    EXPECT_EQ(merged(), plain);
}

} // namespace
