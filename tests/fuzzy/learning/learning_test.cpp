#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzzy/descriptions/settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_learning.h"
#include "fuzzy/rules/values.h"
#include "fuzzy/sets/universe.h"
#include "learning_fixtures.h"

using learningtest::rule_texts;
using norva::fuzzy::create_rulebase;
using norva::fuzzy::create_universe;

namespace {

struct ContextCase {
    std::vector<double> column;
    bool output; // the column is the matrix' last one
    double low;
    double high;
};

TEST(CreateUniverse, ContextOfEachColumn)
{
    const std::vector<ContextCase> cases = {
        {{-2, 0, 5}, false, -5, 5},     // a negative value makes it symmetric
        {{1, 3, 2}, false, 1, 3},       // [min, max]
        {{-3, -1, 2}, false, -3, 3},    // the larger of -min and max
        {{-1, -1, -1}, false, -1, 1},   // constant but negative
        {{0, 4, 2}, false, 0, 4},       // a minimum of exactly 0 stays
        {{10, 20, 15}, true, 10.5, 21}, // the output grows by 5 %
        {{-4, 2, 0}, true, -4.2, 4.2},  // on both sides when symmetric
    };
    for (const ContextCase& c : cases) {
        std::vector<std::vector<double>> rows;
        for (std::size_t r = 0; r < c.column.size(); ++r) {
            const double other = static_cast<double>(r);
            rows.push_back(c.output ? std::vector<double>{other, c.column[r]}
                                    : std::vector<double>{c.column[r], other});
        }
        std::unique_ptr<CUniverse> u(create_universe(make_matrix(rows)));
        ASSERT_EQ(u->m_dim, 2);
        const TInterval& b = u->m_bounds[c.output ? 1 : 0];
        EXPECT_DOUBLE_EQ(b.low, c.low) << "column " << ::testing::PrintToString(c.column);
        EXPECT_DOUBLE_EQ(b.high, c.high) << "column " << ::testing::PrintToString(c.column);
    }
}

TEST(CreateUniverse, ColumnWithoutSpreadThrows)
{
    // Inputs and output alike; the learned base is never half built.
    const std::vector<std::vector<std::vector<double>>> matrices = {
        {{3, 1}, {3, 2}, {3, 5}},
        {{1, 0}, {2, 0}},
        {{0, 7}, {0, 7}},
    };
    for (const auto& rows : matrices) {
        const doubleMatrix m = make_matrix(rows);
        try {
            delete create_rulebase(m);
            ADD_FAILURE() << "no exception";
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(), "Universe cannot be empty");
        }
        EXPECT_THROW(delete create_universe(m), std::range_error);
    }
}

TEST(CreateRulebase, MatricesItCannotLearnFromThrow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<doubleMatrix> matrices = {
        doubleMatrix(0, 3),                         // no row
        make_matrix({{1}, {2}, {3}}),               // no input column
        make_matrix({{1, 2}, {nan, 3}}),            // NaN
        make_matrix({{1, 2}, {2, inf}}),            // infinite
        make_matrix({{-inf, 2}, {2, 3}}),           // infinite
        make_matrix({{1, 0}, {2, 1.75e308}}),       // output context overflows
        make_matrix({{-1.5e308, 0}, {1.5e308, 1}}), // width overflows
    };
    for (const doubleMatrix& m : matrices)
        EXPECT_THROW(delete create_rulebase(m), std::invalid_argument)
            << m.nRows() << "x" << m.nCols();
}

// Every value times 2^exponent: exact, so learning and inference on the
// rows scaled do exactly what they do at scale 1, as far as no sum or
// product overflows.
std::vector<std::vector<double>> scaledBy(std::vector<std::vector<double>> rows, int exponent)
{
    for (auto& row : rows)
        for (double& v : row)
            v = std::ldexp(v, exponent);
    return rows;
}

TEST(CreateRulebase, ContextsAsWideAsInferenceCanTake)
{
    // Inference multiplies a context's width by grid positions, up to 600
    // (twice the last of 301 points) for the middle of a peak's kernel: a
    // width w passes exactly when 600 w is a finite double.
    const double widest = std::numeric_limits<double>::max() / 600;
    const double below = widest * (1 - 1e-15);
    const double above = widest * (1 + 1e-15);
    struct Case {
        std::vector<std::vector<double>> rows;
        bool accepted;
        const char* name;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {below, 1}}, true, "input just below"},
        {{{0, 0}, {above, 1}}, false, "input just above"},
        {{{-above / 2, 0}, {0, 1}}, false, "symmetric input just above"},
        {{{0, 0}, {1, below / 1.05}}, true, "output just below, widened by 5 %"},
        {{{0, 0}, {1, above / 1.05}}, false, "output just above once widened"},
    };
    for (const Case& c : cases) {
        if (c.accepted)
            EXPECT_NO_THROW(delete create_rulebase(make_matrix(c.rows))) << c.name;
        else
            EXPECT_THROW(delete create_rulebase(make_matrix(c.rows)), std::invalid_argument)
                << c.name;
    }

    // Near the limit a base answers exactly 2^1014 times what the same data
    // at scale 1 answers (widths 1.7 and 1.68 become 2.98e305 and 2.95e305).
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < 30; ++i) {
        const double u = i / 29.0;
        rows.push_back({1.7 * u, 0.85 * std::sin(6 * u), 1.6 * u * u});
    }
    std::unique_ptr<CRuleBase> unit(create_rulebase(make_matrix(rows)));
    std::unique_ptr<CRuleBase> wide(create_rulebase(make_matrix(scaledBy(rows, 1014))));
    for (int k = 0; k <= 40; ++k) {
        double x[] = {1.7 * k / 40, 0.85 * std::cos(5.0 * k / 40)};
        double xs[] = {std::ldexp(x[0], 1014), std::ldexp(x[1], 1014)};
        EXPECT_EQ(wide->doInference(xs), std::ldexp(unit->doInference(x), 1014)) << k;
    }
}

TEST(CreateRulebase, DataNearTheLargestDouble)
{
    // Three rows between 0.899e308 and 0.9e308, exactly 2^1023 times rows
    // between 1 and 1.002 (no wider, or the inference's arithmetic would
    // overflow): the output's context, widened by 5 %, has bounds whose sum
    // overflows. Between the rules' terms no rule fires and the answer is
    // the middle of that context; every answer is the one at scale 1, times
    // 2^1023.
    const std::vector<std::vector<double>> rows = {{1, 1.001}, {1.001, 1.002}, {1.002, 1.0005}};
    std::unique_ptr<CRuleBase> unit(create_rulebase(make_matrix(rows)));
    std::unique_ptr<CRuleBase> large(create_rulebase(make_matrix(scaledBy(rows, 1023))));
    ASSERT_FALSE(std::isfinite(large->getVarContextLow(-1) + large->getVarContextHigh(-1)));
    const double middle = (unit->getVarContextLow(-1) + unit->getVarContextHigh(-1)) / 2;
    int middles = 0;
    for (int k = 0; k <= 200; ++k) {
        double x = 1 + 0.002 * k / 200;
        double xs = std::ldexp(x, 1023);
        const double expected = unit->doInference(&x);
        middles += expected == middle ? 1 : 0;
        EXPECT_DOUBLE_EQ(std::ldexp(large->doInference(&xs), -1023), expected) << k;
    }
    EXPECT_GT(middles, 0);
}

TEST(CreateRulebase, VariablesNamesAndContexts)
{
    const doubleMatrix m = make_matrix({{0, -2, 10}, {1, 3, 20}, {0.5, 1, 15}});
    std::unique_ptr<CRuleBase> rb(create_rulebase(m));
    ASSERT_EQ(rb->nAntVar(), 2);
    ASSERT_EQ(rb->nSucVar(), 1);
    EXPECT_STREQ(rb->getVarName(0), "var_0");
    EXPECT_STREQ(rb->getVarName(1), "var_1");
    EXPECT_STREQ(rb->getVarName(-1), "var_2");
    EXPECT_STREQ(rb->m_name, "Default name");
    EXPECT_STREQ(rb->m_comment, "Ahoj");
    for (int v : {0, 1, -1}) {
        EXPECT_EQ(rb->getVarDisc(v), 301);
        EXPECT_STREQ(rb->getVarSet(v)->getName(), "linguistic");
    }
    EXPECT_DOUBLE_EQ(rb->getVarContextLow(1), -3);
    EXPECT_DOUBLE_EQ(rb->getVarContextHigh(1), 3);
    EXPECT_DOUBLE_EQ(rb->getVarContextLow(-1), 10.5);
    EXPECT_DOUBLE_EQ(rb->getVarContextHigh(-1), 21);
}

TEST(CreateRulebase, DefaultVariableNames)
{
    char** names = norva::fuzzy::init_default_variable_names(12);
    EXPECT_STREQ(names[0], "var_0");
    EXPECT_STREQ(names[11], "var_11");
    delete[] names[3]; // a freed entry may be null
    names[3] = nullptr;
    norva::fuzzy::delete_variable_names(names, 12);
    norva::fuzzy::delete_variable_names(nullptr, 12);
}

TEST(CreateRulebase, RepeatedRowsGiveOneRule)
{
    // With the contexts [0, 1] and [0, 2.1] set by the last two rows, the
    // first three rows are all "sm" -> "sm".
    const doubleMatrix m = make_matrix({{0.1, 0.2}, {0.11, 0.22}, {0.12, 0.24}, {0, 0}, {1, 2}});
    std::unique_ptr<CRuleBase> rb(create_rulebase(m));
    const auto texts = rule_texts(*rb);
    ASSERT_EQ(rb->nRules(), 3) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], (std::vector<std::string>{"sm", "sm"}));
    EXPECT_EQ(texts[1], (std::vector<std::string>{"ze", "ze"}));
}

// Inputs 0, 0.1, 0.8, 1 on [0, 1] are "ze", "sm", "bi" and "ex bi"; the
// outputs on [0, 2.1] (the largest output 2, widened by 5 %) are at 0,
// 0.0952, 0.8 and 0.9524 of the context: "ze", "sm", "bi", and "si bi",
// as the largest output can never reach the top of its widened context.
TEST(CreateRulebase, FourRowFixture)
{
    const doubleMatrix m = make_matrix({{0, 0}, {0.1, 0.2}, {0.8, 1.68}, {1, 2}});
    std::unique_ptr<CRuleBase> rb(create_rulebase(m));
    EXPECT_EQ(rb->getRules(),
              "\t1\t&\tze\t&\t$\\longrightarrow$\t&\tze\\\\\n"
              "\t2\t&\tsm\t&\t$\\longrightarrow$\t&\tsm\\\\\n"
              "\t3\t&\tbi\t&\t$\\longrightarrow$\t&\tbi\\\\\n"
              "\t4\t&\tex bi\t&\t$\\longrightarrow$\t&\tsi bi\\\\\n");
    // At 0.05 only "sm" fires, fully; the answer is the right end of the
    // consequent's kernel, 0.05 of [0, 2.1].
    double x = 0.05;
    EXPECT_NEAR(rb->doInference(InfInput(&x)), 0.105, 1e-12);
}

TEST(CreateRules, ColumnsMustMatchTheVariables)
{
    std::unique_ptr<CRuleBase> rb(create_rulebase(make_matrix({{0, 1}, {1, 2}})));
    const doubleMatrix three = make_matrix({{0, 1, 2}, {1, 2, 3}});
    std::vector<int> kinds = {0, 0, 1};
    EXPECT_THROW(norva::fuzzy::create_rules(rb.get(), three, kinds, 2), std::invalid_argument);
    std::vector<int> twoOutputs = {1, 1};
    EXPECT_THROW(norva::fuzzy::create_rules(rb.get(), make_matrix({{0, 1}, {1, 2}}), twoOutputs, 2),
                 std::invalid_argument);
    EXPECT_EQ(rb->nRules(), 2); // untouched
}

// create_rulebase merges its rule list before the base sees it; the base
// must come out as the plain steps leave it: the rules of create_rules, then
// mergeInconsistentRules.
TEST(CreateRulebase, EqualsTheStepsDoneOneByOne)
{
    std::vector<doubleMatrix> matrices;
    for (int variant = 0; variant < 4; ++variant) {
        const unsigned cols = variant == 0 ? 2 : (variant == 1 ? 3 : 4);
        std::vector<std::vector<double>> rows;
        unsigned seed = 99u + variant;
        for (int r = 0; r < 150; ++r) {
            std::vector<double> row;
            for (unsigned c = 0; c < cols; ++c) {
                seed = seed * 1103515245u + 12345u;
                double v = ((seed >> 8) % 1000) / 100.0; // 0 .. 9.99
                if (variant == 2 && c == 1)
                    v -= 4; // a symmetric input
                if (variant == 3 && c + 1 == cols)
                    v = -v; // a symmetric output
                row.push_back(std::round(v * 2) / 2);
            }
            rows.push_back(row);
        }
        matrices.push_back(make_matrix(rows));
    }
    matrices.push_back(make_matrix({{0, 0}, {0.1, 0.2}, {0.8, 1.68}, {1, 2}}));
    matrices.push_back(make_matrix({{0.1, 1}, {0.1, 2}, {0.1, 1}, {0.9, 3}, {0.1, 3}}));

    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const doubleMatrix& m = matrices[i];
        std::unique_ptr<CRuleBase> learned(create_rulebase(m));

        const unsigned cols = m.nCols();
        std::unique_ptr<CUniverse> u(create_universe(m));
        char** names = norva::fuzzy::init_default_variable_names(cols);
        std::vector<int> kinds(cols, 0);
        kinds[cols - 1] = 1;
        std::unique_ptr<CRuleBase> plain(
            new CRuleBase(static_cast<int>(cols) - 1, 1, names, kinds.data(), u.get(), 301));
        norva::fuzzy::delete_variable_names(names, cols);
        norva::fuzzy::create_rules(plain.get(), m, kinds, 2);
        const int merged = plain->mergeInconsistentRules(0);

        EXPECT_EQ(learned->getRules(), plain->getRules()) << "matrix " << i;
        ASSERT_EQ(learned->m_values.GetSize(), plain->m_values.GetSize()) << "matrix " << i;
        for (int v = 0; v < plain->m_values.GetSize(); ++v) {
            EXPECT_STREQ(learned->m_values[v]->m_text, plain->m_values[v]->m_text);
            EXPECT_EQ(learned->m_values[v]->m_instances, plain->m_values[v]->m_instances);
        }
        for (int r = 0; r < plain->nRules(); ++r)
            EXPECT_EQ(learned->m_sharpness[r], plain->m_sharpness[r]);
        for (unsigned row = 0; row < m.nRows(); row += 7) {
            std::vector<double> a(m[row].size() - 1);
            for (std::size_t c = 0; c < a.size(); ++c)
                a[c] = m[row][c];
            std::vector<double> b = a;
            EXPECT_EQ(learned->doInference(InfInput(a.data())),
                      plain->doInference(InfInput(b.data())))
                << "matrix " << i << " row " << row;
        }
        if (i < 4) {
            EXPECT_EQ(merged, 1) << "matrix " << i << " has inconsistent rows";
        }
    }
}

} // namespace
