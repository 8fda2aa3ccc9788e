// The engine's texts and files with numbers in them, made in the C locale
// and again with LC_NUMERIC set to a locale whose decimal separator is a
// comma: the program sets LC_NUMERIC itself, but the engine must not need
// that.

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/rules/inf_input.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/universe.h"
#include "support/comma_locale.h"
#include "support/scratch_dir.h"

namespace {

using testsupport::ScratchDir;

std::string number(double x)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

std::string errorText(ESyntax* e)
{
    const std::string text = std::string("error: ") + (e->m_msg ? e->m_msg : "");
    delete e;
    return text;
}

// A base as learning builds it, over contexts with fractional bounds.
std::string writtenBase()
{
    const char* names[] = {"S(t-1)", "dS(t-1)", "S(t+1)"};
    int kinds[] = {0, 0, 1};
    TInterval bounds[] = {{0.25, 12.5}, {-4.75, 4.75}, {0.25, 12.5}};
    CUniverse universe(bounds, 3);
    CRuleBase rb(2, 1, const_cast<char**>(names), kinds, &universe, 301);
    Rules rules(true);
    for (std::vector<std::string> items : {std::vector<std::string>{"sm", "ze", "sm"},
                                           {"ve bi", "-sm", "bi"},
                                           {"me", "ro ze", "about 6.5"}}) {
        Rule rule(true);
        rule.items = items;
        rules.insert(rule);
    }
    rb.setRules(rules);
    ScratchDir dir("comma_writer");
    std::string path = (dir.path() / "rb.txt").string();
    try {
        if (rb.savetofile(&path[0]) != 0)
            return "not written";
    } catch (ESyntax* e) {
        return errorText(e);
    }
    return dir.read("rb.txt");
}

// The example file (lingparams and user-term parameters with fractions)
// read, written again, and inferred at two inputs.
std::string readBase()
{
    std::string path = std::string(PALVEX_TEST_DATA) + "/rulebase/example.txt";
    std::unique_ptr<CRuleBase> rb;
    try {
        rb.reset(new CRuleBase(&path[0]));
    } catch (ESyntax* e) {
        return errorText(e);
    }
    ScratchDir dir("comma_reader");
    std::string again = (dir.path() / "again.txt").string();
    try {
        if (rb->savetofile(&again[0]) != 0)
            return "not written";
    } catch (ESyntax* e) {
        return errorText(e);
    }
    std::vector<double> x = {0.25, 0.75};
    std::string text = dir.read("again.txt") + "\n" + number(rb->doInference(InfInput(x.data())));
    x = {0.9, 0.1};
    return text + " " + number(rb->doInference(InfInput(x.data())));
}

// What the recognizer says of texts with numbers, and their full names.
std::string checked()
{
    CLinguisticSettings unit(0, 1);
    std::string text;
    for (const char* expr :
         {"about 0.25", "about   0.50 or sm", "about 1.5", "ve sm and about 2.5e-1"}) {
        std::unique_ptr<ESyntax> e(unit.checkSyntax(expr));
        text += std::string(expr) + ": " + (e ? e->m_msg : "sound") + " at "
            + std::to_string(e ? e->m_pos : -1);
        if (!e) {
            char* name = unit.abbrevToName(expr);
            text += " as " + std::string(name);
            delete[] name;
        }
        text += "\n";
    }
    return text;
}

// Meanings of evaluative texts and of a linear consequent.
std::string evaluated()
{
    CLinguisticSettings s(0, 10);
    std::string text;
    for (const char* expr : {"about 2.5", "about 7.25 or sm", "no sm or about 3.5"}) {
        std::unique_ptr<CFuzzyDiscreteSet> set;
        try {
            set.reset(s.getDiscreteMeaning(expr, 11));
        } catch (ESyntax* e) {
            text += errorText(e) + "\n";
            continue;
        }
        for (int i = 0; i < set->m_totalMembNum; ++i)
            text += number(set->m_membDeg[i]) + " ";
        text += "\n";
    }
    CTeskSettings tesk(0, 1);
    std::string consequent = "1.5 + 2.25*x1 - 0.5 x2";
    double coef[3] = {};
    tesk.getMeaning(&consequent[0], coef, 2);
    return text + number(coef[0]) + " " + number(coef[1]) + " " + number(coef[2]);
}

TEST(CommaLocale, EngineFilesAndTextsDoNotDependOnTheLocale)
{
    struct Case {
        const char* what;
        std::function<std::string()> run;
        const char* inPlainRun; // a text the C locale's run shows
    };
    const Case cases[] = {
        {"rule-base file writer", writtenBase, "context=<0.25,12.5>"},
        {"rule-base file reader", readBase, "lingparams=0.05 0.304 0.4 0.94"},
        {"syntax checker", checked, "about 0.50 or small"},
        {"evaluator", evaluated, "1.5 2.25 -0.5"},
    };
    std::vector<std::string> plain;
    for (const Case& c : cases) {
        plain.push_back(c.run());
        EXPECT_NE(plain.back().find(c.inPlainRun), std::string::npos) << c.what << ":\n"
                                                                      << plain.back();
    }
    testsupport::CommaNumericLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(cases[i].run(), plain[i]) << cases[i].what;
}

} // namespace
