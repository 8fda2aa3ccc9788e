#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/files/rule_base_file.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/inference/logical_deduction.h"
#include "fuzzy/operators/scalar_opers.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/series_base.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy/sets/universe.h"
#include "numerics/linalg/double_matrix.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

namespace {

using testsupport::FileSizeLimit;
using testsupport::ScratchDir;

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(PALVEX_TEST_DATA) + "/rulebase/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Rule rule(std::vector<std::string> items, bool enabled = true)
{
    Rule r(enabled);
    r.items = std::move(items);
    return r;
}

void setRules(CRuleBase& rb, const std::vector<Rule>& rows)
{
    Rules rules(false);
    for (const Rule& r : rows)
        rules.insert(r);
    rb.setRules(rules);
}

// Two antecedents sharing one description with a user term, one
// succedent on [-1, 1]; the second rule disabled.
std::unique_ptr<CRuleBase> exampleBase()
{
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = CRuleBase::m_infCrispTable[0].handler; // Logical_Deduction
    auto* x = new CLinguisticSettings(0, 1);
    x->m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0.2, 0.4, 0, 1), "low", "l"));
    rb->m_antVars.Add(new CFuzzyVariable(strnew("x1"), x, 301));
    rb->m_antVars.Add(new CFuzzyVariable(strnew("x2"), x, 301));
    rb->m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(-1, 1), 301));
    setRules(*rb, {rule({"sm", "bi", "ze"}), rule({"bi", "sm", "me"}, false)});
    return rb;
}

// A base as learning builds it, over contexts whose bounds "%g" keeps.
std::unique_ptr<CRuleBase> learnedBase()
{
    const char* names[] = {"S(t-1)", "dS(t-1)", "S(t+1)"};
    int kinds[] = {0, 0, 1};
    TInterval bounds[] = {{0, 12.5}, {-4, 4}, {0, 12.5}};
    CUniverse universe(bounds, 3);
    auto rb = std::make_unique<CRuleBase>(2, 1, const_cast<char**>(names), kinds, &universe, 301);
    setRules(*rb,
             {rule({"sm", "ze", "sm"}), rule({"ve bi", "-sm", "bi"}),
              rule({"me", "ro ze", "ml me"}), rule({"bi", "bi", "ex bi"})});
    return rb;
}

// Plain basic descriptions with user terms; no rules unless given.
std::unique_ptr<CRuleBase> basicBase(bool withRules)
{
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    rb->m_defMethod = CRuleBase::m_defTable[0].handler;
    auto* a = new CBasicSettings(0, 10);
    a->m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTrapezoidSet(0, 0, 2, 5, 0, 10), "lo", "low"));
    auto* b = new CBasicSettings(-5, 5);
    b->m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyGaussianSet(1, 2, 3, 1.5, -5, 5), "hi", nullptr));
    rb->m_antVars.Add(new CFuzzyVariable(strnew("a"), a, 101));
    rb->m_sucVars.Add(new CFuzzyVariable(strnew("b"), b, 51));
    if (withRules)
        setRules(*rb, {rule({"low", "hi"}), rule({"not lo", "about 1"})});
    else
        rb->updateMeanings();
    return rb;
}

std::string written(CRuleBase& rb, const ScratchDir& dir, const std::string& name)
{
    std::string path = (dir.path() / name).string();
    EXPECT_EQ(rb.savetofile(&path[0]), 0);
    return dir.read(name);
}

struct ReadError {
    std::string msg;  // empty when the file was read
    std::string text; // attached text, "(null)" when none
};

// Reads text as a rule-base file; the base when it was read.
std::unique_ptr<CRuleBase> readText(const ScratchDir& dir, const std::string& text, ReadError& err)
{
    std::string path = dir.write("in.txt", text);
    err = {"", ""};
    try {
        return std::make_unique<CRuleBase>(&path[0]);
    } catch (ESyntax* e) {
        err = {e->m_msg ? e->m_msg : "", e->m_text ? e->m_text : "(null)"};
        delete e;
    }
    return nullptr;
}

std::string replaced(std::string text,
                     const std::vector<std::pair<std::string, std::string>>& edits)
{
    for (const auto& [from, to] : edits) {
        std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// doInference of both bases over a grid of inputs across the contexts.
void expectEqualInference(CRuleBase& a, CRuleBase& b)
{
    ASSERT_EQ(a.nAntVar(), b.nAntVar());
    const int n = a.nAntVar();
    const int steps = 7;
    std::vector<int> at(static_cast<std::size_t>(n), 0);
    for (;;) {
        std::vector<double> x(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            double lo = a.getVarContextLow(i);
            double hi = a.getVarContextHigh(i);
            x[static_cast<std::size_t>(i)]
                = lo + (hi - lo) * at[static_cast<std::size_t>(i)] / (steps - 1);
        }
        std::vector<double> y = x;
        double ra = a.doInference(x.data());
        double rb = b.doInference(y.data());
        EXPECT_TRUE(same(ra, rb)) << "x0=" << x[0] << ": " << ra << " vs " << rb;
        int i = 0;
        while (i < n && ++at[static_cast<std::size_t>(i)] == steps)
            at[static_cast<std::size_t>(i++)] = 0;
        if (i == n)
            break;
    }
}

} // namespace

TEST(RuleBaseWriterTest, ExampleBaseGivesTheExampleFile)
{
    ScratchDir dir("rb_example");
    auto rb = exampleBase();
    EXPECT_EQ(written(*rb, dir, "out.txt"), fixture("example.txt"));
}

TEST(RuleBaseWriterTest, MethodKeysByHandler)
{
    CRuleBase rb;
    for (const auto& row : CRuleBase::m_infTable)
        EXPECT_STREQ(rb.getInfName(reinterpret_cast<void*>(row.handler)), row.key);
    for (const auto& row : CRuleBase::m_defTable)
        EXPECT_STREQ(rb.getDefName(reinterpret_cast<void*>(row.handler)), row.key);
    EXPECT_STREQ(rb.getInfName(reinterpret_cast<void*>(&fixture)), "");
    EXPECT_STREQ(rb.getDefName(nullptr), "");
    EXPECT_STREQ(rb.getInfName(reinterpret_cast<void*>(CRuleBase::m_infCrispTable[0].handler)),
                 "Logical_Deduction");
}

TEST(RuleBaseFileTest, WriteReadWriteKeepsBytesAndInference)
{
    ScratchDir dir("rb_roundtrip");
    struct Case {
        const char* what;
        std::unique_ptr<CRuleBase> rb;
    } cases[] = {
        {"example", exampleBase()},
        {"learned", learnedBase()},
        {"takagi-sugeno demo", std::make_unique<CRuleBase>(enums::takagi_sugeno)},
        {"singleton demo", std::make_unique<CRuleBase>(enums::singleton)},
        {"linguistic demo", std::make_unique<CRuleBase>(enums::linguistic)},
        {"basic, no rules", basicBase(false)},
        {"basic", basicBase(true)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string first = written(*c.rb, dir, "first.txt");
        std::string path = (dir.path() / "first.txt").string();
        CRuleBase back(&path[0]);
        EXPECT_EQ(written(back, dir, "second.txt"), first);
        EXPECT_STREQ(back.m_name, path.c_str());
        EXPECT_EQ(back.getRules(), c.rb->getRules());
        if (c.rb->nRules() > 0)
            expectEqualInference(*c.rb, back);
    }
}

TEST(RuleBaseFileTest, ReadBaseHoldsWhatWasWritten)
{
    ScratchDir dir("rb_read");
    std::string path = dir.write("example.txt", fixture("example.txt"));
    CRuleBase rb(&path[0]);

    EXPECT_EQ(rb.m_comment, nullptr);
    EXPECT_EQ(rb.getTypeOfBase(), enums::linguistic);
    EXPECT_EQ(rb.m_infMethod, CRuleBase::m_infTable[1].handler);
    EXPECT_EQ(rb.m_defMethod, CRuleBase::m_defTable[2].handler);
    EXPECT_FALSE(rb.m_useFilter);
    ASSERT_EQ(rb.nAntVar(), 2);
    ASSERT_EQ(rb.nSucVar(), 1);
    ASSERT_EQ(rb.nRules(), 2);
    EXPECT_EQ(rb.getVarSet(0), rb.getVarSet(1)); // the alias shares the object
    EXPECT_STREQ(rb.getVarName(-1), "y");
    EXPECT_EQ(rb.getVarContextLow(-1), -1);
    EXPECT_EQ(rb.getVarDisc(1), 301);
    EXPECT_EQ(rb.m_enabled[0], 1);
    EXPECT_EQ(rb.m_enabled[1], 0);
    EXPECT_STREQ(rb.getSucExpression(0, 1), "me");

    auto* x = dynamic_cast<CLinguisticSettings*>(rb.getVarSet(0));
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->m_userTerms.GetSize(), 1);
    CNamedElement<CFuzzySet>* low = x->m_userTerms[0];
    EXPECT_STREQ(low->m_names[0], "low");
    EXPECT_STREQ(low->m_names[1], "l");
    EXPECT_EQ(low->m_names[2], nullptr);
    double p[3];
    static_cast<CFuzzyParamSet*>(low->m_element)->getParams(p);
    EXPECT_EQ(p[1], 0.2);
    EXPECT_EQ(p[2], 0.4);
}

TEST(RuleBaseWriterTest, ContextBoundsThatGWouldJoinKeepEveryDigit)
{
    ScratchDir dir("rb_context");
    CRuleBase rb;
    rb.m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    const double lo = 1.0000001;
    const double hi = 1.0000004;
    rb.m_antVars.Add(new CFuzzyVariable(strnew("x"), new CLinguisticSettings(lo, hi), 301));
    rb.m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(0, 1), 301));
    setRules(rb, {rule({"sm", "bi"})});

    std::string first = written(rb, dir, "first.txt");
    EXPECT_EQ(first.find("context=<1,1>"), std::string::npos);
    EXPECT_NE(first.find("context=<0,1>"), std::string::npos);
    std::string path = (dir.path() / "first.txt").string();
    CRuleBase back(&path[0]);
    EXPECT_EQ(back.getVarContextLow(0), lo);
    EXPECT_EQ(back.getVarContextHigh(0), hi);
    EXPECT_EQ(written(back, dir, "second.txt"), first);
}

TEST(RuleBaseWriterTest, CommentBlockOnlyForAComment)
{
    ScratchDir dir("rb_comment");
    auto rb = learnedBase();
    std::string text = written(*rb, dir, "a.txt");
    EXPECT_EQ(text.rfind("!COMMENT!\nAhoj\n!END_COMMENT!\n\nTypeOfDescription=linguistic\n", 0),
              0u);

    delete[] rb->m_comment;
    rb->m_comment = strnew("two\nlines ");
    text = written(*rb, dir, "b.txt");
    EXPECT_EQ(text.rfind("!COMMENT!\ntwo\nlines \n!END_COMMENT!\n\n", 0), 0u);
    std::string path = (dir.path() / "b.txt").string();
    CRuleBase back(&path[0]);
    EXPECT_STREQ(back.m_comment, "two\nlines ");

    delete[] rb->m_comment;
    rb->m_comment = strnew("");
    EXPECT_EQ(written(*rb, dir, "c.txt").rfind("TypeOfDescription=", 0), 0u);
}

TEST(RuleBaseWriterTest, RefusesWhatItCannotWriteBeforeTouchingTheFile)
{
    ScratchDir dir("rb_refuse");
    auto rename = [](CRuleBase& rb, int var, const char* name) {
        CFuzzyVariable* v = rb.getFVar(var);
        delete[] v->m_name;
        v->m_name = strnew(name);
    };
    auto comment = [](CRuleBase& rb, const char* text) {
        delete[] rb.m_comment;
        rb.m_comment = strnew(text);
    };
    auto vocabulary
        = [](CRuleBase& rb, int var) { return static_cast<CBasicSettings*>(rb.getVarSet(var)); };
    auto rename1 = [](char*& name, const char* to) {
        delete[] name;
        name = strnew(to);
    };
    auto replaceElement = [](auto* named, auto* element) {
        delete named->m_element;
        named->m_element = element;
    };
    auto termName = [](CRuleBase& rb, const char* name) {
        auto* s = static_cast<CBasicSettings*>(rb.getVarSet(0));
        char*& first = s->m_userTerms[0]->m_names[0];
        delete[] first;
        first = strnew(name);
    };
    const char* prefix = "cannot write to a rule-base file: ";
    std::vector<std::pair<std::string, std::function<void(CRuleBase&)>>> cases = {
        {"variable name", [&](CRuleBase& rb) { rename(rb, 0, "x,1"); }},
        {"variable name", [&](CRuleBase& rb) { rename(rb, -1, " y"); }},
        {"variable name", [&](CRuleBase& rb) { rename(rb, -1, "y\xe9"); }},
        {"variable name", [&](CRuleBase& rb) { rename(rb, -1, "ENDRULES"); }},
        {"variable name", [&](CRuleBase& rb) { rename(rb, -1, "y settings=tesk"); }},
        {"variable name", [&](CRuleBase& rb) { rename(rb, -1, ""); }},
        {"alias to a variable whose name an alias cannot hold",
         [&](CRuleBase& rb) { rename(rb, 0, "x(1)"); }},
        {"comment", [&](CRuleBase& rb) { comment(rb, "see the RULES below"); }},
        {"comment", [&](CRuleBase& rb) { comment(rb, "InfMethod=LLogInfFuz"); }},
        {"comment", [&](CRuleBase& rb) { comment(rb, "ends in CR\r"); }},
        {"user term name", [&](CRuleBase& rb) { termName(rb, "lo,w"); }},
        {"user term name", [&](CRuleBase& rb) { termName(rb, "low "); }},
        {"user term name", [&](CRuleBase& rb) { termName(rb, "type=low"); }},
        // The reader places every user term on its description's context.
        {"user term on a universe other than its description's context",
         [&](CRuleBase& rb) {
             replaceElement(vocabulary(rb, 0)->m_userTerms[0],
                            new CFuzzyTriangSet(0, 0.2, 0.4, 0, 0.5));
         }},
        {"user term on a universe other than its description's context",
         [&](CRuleBase& rb) {
             replaceElement(vocabulary(rb, 0)->m_userTerms[0],
                            new CFuzzyTriangSet(0, 0.2, 0.4, -1, 1));
         }},
        {"expression",
         [&](CRuleBase& rb) {
             CValue* v = rb.getValue(1, 1);
             delete[] v->m_text;
             v->m_text = strnew("s\"m");
         }},
        // Found by fuzzing: the reader took the tag in the rule for a
        // section of its own ("variables out of order").
        {"expression",
         [&](CRuleBase& rb) {
             CValue* v = rb.getValue(-1, 0);
             delete[] v->m_text;
             v->m_text = strnew("ze\nSucVariable1\n name");
         }},
        // 2 · 300 times the width overflows: the reader would refuse it.
        {"context too wide for inference",
         [&](CRuleBase& rb) { rb.getVarSet(-1)->m_mainUniv.m_bounds[0].high = 3e305; }},
        {"discretization", [&](CRuleBase& rb) { rb.getFVar(-1)->m_discretization = 1; }},
        {"discretization", [&](CRuleBase& rb) { rb.getFVar(-1)->m_discretization = 100001; }},
        {"inference method does not fit the type of description",
         [&](CRuleBase& rb) { rb.m_infMethod = CRuleBase::m_infSingleTable[0].handler; }},
        // The alias would read back with x1's grid of 301.
        {"alias to a variable of another discretization",
         [&](CRuleBase& rb) { rb.getFVar(1)->m_discretization = 5; }},
        {"user modifiers the file cannot hold",
         [&](CRuleBase& rb) {
             vocabulary(rb, 0)->m_modifiers.Add(
                 new CNamedElement<C1ArgOper>(new CModifier(3), "qu", nullptr));
         }},
        {"user modifiers the file cannot hold",
         [&](CRuleBase& rb) {
             replaceElement(vocabulary(rb, -1)->m_modifiers[0], new CModifier(2));
         }},
        {"user modifiers the file cannot hold",
         [&](CRuleBase& rb) { rename1(vocabulary(rb, -1)->m_modifiers[0]->m_names[1], "non"); }},
        {"user modifiers the file cannot hold",
         [&](CRuleBase& rb) {
             auto& mods = vocabulary(rb, 0)->m_modifiers;
             delete mods[0];
             mods.RemoveAt(0);
         }},
        {"user connectives the file cannot hold",
         [&](CRuleBase& rb) {
             vocabulary(rb, -1)->m_operators.Add(
                 new CNamedElement<C2ArgOper>(new CProductTNorm, "times", nullptr));
         }},
        {"user connectives the file cannot hold",
         [&](CRuleBase& rb) {
             replaceElement(vocabulary(rb, 0)->m_operators[0], new CProductTNorm);
         }},
        {"user connectives the file cannot hold",
         [&](CRuleBase& rb) { rename1(vocabulary(rb, 0)->m_operators[1]->m_names[0], "OR"); }},
    };
    for (auto& [msg, change] : cases) {
        auto rb = exampleBase();
        change(*rb);
        std::string path = dir.write("kept.txt", "kept\n");
        try {
            rb->savetofile(&path[0]);
            ADD_FAILURE() << "written: " << msg;
        } catch (ESyntax* e) {
            EXPECT_EQ(std::string(e->m_msg), prefix + msg);
            delete e;
        }
        EXPECT_EQ(dir.read("kept.txt"), "kept\n") << msg;
    }
}

// What the reader refuses for its cost or its size is not written either,
// and a file that would grow past the reader's length leaves the old one.
TEST(RuleBaseWriterTest, RefusesABaseBeyondTheReadersBounds)
{
    ScratchDir dir("rb_bounds");
    std::string path = dir.write("kept.txt", "kept\n");
    auto refusal = [&](CRuleBase& rb) {
        try {
            rb.savetofile(&path[0]);
        } catch (ESyntax* e) {
            std::string msg = e->m_msg;
            delete e;
            return msg;
        }
        return std::string("written");
    };
    const std::string prefix = "cannot write to a rule-base file: ";

    // Smoothing over four antecedents: even at a corner of the contexts,
    // 41^4 inferences without a rule firing pass the limit. Over three, an
    // answer at a corner can stay within it: written, and its answers are
    // judged as they are done.
    for (int nAnt : {3, 4}) {
        auto smooth = std::make_unique<CRuleBase>();
        smooth->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
        auto* x = new CLinguisticSettings(0, 1);
        for (int i = 0; i < nAnt; ++i)
            smooth->m_antVars.Add(
                new CFuzzyVariable(strnew(("x" + std::to_string(i)).c_str()), x, 301));
        smooth->m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(-1, 1), 301));
        std::vector<std::string> first(static_cast<size_t>(nAnt), "sm"), second = first;
        first.push_back("ze");
        second.push_back("me");
        setRules(*smooth, {rule(first), rule(second)});
        smooth->m_defMethod = &SmoothDeffuzLingExpr;
        EXPECT_EQ(refusal(*smooth),
                  nAnt == 3 ? "written"
                            : prefix + "defuzzification method too costly for this rule base")
            << nAnt;
        dir.write("kept.txt", "kept\n");
    }

    // A consequent of 201 words on a grid of 100000 points: 2.01 · 10^7 points.
    std::string words = "sm";
    for (int i = 1; i < 100; ++i)
        words += " or sm";
    words += " or me";
    auto many = exampleBase();
    setRules(*many, {rule({"sm", "bi", words})});
    many->getFVar(-1)->m_discretization = 100000;
    EXPECT_EQ(refusal(*many),
              prefix + "meanings need more discretized points than the reader takes");
    EXPECT_EQ(dir.read("kept.txt"), "kept\n");

    // A comment longer than the reader takes.
    auto example = exampleBase();
    delete[] example->m_comment;
    example->m_comment = strnew(std::string(rb_file::kMaxFileBytes, 'c').c_str());
    errno = 0;
    EXPECT_EQ(example->savetofile(&path[0]), -1);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(dir.read("kept.txt"), "kept\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Expressions number user terms 0 to 99: the example's description with
// 100 user terms is written and read back, and the rules' "u99" answers as
// that term. The description refuses a 101st (and deletes it), so the base
// is written as before.
TEST(RuleBaseWriterTest, AHundredUserTermsAndNoMore)
{
    ScratchDir dir("rb_hundred");
    auto rb = exampleBase();
    auto* x = static_cast<CBasicSettings*>(rb->getVarSet(0));
    for (int k = 1; k < 100; ++k)
        x->m_userTerms.Add(new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, k / 100.0, 1, 0, 1),
                                                        ("u" + std::to_string(k)).c_str(),
                                                        nullptr));
    setRules(*rb, {rule({"u99", "bi", "ze"}), rule({"bi", "sm", "me"}, false)});
    const std::string first = written(*rb, dir, "hundred.txt");
    std::string path = (dir.path() / "hundred.txt").string();
    CRuleBase back(&path[0]);
    EXPECT_EQ(static_cast<CBasicSettings*>(back.getVarSet(0))->m_userTerms.GetSize(), 100);
    expectEqualInference(*rb, back);

    try {
        x->m_userTerms.Add(
            new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(0, 0.5, 1, 0, 1), "u100", nullptr));
        ADD_FAILURE() << "a 101st user term was added";
    } catch (ESyntax* e) {
        EXPECT_STREQ(e->m_msg, "a description holds at most 100 user terms");
        EXPECT_STREQ(e->m_text, "u100");
        delete e;
    }
    EXPECT_EQ(x->m_userTerms.GetSize(), 100);
    EXPECT_EQ(written(*rb, dir, "again.txt"), first);
}

// The fuzzer read a triang section with a user term of its own; the writer
// wrote the section without it, and the rule that used the term no longer
// read back. Such a description is refused instead.
TEST(RuleBaseWriterTest, RefusesATriangDescriptionWithATermOfItsOwn)
{
    ScratchDir dir("rb_triang");
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    auto* t = new CTriangSettings(0, 10);
    t->m_userTerms.Add(
        new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(4, 5, 6, 0, 10), "peak", nullptr));
    rb->m_antVars.Add(new CFuzzyVariable(strnew("t"), t, 101));
    rb->m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(0, 1), 301));
    setRules(*rb, {rule({"peak", "bi"}), rule({"sm", "sm"})});
    std::string path = dir.write("kept.txt", "kept\n");
    try {
        rb->savetofile(&path[0]);
        ADD_FAILURE() << "written";
    } catch (ESyntax* e) {
        EXPECT_STREQ(e->m_msg,
                     "cannot write to a rule-base file: user terms of a triang description");
        delete e;
    }
    EXPECT_EQ(dir.read("kept.txt"), "kept\n");

    // With its standard terms only, the same description is written and read back.
    auto plain = std::make_unique<CRuleBase>();
    plain->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    plain->m_antVars.Add(new CFuzzyVariable(strnew("t"), new CTriangSettings(0, 10), 301));
    plain->m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(0, 1), 301));
    setRules(*plain, {rule({"me", "bi"})});
    path = (dir.path() / "plain.txt").string();
    ASSERT_EQ(plain->savetofile(&path[0]), 0);
    CRuleBase back(&path[0]);
    EXPECT_EQ(back.nRules(), 1);
    EXPECT_STREQ(back.getAntExpression(0, 0), "me");
}

// The writer compared only the number of a triang description's terms, and
// wrote a triang variable whatever its grid: the reader gives the section
// the standard terms, hedges and the grid of the variable read before it.
TEST(RuleBaseWriterTest, RefusesATriangDescriptionThatWouldNotReadBackTheSame)
{
    ScratchDir dir("rb_triang_moved");
    auto terms
        = [](CRuleBase& rb) { return &static_cast<CBasicSettings*>(rb.getVarSet(1))->m_userTerms; };
    const char* prefix = "cannot write to a rule-base file: ";
    std::vector<std::pair<std::string, std::function<void(CRuleBase&)>>> cases = {
        {"user terms of a triang description",
         [&](CRuleBase& rb) {
             CNamedElement<CFuzzySet>* me = (*terms(rb))[1];
             delete me->m_element;
             me->m_element = new CFuzzyTriangSet(2, 5, 8, 0, 10);
         }},
        {"user terms of a triang description",
         [&](CRuleBase& rb) {
             CNamedElement<CFuzzySet>*& sm = (*terms(rb))[0];
             CNamedElement<CFuzzySet>*& bi = (*terms(rb))[2];
             std::swap(sm, bi);
         }},
        {"user terms of a triang description",
         [&](CRuleBase& rb) {
             char*& name = (*terms(rb))[1]->m_names[1];
             delete[] name;
             name = strnew("mid");
         }},
        {"user modifiers the file cannot hold",
         [&](CRuleBase& rb) {
             auto* s = static_cast<CBasicSettings*>(rb.getVarSet(1));
             static_cast<CModifier*>(s->m_modifiers[1]->m_element)->m_exponent = 0.25;
         }},
        // It would read back with the grid of x, 301.
        {"discretization of a triang description",
         [&](CRuleBase& rb) { rb.getFVar(1)->m_discretization = 101; }},
    };
    for (auto& [msg, change] : cases) {
        auto rb = std::make_unique<CRuleBase>();
        rb->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
        rb->m_antVars.Add(new CFuzzyVariable(strnew("x"), new CLinguisticSettings(0, 1), 301));
        rb->m_antVars.Add(new CFuzzyVariable(strnew("t"), new CTriangSettings(0, 10), 301));
        rb->m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(0, 1), 301));
        setRules(*rb, {rule({"sm", "ve me", "bi"}), rule({"bi", "sm", "sm"})});
        std::string path = (dir.path() / "t.txt").string();
        ASSERT_EQ(rb->savetofile(&path[0]), 0);
        change(*rb);
        path = dir.write("kept.txt", "kept\n");
        try {
            rb->savetofile(&path[0]);
            ADD_FAILURE() << "written: " << msg;
        } catch (ESyntax* e) {
            EXPECT_EQ(std::string(e->m_msg), prefix + msg);
            EXPECT_STREQ(e->m_text, "t");
            delete e;
        }
        EXPECT_EQ(dir.read("kept.txt"), "kept\n") << msg;
    }
}

TEST(RuleBaseWriterTest, UnwritablePathGivesMinusOne)
{
    ScratchDir dir("rb_nopath");
    auto rb = exampleBase();
    std::string path = (dir.path() / "missing" / "rb.txt").string();
    EXPECT_EQ(rb->savetofile(&path[0]), -1);
}

TEST(RuleBaseWriterTest, AWriteThatFailsPartWayKeepsTheFileThatWasThere)
{
    ScratchDir dir("rb_fails");
    auto rb = exampleBase();
    std::string path = dir.write("rb.txt", "kept\n");
    {
        FileSizeLimit limit(64);
        errno = 0;
        EXPECT_EQ(rb->savetofile(&path[0]), -1);
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(dir.read("rb.txt"), "kept\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left

    ASSERT_EQ(rb->savetofile(&path[0]), 0);
    EXPECT_EQ(dir.read("rb.txt"), fixture("example.txt"));

    // A device is written in place, never replaced.
    char full[] = "/dev/full";
    errno = 0;
    EXPECT_EQ(rb->savetofile(full), -1);
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_TRUE(std::filesystem::is_character_file(full));
}

TEST(RuleBaseReaderTest, ContextsAsWideAsInferenceCanTakeAreRead)
{
    // The succedent's context scaled by 2^1013: 600 times its width of 2^1014
    // is still finite, so the base answers the example's answers scaled
    // exactly (a power of two changes no rounding).
    ScratchDir dir("rb_wide");
    const std::string example = fixture("example.txt");
    const double scale = std::ldexp(1.0, 1013);
    char bounds[80];
    std::snprintf(bounds, sizeof bounds, "context=<%.17g,%.17g>", -scale, scale);
    ReadError err;
    auto plain = readText(dir, example, err);
    ASSERT_TRUE(plain) << err.msg;
    auto wide = readText(dir, replaced(example, {{"context=<-1,1>", bounds}}), err);
    ASSERT_TRUE(wide) << err.msg;
    ASSERT_EQ(wide->getVarContextHigh(-1), scale);
    for (double x : {0.0, 0.1, 0.5, 0.9, 1.0}) {
        double a[2] = {x, 1 - x};
        double b[2] = {x, 1 - x};
        EXPECT_EQ(wide->doInference(b), plain->doInference(a) * scale) << x;
    }
}

TEST(RuleBaseReaderTest, MalformedFilesAndTheirMessages)
{
    ScratchDir dir("rb_bad");
    const std::string example = fixture("example.txt");
    struct Case {
        std::vector<std::pair<std::string, std::string>> edits;
        const char* msg;
        const char* textStart; // the attached text begins so; NULL: none
    } cases[] = {
        {{{"END_RULES", "END"}}, "bad file type", nullptr},
        {{{"=linguistic\nInf", "=fuzzy\nInf"}}, "unknown type of description ", "fuzzy\nInf"},
        {{{"AntVariable2\n name", "AntVariable3\n name"}},
         "variables out of order",
         "AntVariable3"},
        {{{"End_AntVariable2", "End_AntVariable5"}},
         "Variable dont match End_Variable",
         "AntVariable2"},
        {{{"End_SucVariable1", "End_Suc"}}, "Variable dont match End_Variable", "SucVariable1"},
        {{{" name=y", " nam=y"}}, "missing: name", nullptr},
        {{{"name=x1", "name=x\xe9"}}, "bad character in name", "x\xe9"},
        {{{" settings=linguistic\n context=<-1", " setting=linguistic\n context=<-1"}},
         "missing: settings",
         nullptr},
        {{{"context=<-1,1>", "context=-1,1"}}, "missing: context", nullptr},
        {{{"context=<-1,1>", "context=<-1;1>"}}, "bad context bounds", "context=<-1;1>"},
        {{{"context=<-1,1>", "context=<1,-1>"}}, "bad context bounds", "context=<1,-1>"},
        {{{"context=<-1,1>", "context=<1,1>"}}, "bad context bounds", "context=<1,1>"},
        {{{"context=<-1,1>", "context=<nan,1>"}}, "bad context bounds", "context=<nan"},
        {{{"context=<-1,1>", "context=<-1,inf>"}}, "bad context bounds", "context=<-1,inf"},
        // 2 · 300 times the width overflows.
        {{{"context=<-1,1>", "context=<-1,3e305>"}}, "bad context bounds", "context=<-1,3e305"},
        {{{"context=<-1,1>", "context=<-1e308,1e308>"}}, "bad context bounds", "context=<-1e308"},
        {{{"<-1,1>\n discretization=301", "<-1,1>\n"}}, "missing: discretization", nullptr},
        {{{"discretization=301", "discretization=1"}}, "bad value of discretization", nullptr},
        {{{"discretization=301", "discretization=x"}}, "bad value of discretization", nullptr},
        {{{"discretization=301", "discretization=100001"}}, "bad value of discretization", nullptr},
        {{{"=linguistic\nInf", "=takagi_sugeno\nInf"}},
         "wrong settings type for a given description type",
         "1\n name=y"},
        {{{"settings=linguistic", "settings=tesk"}},
         "wrong settings type for a given description type",
         "1\n name=x1"},
        {{{"=linguistic\nInf", "=singleton\nInf"}, {"settings=linguistic", "settings=tesk"}},
         "Takagi-Sugeno or singleton type variable among antecedents",
         "1\n name=x1"},
        {{{"alias(x1)", "alias x1"}}, "missing: (", "alias x1"},
        {{{"alias(x1)", "alias(x1"}}, "missing: )", "alias(x1"},
        {{{"alias(x1)", "alias(y)"}}, "alias to nonexistent variable ", "alias(y)"},
        {{{"settings=linguistic", "settings=fancy"}}, "unknown type of settings ", "fancy"},
        {{{"0.94\n UserTerm", "\n UserTerm"}}, "missing or bad parameter", "1\n name=x1"},
        {{{"0.05 0.304 0.4 0.94\n UserTerm", "0.304 0.05 0.4 0.94\n UserTerm"}},
         "missing or bad parameter",
         "1\n name=x1"},
        {{{" End_UserTerm", ""}}, "missing: End_UserTerm", "UserTerm\n  name=low"},
        {{{"  name=low", "  nome=low"}}, "missing: name", nullptr},
        {{{"type=triang", "type= triang"}}, "unknown type of fuzzy set ", " triang"},
        {{{"type=triang", "kind=triang"}}, "unknown type of fuzzy set ", "(null)"},
        {{{"parameters= 0 0.2 0.4", "parameters= 0 0.2"}}, "missing or bad parameter", " 0 0.2"},
        {{{"parameters= 0 0.2 0.4", "parameters= 0.4 0.2 0"}},
         "missing or bad parameter",
         " 0.4 0.2 0"},
        {{{"type=triang\n  parameters= 0 0.2 0.4", "type=gaussian\n  parameters= 0 0.2 0.4 0.1"}},
         "missing or bad parameter",
         " 0 0.2 0.4 0.1"},
        {{{"InfMethod=", "Inf_Method="}}, "missing: InfMethod", nullptr},
        {{{"InfMethod=Logical", "InfMethod=Magical"}},
         "unknown type of inference method ",
         "Magical_Deduction"},
        {{{"InfMethod=Logical_Deduction", "InfMethod=Takagi-Sugeno Inference"}},
         "inference method does not fit the type of description ",
         "Takagi-Sugeno Inference"},
        {{{"DefuzzMethod=", "Defuzz="}}, "missing: DefuzzMethod", nullptr},
        {{{"DefuzzMethod=Simp", "DefuzzMethod=Hard"}},
         "unknown type of defuzzification method ",
         "HardDefuzz"},
        {{{"NumberOfAntecedentVariables=2", "NumberOfAntecedents=2"}},
         "missing: NumberOfAntecedentVariables",
         nullptr},
        {{{"NumberOfAntecedentVariables=2", "NumberOfAntecedentVariables=3"}},
         "bad value of NumberOfAntecedentVariables",
         nullptr},
        {{{"NumberOfSuccedentVariables=1", "NumberOfSuccedentVariables=0"}},
         "bad value of NumberOfSuccedentVariables",
         nullptr},
        {{{"NumberOfSuccedentVariables=1", "NumberOfSuccedents=1"}},
         "missing: NumberOfSuccedentVariables",
         nullptr},
        {{{"NumberOfRules=2", "Rules=2"}}, "missing: NumberOfRules", nullptr},
        {{{"NumberOfRules=2", "NumberOfRules=two"}}, "bad value of NumberOfRules", nullptr},
        {{{"| \"me\"", "| \"me"}}, "error in rules", nullptr},
        {{{"\"sm\" | \"me\"", "\"sm\" \"me\""}}, "error in rules", nullptr},
        {{{"\"bi\" \"sm\" |", "\"bi\" \"sm |"}}, "error in rules", nullptr},
    };
    for (const Case& c : cases) {
        ReadError err;
        auto rb = readText(dir, replaced(example, c.edits), err);
        EXPECT_FALSE(rb) << c.msg;
        EXPECT_EQ(err.msg, c.msg) << c.edits[0].second;
        if (c.textStart)
            EXPECT_EQ(err.text.rfind(c.textStart, 0), 0u) << c.msg << ": " << err.text;
        else
            EXPECT_EQ(err.text, "(null)") << c.msg;
    }

    ReadError err;
    std::string missing = (dir.path() / "none.txt").string();
    try {
        CRuleBase rb(&missing[0]);
        ADD_FAILURE();
    } catch (ESyntax* e) {
        EXPECT_STREQ(e->m_msg, "cannot read file by open");
        EXPECT_STREQ(e->m_text, missing.c_str());
        delete e;
    }
}

// User terms are numbered 0 to 99 in expressions, so a description takes
// 100 and the reader refuses the 101st, also when an alias adds it.
TEST(RuleBaseReaderTest, AHundredUserTermsAndNoMore)
{
    ScratchDir dir("rb_hundred_read");
    auto terms = [](int from, int to) {
        std::string blocks;
        for (int k = from; k < to; ++k)
            blocks += " UserTerm\n  name=u" + std::to_string(k)
                + "\n  type=triang\n  parameters= 0 0.5 1\n End_UserTerm\n";
        return blocks;
    };
    struct Case {
        int own;   // terms in x1's section besides "low"
        int alias; // terms in x2's, an alias of x1
        const char* msg;
    } cases[] = {
        {99, 0, ""},
        {60, 39, ""},
        {100, 0, "more than 100 user terms in variable x1"},
        {60, 40, "more than 100 user terms in variable x2"},
    };
    for (const Case& c : cases) {
        const std::string text
            = replaced(fixture("example.txt"),
                       {{" End_UserTerm\nEnd_AntVariable1",
                         " End_UserTerm\n" + terms(1, c.own + 1) + "End_AntVariable1"},
                        {" settings=alias(x1)\n",
                         " settings=alias(x1)\n" + terms(c.own + 1, c.own + c.alias + 1)}});
        ReadError err;
        auto rb = readText(dir, text, err);
        EXPECT_EQ(err.msg, c.msg) << c.own << " + " << c.alias;
        if (rb) {
            EXPECT_EQ(static_cast<CBasicSettings*>(rb->getVarSet(0))->m_userTerms.GetSize(), 100);
        }
    }
}

TEST(RuleBaseReaderTest, BadExpressionsReachTheCallerAsRuleBaseErrors)
{
    ScratchDir dir("rb_badexpr");
    std::string path
        = dir.write("in.txt", replaced(fixture("example.txt"), {{"| \"me\"", "| \"mm\""}}));
    try {
        CRuleBase rb(&path[0]);
        ADD_FAILURE();
    } catch (ESyntaxRB* e) {
        ASSERT_EQ(e->m_nRules, 2);
        EXPECT_EQ(e->m_sucErr[0], 0);
        EXPECT_EQ(e->m_sucErr[1], 1);
        delete e;
    }
}

TEST(RuleBaseReaderTest, AcceptsMoreThanTheWriterWrites)
{
    ScratchDir dir("rb_liberal");
    ReadError err;
    auto rb = readText(dir, fixture("liberal.txt"), err);
    ASSERT_NE(rb, nullptr) << err.msg << ": " << err.text;
    EXPECT_STREQ(rb->m_comment, "A hand-made base.\r\nInfMethod=LZadInfFuz is only a comment here");
    EXPECT_EQ(rb->getTypeOfBase(), enums::linguistic);
    // The comment's "InfMethod=" comes first and is the one that counts.
    EXPECT_EQ(rb->m_infMethod, CRuleBase::m_infTable[6].handler);
    EXPECT_EQ(rb->m_defMethod, CRuleBase::m_defTable[0].handler);
    EXPECT_TRUE(rb->m_useFilter);
    ASSERT_EQ(rb->nAntVar(), 2);
    ASSERT_EQ(rb->nSucVar(), 1);
    EXPECT_STREQ(rb->getVarSet(0)->getName(), "triang");
    EXPECT_EQ(rb->getVarDisc(0), 301); // first variable: the usual grid
    EXPECT_EQ(rb->getVarDisc(-1), 51); // the alias takes b's
    EXPECT_STREQ(rb->getVarName(1), "b c");
    EXPECT_EQ(rb->getVarSet(-1), rb->getVarSet(1));

    auto* b = static_cast<CBasicSettings*>(rb->getVarSet(1));
    ASSERT_EQ(b->m_userTerms.GetSize(), 1);
    char** names = b->m_userTerms[0]->m_names;
    ASSERT_NE(names, nullptr);
    EXPECT_STREQ(names[0], " one");
    EXPECT_STREQ(names[1], "two");
    EXPECT_STREQ(names[2], "three");
    EXPECT_EQ(names[3], nullptr);

    ASSERT_EQ(rb->nRules(), 3);
    EXPECT_STREQ(rb->getAntExpression(0, 0), "sm");
    EXPECT_STREQ(rb->getAntExpression(1, 1), "ve sm");
    EXPECT_STREQ(rb->getSucExpression(0, 1), "two");
    EXPECT_STREQ(rb->getSucExpression(0, 2), "three");
    EXPECT_EQ(rb->m_enabled[1], 0);
}

TEST(RuleBaseReaderTest, MethodKeysAndShortNames)
{
    ScratchDir dir("rb_methods");
    const std::string example = fixture("example.txt");
    struct Case {
        const char* value;
        int row;
    } cases[] = {
        {"Fuzzy_Approximation-logical", 0},
        {"LLogInfPreCrisp", 1},
        {"LLogInfFuz", 2},
        {"LZadInfCrisp", 3},
        {"LZadInfCrispProd", 3},
        {"LZadInfCrispLuk", 3},
        {"Fuzzy_Approximation-func_prod", 4},
        {"Fuzzy_Approximation-func_luk", 5},
        {"LZadInfFuz", 6},
    };
    for (const Case& c : cases) {
        ReadError err;
        auto rb = readText(dir, replaced(example, {{"Logical_Deduction", c.value}}), err);
        ASSERT_NE(rb, nullptr) << c.value << ": " << err.msg;
        EXPECT_EQ(rb->m_infMethod, CRuleBase::m_infTable[c.row].handler) << c.value;
    }
    const char* defs[] = {"SimpleCOG", "ModCOG", "SimpDefuzzLingExpression",
                          "DefuzZURN", "MOM",    "SmoothDeffuzLingExpr"};
    for (int row = 0; row < 6; ++row) {
        ReadError err;
        auto rb = readText(dir, replaced(example, {{"SimpDefuzzLingExpression", defs[row]}}), err);
        ASSERT_NE(rb, nullptr) << defs[row] << ": " << err.msg;
        EXPECT_EQ(rb->m_defMethod, CRuleBase::m_defTable[row].handler) << defs[row];
    }
    struct Filter {
        const char* value;
        bool on;
    } filters[] = {{"true", true}, {"  trueish", true}, {"TRUE", false}, {"false", false}};
    for (const Filter& f : filters) {
        ReadError err;
        auto rb = readText(
            dir,
            replaced(example, {{"UseFuzzyFilter=false", std::string("UseFuzzyFilter=") + f.value}}),
            err);
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->m_useFilter, f.on) << f.value;
    }
}

TEST(RuleBaseReaderTest, DeclaredRuleCountAgainstTheLines)
{
    ScratchDir dir("rb_count");
    const std::string example = fixture("example.txt");
    struct Case {
        const char* declared;
        int rules;
        const char* warning;
    } cases[] = {
        {"5", 2, "warning: bad value of NumberOfRules=5, new value NumberOfRules=2\n"},
        {"1", 1, ""},
        {"2", 2, ""},
        {"-3", 0, "warning: bad value of NumberOfRules=-3, new value NumberOfRules=0\n"},
        {"0", 0, ""},
        {"+0005", 2, "warning: bad value of NumberOfRules=5, new value NumberOfRules=2\n"},
        // Counts past the range of int are printed as the file declares them.
        {"2147483648", 2,
         "warning: bad value of NumberOfRules=2147483648, new value NumberOfRules=2\n"},
        {"-2147483649", 0,
         "warning: bad value of NumberOfRules=-2147483649, new value NumberOfRules=0\n"},
        {"00123456789012345678901234567890", 2,
         "warning: bad value of NumberOfRules=123456789012345678901234567890, new value "
         "NumberOfRules=2\n"},
    };
    for (const Case& c : cases) {
        ReadError err;
        testing::internal::CaptureStdout();
        auto rb = readText(
            dir,
            replaced(example, {{"NumberOfRules=2", std::string("NumberOfRules=") + c.declared}}),
            err);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.warning) << c.declared;
        ASSERT_NE(rb, nullptr) << c.declared << ": " << err.msg;
        EXPECT_EQ(rb->nRules(), c.rules) << c.declared;
    }
}

TEST(RuleBaseReaderTest, BasicSectionWithItsContextOnly)
{
    ScratchDir dir("rb_basic");
    ReadError err;
    auto rb = readText(dir,
                       replaced(fixture("example.txt"),
                                {{" settings=linguistic\n context=<-1,1>\n discretization=301\n"
                                  " lingparams=0.05 0.304 0.4 0.94\n",
                                  " settings=basic\n context=<-1,1>\n"},
                                 {"| \"ze\"", "| \"about 0\""},
                                 {"| \"me\"", "| \"about 0.5 or about -0.5\""}}),
                       err);
    ASSERT_TRUE(rb) << err.msg;
    EXPECT_STREQ(rb->getVarSet(-1)->getName(), "basic");
    EXPECT_EQ(rb->getVarDisc(-1), 301); // the grid of the variable read before it
    EXPECT_STREQ(rb->getSucExpression(0, 1), "about 0.5 or about -0.5");
}

TEST(RuleBaseReaderTest, SmoothingThatNoAnswerCanTakeWithinItsLimitIsRefused)
{
    // The example's rules (the second disabled) with more aliases of x1.
    // The least any answer counts: at a corner of the contexts the
    // smoothing infers at 41 points per antecedent, each inference of n
    // antecedents counting 200 + 4 · 301 of its own, 2 n per value pooled
    // (4 with two antecedents: sm, bi, ze and me; 5 with "me" in the
    // antecedents too), 20 + 2 n for each of the 2 rules and 100 for the
    // degree of the enabled rule's first antecedent ("sm"):
    // 41^4 (1404 + 40 + 56 + 100) = 4.52e9 steps pass the limit of 2e8, and
    // 41^3 (1404 + 30 + 52 + 100) = 1.09e8 do not. Three antecedents are
    // read: at the corner (0, 0, 0), where "bi" is 0 and no third degree is
    // computed, the answer counts 41^3 (1486 + 200) = 1.16e8 steps; in the
    // middle, with 81^3 inferences, it fails.
    ScratchDir dir("rb_smoothing");
    const std::string example
        = replaced(fixture("example.txt"), {{"SimpDefuzzLingExpression", "SmoothDeffuzLingExpr"}});
    struct Case {
        int antecedents;
        const char* msg; // "" when read
    } cases[] = {
        {2, ""},
        {3, ""},
        {4,
         "defuzzification method too costly for this rule base: 4.52e+09 steps per answer, "
         "limit 2e+08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.antecedents);
        std::string aliases, texts;
        for (int i = 3; i <= c.antecedents; ++i) {
            const std::string n = std::to_string(i);
            aliases += "AntVariable" + n + "\n name=x" + n
                + "\n settings=alias(x1)\nEnd_AntVariable" + n + "\n\n";
            texts += " \"me\"";
        }
        const std::string text
            = replaced(example,
                       {{"NumberOfAntecedentVariables=2",
                         "NumberOfAntecedentVariables=" + std::to_string(c.antecedents)},
                        {"SucVariable1\n", aliases + "SucVariable1\n"},
                        {" \"sm\" \"bi\"", " \"sm\" \"bi\"" + texts},
                        {"# \"bi\" \"sm\"", "# \"bi\" \"sm\"" + texts}});
        ReadError err;
        auto rb = readText(dir, text, err);
        EXPECT_EQ(err.msg, c.msg);
        EXPECT_EQ(rb != nullptr, *c.msg == 0);
        if (!rb)
            continue;
        std::vector<double> corner(static_cast<size_t>(c.antecedents), 0);
        EXPECT_NO_THROW(rb->doInference(corner.data()));
        std::vector<double> middle(static_cast<size_t>(c.antecedents), 0.5);
        if (c.antecedents == 3)
            EXPECT_THROW(rb->doInference(middle.data()), std::length_error);
        else
            EXPECT_NO_THROW(rb->doInference(middle.data()));
    }
}

// A file of a smoothing base: antecedent x1 on <0,1> with 301 points (and
// the user-term blocks terms) and antecedents - 1 aliases of it, the
// succedent y on <0,1> with grid points, and the rule lines.
std::string smoothingFile(const char* inference, int antecedents, int grid,
                          const std::string& rules, int count, const std::string& terms = "")
{
    std::string text = std::string("InfMethod=") + inference
        + "\nDefuzzMethod=SmoothDeffuzLingExpr\nNumberOfAntecedentVariables="
        + std::to_string(antecedents)
        + "\nNumberOfSuccedentVariables=1\nNumberOfRules=" + std::to_string(count)
        + "\n\nAntVariable1\n name=x1\n settings=linguistic\n context=<0,1>\n"
          " discretization=301\n"
        + terms + "End_AntVariable1\n";
    for (int i = 2; i <= antecedents; ++i) {
        const std::string n = std::to_string(i);
        text += "AntVariable" + n + "\n name=x" + n + "\n settings=alias(x1)\nEnd_AntVariable" + n
            + "\n";
    }
    return text + "SucVariable1\n name=y\n settings=linguistic\n context=<0,1>\n discretization="
        + std::to_string(grid) + "\nEnd_SucVariable1\n\nRULES\n" + rules + "END_RULES\n";
}

// Two files that the count once took for cheap, each answer taking 5 to 20
// seconds: the cost of an inference itself and of a rule apart from its
// grid points count, and no answer is within the limit even at a corner of
// the contexts (41 inferences per antecedent) with no rule firing. On a
// 2-point succedent an inference of n antecedents counts 200 + 4 · 2 of its
// own, 2 n per pooled value, 100 per distinct text of the first antecedent
// and 20 + 2 n per rule.
TEST(RuleBaseReaderTest, SmoothingCountsEveryInferenceAndEveryRule)
{
    ScratchDir dir("rb_smoothing_cost");
    // Four antecedents and no rule: 41^4 · 208 steps.
    const std::string none = smoothingFile("Logical_Deduction", 4, 2, "", 0);
    // Two antecedents, 7620 rules, each with a first antecedent of its own
    // (7622 values pooled): 41^2 (208 + 4 · 7622 + 100 · 7620 + 7620 · 24)
    // steps. The count without these costs was 2e8 to the step.
    std::string lines;
    for (int r = 0; r < 7620; ++r) {
        char line[64];
        std::snprintf(line, sizeof line, " \"about %.5f\" \"me\" | \"me\"\n",
                      0.45 + 0.1 * r / 7620);
        lines += line;
    }
    const std::string many = smoothingFile("Fuzzy_Approximation-logical", 2, 2, lines, 7620);
    struct Case {
        const std::string& text;
        const char* msg;
    } cases[] = {
        {none,
         "defuzzification method too costly for this rule base: 5.88e+08 steps per answer, "
         "limit 2e+08"},
        {many,
         "defuzzification method too costly for this rule base: 1.64e+09 steps per answer, "
         "limit 2e+08"},
    };
    for (const Case& c : cases) {
        ReadError err;
        auto rb = readText(dir, c.text, err);
        EXPECT_EQ(err.msg, c.msg);
        EXPECT_FALSE(rb);
    }
}

// The file of a base learned as the linguistic forecasters learn it, with
// the smoothing; "" when it cannot be written. rules gets the count of its
// rules.
std::string learnedFile(const ScratchDir& dir, std::unique_ptr<CRuleBase> rb, int& rules)
{
    rules = rb->nRules();
    std::string path = (dir.path() / "learned-series.txt").string();
    try {
        rb->savetofile(&path[0]);
    } catch (ESyntax* e) {
        ADD_FAILURE() << e->m_msg;
        delete e;
        return "";
    }
    return replaced(dir.read("learned-series.txt"),
                    {{"SimpDefuzzLingExpression", "SmoothDeffuzLingExpr"}});
}

// 1000 values of a random walk from 100, steps of -5 to 5 from a fixed seed.
std::vector<double> randomWalk()
{
    std::mt19937 bits(20260101);
    std::vector<double> s{100};
    while (s.size() < 1000)
        s.push_back(s.back() + 10 * (bits() / 4294967296.0 - 0.5));
    return s;
}

// A base of one antecedent and 739 rules over user terms, on 3000 points:
// antecedent x on <0,1> with 100 narrow triangles t0 ... t99, every rule
// "ti or tj" with a pair of its own, the two terms far apart, and succedent
// y with 100 triangles c0 ... c99, each the consequent of several rules.
// Around one input about 45 rules fire; a bound read from the rules'
// supports, which span the terms between the two, takes most as firing.
std::string userTermsFile()
{
    auto terms = [](const char* name, double halfWidth) {
        std::string text;
        for (int k = 0; k < 100; ++k) {
            char block[160];
            const double c = k / 99.0;
            std::snprintf(block, sizeof block,
                          " UserTerm\n  name=%s%d\n  type=triang\n  parameters=%.6f %.6f %.6f\n"
                          " End_UserTerm\n",
                          name, k, std::max(0.0, c - halfWidth), c, std::min(1.0, c + halfWidth));
            text += block;
        }
        return text;
    };
    std::string rules;
    for (int r = 0; r < 739; ++r) {
        const int i = r % 100;
        const int d = r / 100 + 1;
        rules += " \"t" + std::to_string(i) + " or t" + std::to_string((i + 11 * d) % 100)
            + "\" | \"c" + std::to_string((7 * i + d) % 100) + "\"\n";
    }
    return "InfMethod=Logical_Deduction\nDefuzzMethod=SmoothDeffuzLingExpr\n"
           "NumberOfAntecedentVariables=1\nNumberOfSuccedentVariables=1\nNumberOfRules=739\n\n"
           "AntVariable1\n name=x\n settings=linguistic\n context=<0,1>\n discretization=3000\n"
        + terms("t", 1.5 / 99)
        + "End_AntVariable1\nSucVariable1\n name=y\n settings=linguistic\n context=<0,1>\n"
          " discretization=3000\n"
        + terms("c", 0.05) + "End_SucVariable1\n\nRULES\n" + rules + "END_RULES\n";
}

// The smoothing inferences since the last reset: the method stands in for
// the deduction, which it runs.
int smoothingInferences = 0;

CFuzzyDiscreteSet* countedDeduction(CRuleBase& rb, InfInput x)
{
    ++smoothingInferences;
    return LLogInfPreCrisp(rb, x);
}

// What the smoothing's limit admits and what it refuses. Read, answered as
// the smoothing answers without its count, and written: two-input
// controllers of 7 and of 9 terms per input with all their rules, bases
// learned from two lags of monthly series and of a random walk as the
// linguistic forecasters learn them (52 to 690 rules), rules of which only
// those on one corner of the inputs fire together, and 739 rules over user
// terms on 3000 points. Read, and answered where the answer's work stays
// within the limit: the worst bases of bench/smoothing_bench just within
// it; one rule more, the answer fails where its work passes the limit.
// Refused: bases that no answer could take within the limit (even at a
// corner of the contexts, with no rule firing): a base learned from three
// lags and the slow files of the fuzz corpus.
TEST(RuleBaseReaderTest, SmoothingAdmitsOrdinaryBasesAndRefusesCostlyOnes)
{
    ScratchDir dir("rb_smoothing_table");
    auto corpus = [](const std::string& name) {
        std::ifstream in(std::string(PALVEX_TEST_DATA) + "/../fuzz/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string refused = "defuzzification method too costly for this rule base: ";

    // S(t) and S(t-1) to S(t+1) over the 72 months of ldeaths: 52 rules.
    std::ifstream series(std::string(PALVEX_TEST_DATA) + "/ldeaths.txt");
    std::string name;
    series >> name;
    std::vector<double> s;
    for (double v; series >> v;)
        s.push_back(v);
    ASSERT_EQ(s.size(), 72u);
    doubleMatrix m(70, 3);
    for (unsigned t = 1; t + 1 < s.size(); ++t) {
        m[t - 1][0] = s[t];
        m[t - 1][1] = s[t - 1];
        m[t - 1][2] = s[t + 1];
    }
    std::unique_ptr<CRuleBase> learned(norva::fuzzy::create_rulebase(m));
    ASSERT_EQ(learned->nRules(), 52);
    learned->m_defMethod = &SmoothDeffuzLingExpr;
    std::string path = (dir.path() / "learned.txt").string();
    try {
        learned->savetofile(&path[0]);
    } catch (ESyntax* e) {
        ADD_FAILURE() << e->m_msg;
        delete e;
    }
    // Two lags of the last 100 months of three series: the changes dS(t)
    // and dS(t-1) to the change dS(t+1) or to S(t+1), S(t) and dS(t) to
    // dS(t+1), S(t) and S(t-1) to S(t+1); of the whole of AirPassengers
    // (144 months), nottem (240), co2 (468) and the random walk (1000):
    // S(t) and S(t-1), or S(t) and dS(t), to S(t+1), and dS(t) and dS(t-1)
    // to dS(t+1). Three lags S(t), S(t-1) and S(t-2) of ldeaths to S(t+1).
    const SeriesColumn value{false, 0}, before{false, -1}, twoBefore{false, -2}, change{true, 0},
        changeBefore{true, -1}, next{false, 1}, nextChange{true, 1};
    const std::vector<SeriesColumn> twoValues = {value, before, next},
                                    valueAndChange = {value, change, next},
                                    twoChanges = {change, changeBefore, nextChange};
    std::vector<int> rules;
    std::vector<std::string> lagged;
    auto learn = [&](std::unique_ptr<CRuleBase> rb) {
        rules.push_back(0);
        lagged.push_back(learnedFile(dir, std::move(rb), rules.back()));
    };
    learn(learnedFromSeries("UKDriverDeaths.txt", 100, twoChanges));
    learn(learnedFromSeries("AirPassengers.txt", 100, {change, changeBefore, next}));
    learn(learnedFromSeries("nottem.txt", 100, {value, change, nextChange}));
    learn(learnedFromSeries("nottem.txt", 100, twoValues));
    for (const std::vector<double>& whole :
         {seriesValues("AirPassengers.txt"), seriesValues("nottem.txt"), seriesValues("co2.txt"),
          randomWalk()})
        for (const std::vector<SeriesColumn>& columns : {twoValues, valueAndChange, twoChanges})
            learn(learnedFromValues(whole, columns));
    learn(learnedFromSeries("ldeaths.txt", 72, {value, before, twoBefore, next}));
    EXPECT_EQ(rules,
              (std::vector<int>{91, 92, 89, 74, 67, 113, 125, 108, 165, 197, 63, 284, 250, 62, 458,
                                690, 64}));

    // k rules "all" "all" | "me", where "all" is 1 on the whole context:
    // every rule fires with 1 at every input, and the deduction's group
    // holds them all (the worst shape of the bench: all fire, texts shared,
    // rows cached). 2 values pooled (x2 is an alias of x1), one degree per
    // antecedent, one consequent row of 301 points. An inference counts
    // 200 + 4 · 301 + 2 · 2 · 2 of its own and 20 + 2 · 2 per rule, 100 per
    // degree and 301 per rule's row: 1612 + 325 k. The answer in the middle
    // infers 81^2 times: 81^2 (1612 + 88 · 325) = 1.98e8 steps are within
    // the limit. With 89 rules 6549 inferences take 199,986,813 steps, and
    // the next one's own part (3548), degrees (200) and 31 rows (9331) take
    // 199,999,892; its 32nd row would pass the limit, which stops the answer
    // at 200,000,193 steps, after 6550 inferences.
    const std::string all = " UserTerm\n  name=all\n  type=trapezoid\n  parameters=0 0 1 1\n"
                            " End_UserTerm\n";
    auto same = [](int rules, const char* rule) {
        std::string lines;
        for (int r = 0; r < rules; ++r)
            lines += rule;
        return lines;
    };
    // One antecedent, rules "me" | "me" on a grid of 100,000 points: the
    // row is more than the cache holds, so each of its points counts 3.
    // k rules on each corner of the inputs, "a" "a", "a" "b", "b" "a" and
    // "b" "b" to "me", where "a" and "b" are 0 outside (0.105, 0.195) and
    // (0.805, 0.895): none fires around the input (0.3, 0.7).
    auto corners = [](int k) {
        const std::string terms = " UserTerm\n  name=a\n  type=triang\n"
                                  "  parameters=0.105 0.15 0.195\n End_UserTerm\n"
                                  " UserTerm\n  name=b\n  type=triang\n"
                                  "  parameters=0.805 0.85 0.895\n End_UserTerm\n";
        std::string lines;
        for (const char* corner : {"\"a\" \"a\"", "\"a\" \"b\"", "\"b\" \"a\"", "\"b\" \"b\""})
            for (int r = 0; r < k; ++r)
                lines += std::string(" ") + corner + " | \"me\"\n";
        return smoothingFile("Logical_Deduction", 2, 301, lines, 4 * k, terms);
    };
    struct Case {
        const char* name;
        std::string text;
        std::string msg;        // "" when admitted
        bool answer;            // asked for an answer when admitted
        bool start = false;     // msg is how the refusal starts
        std::string fails = ""; // the answer's refusal, "" when it is answered
        int inferences = -1;    // the smoothing's inferences, -1 when not counted
    } cases[] = {
        {"7x7 controller", fixture("controller-7x7.txt"), "", true},
        {"9x9 controller", fixture("controller-9x9.txt"), "", true},
        {"learned from two lags", dir.read("learned.txt"), "", true},
        {"learned from two changes to a change", lagged[0], "", true},
        {"learned from two changes to a value", lagged[1], "", true},
        {"learned from a value and its change", lagged[2], "", true},
        {"learned from two values", lagged[3], "", true},
        {"AirPassengers, two values", lagged[4], "", true},
        {"AirPassengers, a value and its change", lagged[5], "", true},
        {"AirPassengers, two changes", lagged[6], "", true},
        {"nottem, two values", lagged[7], "", true},
        {"nottem, a value and its change", lagged[8], "", true},
        {"nottem, two changes", lagged[9], "", true},
        {"co2, two values", lagged[10], "", true},
        {"co2, a value and its change", lagged[11], "", true},
        {"co2, two changes", lagged[12], "", true},
        {"random walk, two values", lagged[13], "", true},
        {"random walk, a value and its change", lagged[14], "", true},
        {"random walk, two changes", lagged[15], "", true},
        {"739 rules over user terms", userTermsFile(), "", true},
        {"corners, 72 rules each", corners(72), "", true},
        {"corners, 73 rules each", corners(73), "", true},
        {"88 rules firing everywhere",
         smoothingFile("Logical_Deduction", 2, 301, same(88, " \"all\" \"all\" | \"me\"\n"), 88,
                       all),
         "", true, false, "", 6561},
        {"89 rules firing everywhere",
         smoothingFile("Logical_Deduction", 2, 301, same(89, " \"all\" \"all\" | \"me\"\n"), 89,
                       all),
         "", true, false, refused + "2.000002e+08 steps per answer, limit 2e+08", 6550},
        {"6 rules over uncached rows",
         smoothingFile("Fuzzy_Approximation-functional", 1, 100000, same(6, " \"me\" | \"me\"\n"),
                       6),
         "", false},
        {"7 rules over uncached rows",
         smoothingFile("Fuzzy_Approximation-functional", 1, 100000, same(7, " \"me\" | \"me\"\n"),
                       7),
         "", false},
        {"learned from three lags", lagged[16], refused, false, true},
        // 41^4 (1404 + 2 · 4 · 2 + 20 + 2 · 4 + 100).
        {"four antecedents", corpus("rule_base_file/slow-smoothing-four-antecedents.txt"),
         refused + "4.37e+09 steps per answer, limit 2e+08", false},
        // 41^4 (200 + 4 · 2).
        {"four antecedents, no rules",
         corpus("rule_base_file/slow-smoothing-four-antecedents-no-rules.txt"),
         refused + "5.88e+08 steps per answer, limit 2e+08", false},
        // As in SmoothingCountsEveryInferenceAndEveryRule.
        {"7620 rules",
         corpus("replay/rule_base_file/slow-smoothing-two-antecedents-7620-rules.txt"),
         refused + "1.64e+09 steps per answer, limit 2e+08", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text.empty()) {
            ADD_FAILURE() << "no text";
            continue;
        }
        ReadError err;
        auto rb = readText(dir, c.text, err);
        if (c.start)
            EXPECT_EQ(err.msg.substr(0, c.msg.size()), c.msg);
        else
            EXPECT_EQ(err.msg, c.msg);
        if (!rb)
            continue;
        if (c.answer) {
            std::vector<double> x;
            for (int i = 0; i < rb->nAntVar(); ++i)
                x.push_back(rb->getVarContextLow(i)
                            + (i % 2 ? 0.7 : 0.3)
                                * (rb->getVarContextHigh(i) - rb->getVarContextLow(i)));
            std::vector<double> bounded = x;
            rb->boundInput(bounded.data());
            const InfMethod own = rb->m_infMethod;
            if (c.inferences >= 0)
                rb->m_infMethod = &countedDeduction;
            smoothingInferences = 0;
            try {
                const double y = rb->doInference(x.data());
                EXPECT_EQ(c.fails, "");
                EXPECT_GE(y, rb->getVarContextLow(-1));
                EXPECT_LE(y, rb->getVarContextHigh(-1));
                // The answer of the inference and the smoothing without the
                // count, bit for bit.
                rb->m_infMethod = own;
                double uncounted = 0;
                SmoothDeffuzLingExprUncounted(*rb, rb->m_infMethod(*rb, bounded.data()),
                                              &uncounted);
                EXPECT_EQ(y, uncounted);
            } catch (const std::length_error& e) {
                EXPECT_EQ(e.what(), c.fails);
            }
            // Beside the smoothing's, doInference's own inference.
            if (c.inferences >= 0) {
                EXPECT_EQ(smoothingInferences, c.inferences + 1);
            }
            rb->m_infMethod = own;
        }
        std::string out = (dir.path() / "out.txt").string();
        EXPECT_EQ(rb->savetofile(&out[0]), 0);
    }
}

TEST(RuleBaseReaderTest, AnAliasNamesTheFirstVariableOfThatNameInIndexOrder)
{
    // Index order puts the succedents first, the last one read first: an
    // antecedent alias finds the first antecedent of the name, a succedent
    // alias the last succedent of it read before.
    ScratchDir dir("rb_alias_order");
    auto section = [](const char* kind, int k, const char* name, const char* rest) {
        const std::string n = std::to_string(k);
        return std::string(kind) + n + "\n name=" + name + "\n settings=" + rest + "\nEnd_" + kind
            + n + "\n";
    };
    std::string text = "InfMethod=Logical_Deduction\nDefuzzMethod=SimpleCOG\n"
                       "NumberOfAntecedentVariables=3\nNumberOfSuccedentVariables=3\n"
                       "NumberOfRules=1\n";
    text += section("AntVariable", 1, "a", "linguistic\n context=<0,1>\n discretization=301");
    text += section("AntVariable", 2, "a", "linguistic\n context=<0,2>\n discretization=301");
    text += section("AntVariable", 3, "b", "alias(a)");
    text += section("SucVariable", 1, "a", "linguistic\n context=<0,3>\n discretization=301");
    text += section("SucVariable", 2, "a", "linguistic\n context=<0,4>\n discretization=301");
    text += section("SucVariable", 3, "c", "alias(a)");
    text += "RULES\n \"sm\" \"sm\" \"sm\" | \"sm\" \"sm\" \"sm\"\nEND_RULES\n";
    ReadError err;
    auto rb = readText(dir, text, err);
    ASSERT_TRUE(rb) << err.msg;
    EXPECT_EQ(rb->getVarSet(2), rb->getVarSet(0));
    EXPECT_EQ(rb->getVarContextHigh(2), 1);
    EXPECT_EQ(rb->getVarSet(-3), rb->getVarSet(-2));
    EXPECT_EQ(rb->getVarContextHigh(-3), 4);
}

TEST(RuleBaseReaderTest, FilesPastTheLengthBoundAreRefusedUnread)
{
    ScratchDir dir("rb_length");
    const std::string msg = "file larger than " + std::to_string(rb_file::kMaxFileBytes) + " bytes";
    // Devices that never end.
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        std::string path = device;
        try {
            CRuleBase rb(&path[0]);
            ADD_FAILURE() << device;
        } catch (ESyntax* e) {
            EXPECT_EQ(e->m_msg, msg) << device;
            EXPECT_STREQ(e->m_text, device);
            delete e;
        }
    }
    // A sound file padded with blanks to the bound reads; one byte more does not.
    std::string text = fixture("example.txt");
    text.resize(static_cast<std::size_t>(rb_file::kMaxFileBytes), ' ');
    ReadError err;
    EXPECT_TRUE(readText(dir, text, err)) << err.msg;
    text += ' ';
    EXPECT_FALSE(readText(dir, text, err));
    EXPECT_EQ(err.msg, msg);
}

TEST(RuleBaseReaderTest, MeaningsPastThePointBoundAreRefusedUnevaluated)
{
    // Antecedent x of 2^16 points with n distinct texts (an alias x2 with
    // the same ones shares their values), succedent y of 2^16 points with
    // the one-word text "sm". A text counts its 2^16 points once per word,
    // a bracket being a word: the bound of 2^24 allows 256 words in all.
    // The texts q<i> mean nothing, so a base within the bound fails on them
    // instead.
    ScratchDir dir("rb_points");
    static_assert(rb_file::kMaxMeaningPoints == 1 << 24, "the cases count with 2^24");
    struct Case {
        int texts;
        const char* open; // text i: repeats times open, i, close
        const char* close;
        int repeats;
        bool alias;
        long long points; // past the bound; 0 within it
    } cases[] = {
        {255, "q", "", 1, false, 0},  {256, "q", "", 1, false, 257LL << 16},
        {255, "q", "", 1, true, 0},   {300, "q", "", 1, true, 301LL << 16},
        {1, "q", "", 255, false, 0},  {1, "q", "", 256, false, 257LL << 16},
        {1, "(q", ")", 85, false, 0}, {1, "(q", ")", 86, false, 259LL << 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.texts) + " x " + std::to_string(c.repeats) + " " + c.open
                     + (c.alias ? " with alias" : ""));
        std::string text = "InfMethod=Logical_Deduction\nDefuzzMethod=SimpleCOG\n";
        text += std::string("NumberOfAntecedentVariables=") + (c.alias ? "2" : "1") + "\n";
        text += "NumberOfSuccedentVariables=1\nNumberOfRules=" + std::to_string(c.texts) + "\n";
        text += "AntVariable1\n name=x\n settings=linguistic\n context=<0,1>\n"
                " discretization=65536\nEnd_AntVariable1\n";
        if (c.alias)
            text += "AntVariable2\n name=x2\n settings=alias(x)\nEnd_AntVariable2\n";
        text += "SucVariable1\n name=y\n settings=linguistic\n context=<0,1>\n"
                " discretization=65536\nEnd_SucVariable1\nRULES\n";
        for (int i = 0; i < c.texts; ++i) {
            std::string q = " \"";
            for (int k = 0; k < c.repeats; ++k)
                q += (k > 0 ? " " : "") + (c.open + std::to_string(i)) + c.close;
            q += "\"";
            text += q + (c.alias ? q : "") + " | \"sm\"\n";
        }
        text += "END_RULES\n";
        std::string path = dir.write("in.txt", text);
        try {
            CRuleBase rb(&path[0]);
            ADD_FAILURE() << "read";
        } catch (ESyntax* e) {
            EXPECT_EQ(e->m_msg,
                      "meanings need " + std::to_string(c.points)
                          + " discretized points, more than 16777216");
            delete e;
        } catch (ESyntaxRB* e) {
            EXPECT_EQ(c.points, 0);
            EXPECT_EQ(e->m_nRules, c.texts);
            delete e;
        }
    }
}
