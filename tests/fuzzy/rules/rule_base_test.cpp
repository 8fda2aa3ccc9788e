#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/files/rule_base_file.h"
#include "fuzzy/inference/inference.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"

namespace {

// A base in the learned form: nAnt antecedents and one succedent, each
// with its own description on [0, 10], 301 points.
std::unique_ptr<CRuleBase> learnedForm(int nAnt)
{
    std::vector<TInterval> bounds(static_cast<size_t>(nAnt + 1), TInterval{0, 10});
    CUniverse universe(bounds.data(), nAnt + 1);
    std::vector<std::string> names;
    std::vector<char*> pnames;
    std::vector<int> kinds;
    for (int i = 0; i <= nAnt; ++i) {
        names.push_back("var_" + std::to_string(i));
        kinds.push_back(i < nAnt ? 0 : 1);
    }
    for (std::string& n : names)
        pnames.push_back(&n[0]);
    return std::make_unique<CRuleBase>(nAnt, 1, pnames.data(), kinds.data(), &universe, 301);
}

Rules rulesOf(const std::vector<std::vector<std::string>>& rows, std::vector<bool> enabled = {})
{
    Rules rules(false);
    for (size_t r = 0; r < rows.size(); ++r) {
        Rule rule(enabled.empty() ? true : bool(enabled[r]));
        rule.items = rows[r];
        rules.insert(rule);
    }
    return rules;
}

TEST(RuleBase, PooledValuesAreSharedAndCounted)
{
    auto rb = learnedForm(1);
    rb->setRules(rulesOf({{"sm", "bi"}, {"sm", "sm"}, {"bi", "sm"}}));
    ASSERT_EQ(rb->nRules(), 3);
    // Created variable by variable: antecedent sm, bi, then succedent bi, sm.
    ASSERT_EQ(rb->m_values.GetSize(), 4);
    const CArray<int, int>& ant = rb->m_antVars[0]->m_indices;
    const CArray<int, int>& suc = rb->m_sucVars[0]->m_indices;
    EXPECT_EQ(ant[0], ant[1]);
    EXPECT_EQ(rb->m_values[ant[0]]->m_instances, 2);
    EXPECT_EQ(rb->m_values[ant[2]]->m_instances, 1);
    EXPECT_EQ(suc[1], suc[2]);
    EXPECT_EQ(rb->m_values[suc[1]]->m_instances, 2);
    // The same text under another description is another value.
    EXPECT_NE(ant[0], suc[1]);
    EXPECT_STREQ(rb->getAntExpression(0, 1), "sm");
    EXPECT_STREQ(rb->getSucExpression(0, 0), "bi");
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(static_cast<CFuzValue*>(rb->m_values[i])->m_meaning, nullptr);
}

// What the pool search finds when it walks the pool from the start.
int linearIndexOf(const CRuleBase& rb, const char* text, int var)
{
    const CSettings* s = rb.getVarSet(var);
    const int d = rb.getVarDisc(var);
    for (int i = 0; i < rb.m_values.GetSize(); ++i) {
        const CValue* v = rb.m_values[i];
        if (v && std::strcmp(v->m_text, text) == 0 && rb.getVarSet(v->m_variable) == s
            && rb.getVarDisc(v->m_variable) == d)
            return i;
    }
    return rb.m_values.GetSize();
}

TEST(RuleBase, HashedPoolFindsWhatTheLinearSearchFinds)
{
    // x0 and x1 share a description and a grid, x2 shares the description
    // with another grid, y has its own.
    CRuleBase rb;
    CSettings* shared = new CLinguisticSettings(0, 10);
    rb.m_antVars.Add(new CFuzzyVariable(strnew("x0"), shared, 301));
    rb.m_antVars.Add(new CFuzzyVariable(strnew("x1"), shared, 301));
    rb.m_antVars.Add(new CFuzzyVariable(strnew("x2"), shared, 101));
    rb.m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(0, 10), 301));
    const char* texts[] = {"sm", "bi", "ve sm", "me", "ro bi"};
    std::mt19937 gen(3);
    auto step = [&](int var) {
        const char* t = texts[gen() % 5];
        const int expected = linearIndexOf(rb, t, var);
        const int got = rb.indexOf(t, var);
        EXPECT_EQ(got, expected) << t << " in " << var;
        rb.getFVar(var)->m_indices.Add(got);
    };
    for (int k = 0; k < 200; ++k)
        step(static_cast<int>(gen() % 4) - 1);
    EXPECT_EQ(rb.m_values.GetSize(), 15); // 5 texts for (shared, 301), (shared, 101), y

    // After a variable is deleted the remaining ones keep their values.
    rb.deleteFVar(0);
    for (int k = 0; k < 100; ++k)
        step(static_cast<int>(gen() % 3) - 1);
    // Every value left names a variable with its own description and grid.
    for (int i = 0; i < rb.m_values.GetSize(); ++i) {
        const CValue* v = rb.m_values[i];
        if (v == nullptr)
            continue;
        ASSERT_GE(v->m_variable, rb.minVarIndex());
        ASSERT_LE(v->m_variable, rb.maxVarIndex());
        EXPECT_EQ(linearIndexOf(rb, v->m_text, v->m_variable), i);
    }
    EXPECT_EQ(rb.getVarContextHigh(0), 10); // the shared description lives on
}

TEST(RuleBase, FailingValueFlagsEveryUseAndThrowsOnce)
{
    auto rb = learnedForm(2);
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 6; ++r)
        rows.push_back({r == 2 || r == 5 ? "foo" : "sm", "bi", "me"});
    ESyntaxRB* error = nullptr;
    try {
        rb->setRules(rulesOf(rows));
    } catch (ESyntaxRB* e) {
        error = e;
    }
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_nRules, 6);
    EXPECT_EQ(error->m_nAntVar, 2);
    EXPECT_EQ(error->m_nSucVar, 1);
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(error->m_antErr[j + k * 2], (j == 0 && (k == 2 || k == 5)) ? 1 : 0)
                << j << " " << k;
        EXPECT_EQ(error->m_sucErr[k], 0);
    }
    delete error;
    // The new rules stay, and the other values were evaluated.
    EXPECT_EQ(rb->nRules(), 6);
    EXPECT_NE(rb->getSucDiscMeaning(0, 0), nullptr);
    EXPECT_EQ(static_cast<CFuzValue*>(rb->getValue(0, 2))->m_meaning, nullptr);
}

TEST(RuleBase, FailedUpdateLeavesNoMeaning)
{
    auto rb = learnedForm(1);
    rb->setRules(rulesOf({{"sm", "bi"}}));
    CFuzValue* v = static_cast<CFuzValue*>(rb->getValue(0, 0));
    ASSERT_NE(v->m_meaning, nullptr);
    delete[] v->m_text;
    v->m_text = strnew("foo");
    ESyntax* error = nullptr;
    try {
        v->update(rb.get());
    } catch (ESyntax* e) {
        error = e;
    }
    ASSERT_NE(error, nullptr);
    delete error;
    EXPECT_EQ(v->m_meaning, nullptr); // the base's destructor must not free it again
}

TEST(RuleBase, DisabledRuleIsMarkedAndSkipped)
{
    auto both = learnedForm(1);
    both->setRules(rulesOf({{"sm", "sm"}, {"sm", "bi"}}, {true, false}));
    EXPECT_EQ(both->getRules(),
              "\t1\t&\tsm\t&\t$\\longrightarrow$\t&\tsm\\\\\n"
              "\t2\t&\t#sm\t&\t$\\longrightarrow$\t&\tbi\\\\\n");
    auto first = learnedForm(1);
    first->setRules(rulesOf({{"sm", "sm"}}));
    for (double x : {0.0, 1.0, 2.5}) {
        double a = x;
        double b = x;
        EXPECT_EQ(both->doInference(&a), first->doInference(&b)) << x;
    }
    both->m_enabled[1] = 1;
    double a = 1;
    double b = 1;
    EXPECT_NE(both->doInference(&a), first->doInference(&b));
}

TEST(RuleBase, NamesCommentsAndMethodsOfTheBuiltBases)
{
    auto learned = learnedForm(1);
    EXPECT_STREQ(learned->m_name, "Default name");
    EXPECT_STREQ(learned->m_comment, "Ahoj");
    EXPECT_EQ(learned->m_infMethod, &LLogInfPreCrisp);
    EXPECT_EQ(learned->m_defMethod, CRuleBase::m_defTable[2].handler);
    EXPECT_STREQ(learned->getVarName(-1), "var_1");

    CRuleBase demo(enums::linguistic);
    EXPECT_EQ(demo.m_name, nullptr);
    EXPECT_STREQ(demo.m_comment, "Enter your description of the rulebase here.");
    EXPECT_EQ(demo.m_infMethod, &LLogInfPreCrisp);
    EXPECT_EQ(demo.getRules(), "\t1\t&\tze\t&\t$\\longrightarrow$\t&\tze\\\\\n");

    CRuleBase singleton(enums::singleton);
    EXPECT_EQ(singleton.getTypeOfBase(), enums::singleton);
    EXPECT_EQ(singleton.m_infMethod, CRuleBase::m_infSingleTable[0].handler);
    EXPECT_EQ(singleton.getRules(), "\t1\t&\tze\t&\t$\\longrightarrow$\t&\t0.5\\\\\n");
    double x = 0.3;
    EXPECT_DOUBLE_EQ(singleton.doInference(&x), 0.5); // its own method, no defuzzification

    CRuleBase empty;
    EXPECT_EQ(empty.m_name, nullptr);
    EXPECT_EQ(empty.m_comment, nullptr);
    EXPECT_EQ(empty.m_infMethod, nullptr);
    EXPECT_EQ(empty.m_smoothGrid, 100);
}

TEST(RuleBase, MethodAndNameTables)
{
    EXPECT_STREQ(CRuleBase::m_infTable[1].key, "Logical_Deduction");
    EXPECT_EQ(CRuleBase::m_infTable[1].handler, CRuleBase::m_infCrispTable[0].handler);
    EXPECT_EQ(CRuleBase::m_infTable[0].handler, CRuleBase::m_infCrispTable[1].handler);
    for (int i = 2; i < 5; ++i)
        EXPECT_STREQ(CRuleBase::m_infCrispTable[i].longName, CRuleBase::m_infTable[i + 1].longName);
    EXPECT_STREQ(CRuleBase::m_infSingleTable[0].key, "Takagi-Sugeno Inference");
    EXPECT_STREQ(CRuleBase::m_defTable[2].shortName, "SimpDefuzzLingExpression");
    EXPECT_STREQ(CRuleBase::m_defTable[5].key, "Smooth Deffuz Ling Expr");
    EXPECT_STREQ(LSNames[3], "tesk");
    EXPECT_STREQ(BaseNames[enums::takagi_sugeno], "takagi_sugeno");
    EXPECT_EQ(BaseNames[3], nullptr);
}

TEST(RuleBase, InferenceClampsTheInputIntoTheContext)
{
    auto rb = learnedForm(1);
    rb->setRules(rulesOf({{"sm", "sm"}, {"bi", "bi"}}));
    double below = -3;
    double atLow = 0;
    EXPECT_EQ(rb->doInference(&below), rb->doInference(&atLow));
    EXPECT_EQ(below, 0);
    double above = 12;
    rb->doInference(&above);
    EXPECT_EQ(above, 10);
    EXPECT_EQ(rb->m_lastInput[0], 10);

    double nan = std::nan("");
    EXPECT_THROW(rb->doInference(&nan), std::domain_error);
}

TEST(RuleBase, InferenceRefusesMethodsThatDoNotFit)
{
    auto rb = learnedForm(1);
    rb->setRules(rulesOf({{"sm", "sm"}}));
    double x = 1;
    for (InfMethod m : {InfMethod(&LLogInfFuz), InfMethod(&LZadInfFuz),
                        CRuleBase::m_infSingleTable[0].handler, InfMethod(nullptr)}) {
        rb->m_infMethod = m;
        EXPECT_THROW(rb->doInference(&x), std::logic_error);
    }
    for (const InfMethodRow& row : CRuleBase::m_infCrispTable) {
        rb->m_infMethod = row.handler;
        EXPECT_NO_THROW(rb->doInference(&x)) << row.key;
    }
}

TEST(RuleBase, SharedDescriptionIsDeletedOnce)
{
    CRuleBase* rb = new CRuleBase();
    CSettings* shared = new CLinguisticSettings(0, 5);
    rb->m_antVars.Add(new CFuzzyVariable(strnew("a"), shared, 301));
    rb->m_antVars.Add(new CFuzzyVariable(strnew("b"), shared, 301));
    rb->m_sucVars.Add(new CFuzzyVariable(strnew("c"), new CLinguisticSettings(0, 1), 301));
    rb->setRules(rulesOf({{"sm", "sm", "bi"}, {"bi", "sm", "sm"}}));
    // "sm" of both antecedents is one value.
    EXPECT_EQ(rb->m_antVars[0]->m_indices[0], rb->m_antVars[1]->m_indices[0]);
    EXPECT_EQ(rb->aliasBase(shared, 1), 0);
    EXPECT_EQ(rb->aliasBase(shared, 0), NOT_FOUND_VAR);
    rb->deleteFVar(0);
    EXPECT_EQ(rb->getVarSet(0), shared);
    EXPECT_STREQ(rb->getVarName(0), "b");
    EXPECT_STREQ(rb->getAntExpression(0, 1), "sm");
    rb->updateMeanings();
    delete rb; // the sanitizer build sees a second delete of shared
}

TEST(RuleBase, ADeletedVariableHandsItsSharedValuesToTheirFirstUser)
{
    // a0, a1 and s0 share one description and grid; s1 has its own. Index
    // order: s1 (-2), s0 (-1), a0 (0), a1 (1).
    CRuleBase rb;
    CSettings* shared = new CLinguisticSettings(0, 1);
    rb.m_antVars.Add(new CFuzzyVariable(strnew("a0"), shared, 301));
    rb.m_antVars.Add(new CFuzzyVariable(strnew("a1"), shared, 301));
    rb.m_sucVars.Add(new CFuzzyVariable(strnew("s0"), shared, 301));
    rb.m_sucVars.Add(new CFuzzyVariable(strnew("s1"), new CLinguisticSettings(0, 1), 301));
    rb.setRules(rulesOf({{"sm", "bi", "sm", "ze"}, {"bi", "sm", "sm", "me"}}));
    // Made while a0 is read: 0 "sm", 1 "bi"; then s1's 2 "ze", 3 "me".
    ASSERT_EQ(rb.m_values.GetSize(), 4);
    ASSERT_EQ(rb.m_values[0]->m_variable, 0);
    ASSERT_EQ(rb.m_values[1]->m_variable, 0);

    // "sm": s0 comes first; "bi": only a1 uses it, which becomes 0.
    rb.deleteFVar(0);
    EXPECT_EQ(rb.m_values[0]->m_variable, -1);
    EXPECT_EQ(rb.m_values[0]->m_instances, 3);
    EXPECT_EQ(rb.m_values[1]->m_variable, 0);
    EXPECT_EQ(rb.m_values[1]->m_instances, 1);
    EXPECT_EQ(rb.m_values[2]->m_variable, -2);

    // "sm" goes on to a1; s1 moves up to -1.
    rb.deleteFVar(-1);
    EXPECT_EQ(rb.m_values[0]->m_variable, 0);
    EXPECT_EQ(rb.m_values[0]->m_instances, 1);
    EXPECT_EQ(rb.m_values[2]->m_variable, -1);
    EXPECT_EQ(rb.m_values[3]->m_variable, -1);
    EXPECT_STREQ(rb.getAntExpression(0, 1), "sm");
    EXPECT_STREQ(rb.getSucExpression(0, 1), "me");
    EXPECT_NO_THROW(rb.updateMeanings());
    EXPECT_EQ(rb.indexOf("bi", 0), 1);
}

TEST(RuleBase, SearchesAndCounts)
{
    CRuleBase demo(enums::linguistic);
    EXPECT_EQ(demo.indexByVarName("X"), 0);
    EXPECT_EQ(demo.indexByVarName("Y"), -1);
    EXPECT_EQ(demo.indexByVarName("Z"), 16777216);
    EXPECT_EQ(demo.minVarIndex(), -1);
    EXPECT_EQ(demo.maxVarIndex(), 0);

    // Without antecedents there are no rules, whatever the succedents hold.
    CRuleBase noAnt;
    noAnt.m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(0, 1), 301));
    noAnt.m_sucVars[0]->m_indices.Add(noAnt.indexOf("sm", -1));
    EXPECT_EQ(noAnt.nRules(), 0);
}

TEST(RuleBase, SharpnessSumsTheAntecedentTerms)
{
    auto rb = learnedForm(2);
    rb->setRules(rulesOf({{"ve sm", "ro bi", "me"}, {"sm", "me", "bi"}}));
    EXPECT_EQ(rb->m_sharpness[0], 18 + 24);
    EXPECT_EQ(rb->m_sharpness[1], 19 + 29);
    CLingTerm t;
    EXPECT_EQ(rb->getLingTerm(1, 0, t), 1);
    EXPECT_EQ(t.m_atom, 2);
    EXPECT_EQ(t.m_modifier, 5);
}

TEST(RuleBase, FilterSwitch)
{
    CRuleBase rb;
    rb.setUseFilter(true);
    EXPECT_TRUE(rb.m_useFilter);
    EXPECT_TRUE(std::isnan(rb.filteredInference(nullptr)));
}

} // namespace

namespace {

TEST(RuleBase, AddedVariableCopiesTextsAndConsequentsGrow)
{
    // The singleton demonstration base gains a second antecedent with X's
    // texts; its consequent's coefficients follow the new antecedent count.
    CRuleBase rb(enums::singleton);
    rb.addFVar(new CFuzzyVariable(strnew("X2"), new CLinguisticSettings(0, 2), 301), 0);
    ASSERT_EQ(rb.nAntVar(), 2);
    EXPECT_EQ(rb.nRules(), 1);
    EXPECT_STREQ(rb.getAntExpression(1, 0), "ze");
    EXPECT_NE(rb.getAntExpression(1, 0), rb.getAntExpression(0, 0)); // another description
    double x[] = {0, 0};
    EXPECT_DOUBLE_EQ(rb.doInference(x), 0.5);
}

} // namespace

namespace {

TEST(RuleBase, BaseAfterAFailedUpdateRefusesToInferUntilOneSucceeds)
{
    // setRules with a text that does not evaluate leaves its value without
    // a meaning; addFVar whose new variable cannot read the copied texts
    // ('-sm' on a context that is not symmetric) leaves the last-input
    // buffer one value short. Both keep what they did, as documented, and
    // the sanitizer build checks that the refusal touches nothing.
    auto rules = learnedForm(1);
    rules->setRules(rulesOf({{"sm", "bi"}}));
    TInterval bounds[] = {{-10, 10}, {0, 10}};
    CUniverse universe(bounds, 2);
    char a[] = "a", y[] = "y";
    char* names[] = {a, y};
    int kinds[] = {0, 1};
    CRuleBase added(1, 1, names, kinds, &universe, 301);
    added.setRules(rulesOf({{"-sm", "bi"}}));

    double x[] = {1, 1};
    try {
        rules->setRules(rulesOf({{"foo", "bi"}, {"sm", "sm"}}));
        ADD_FAILURE() << "setRules accepted 'foo'";
    } catch (ESyntaxRB* e) {
        delete e;
    }
    EXPECT_THROW(rules->doInference(x), std::logic_error);
    try {
        added.addFVar(new CFuzzyVariable(strnew("b"), new CLinguisticSettings(0, 10), 301), 0);
        ADD_FAILURE() << "addFVar accepted '-sm' on [0, 10]";
    } catch (ESyntaxRB* e) {
        delete e;
    }
    EXPECT_EQ(added.nAntVar(), 2);
    EXPECT_THROW(added.doInference(x), std::logic_error);

    // Rules that evaluate make the base whole again.
    rules->setRules(rulesOf({{"sm", "bi"}}));
    x[0] = 0;
    EXPECT_DOUBLE_EQ(rules->doInference(x), 9.4);
}

TEST(RuleBase, LearningConstructorSkipsOtherKinds)
{
    // Kind 2 makes no variable and leaves nothing behind (the sanitizer
    // build checks for a lost description).
    TInterval bounds[] = {{0, 1}, {0, 2}, {-3, 3}};
    CUniverse universe(bounds, 3);
    char a[] = "a", b[] = "b", c[] = "c";
    char* names[] = {a, b, c};
    int kinds[] = {0, 2, 1};
    CRuleBase rb(2, 1, names, kinds, &universe, 301);
    EXPECT_EQ(rb.nAntVar(), 1);
    EXPECT_EQ(rb.nSucVar(), 1);
    EXPECT_STREQ(rb.getVarName(-1), "c");
    EXPECT_EQ(rb.getVarContextLow(-1), -3);
    EXPECT_EQ(rb.nRules(), 0);
}

} // namespace
