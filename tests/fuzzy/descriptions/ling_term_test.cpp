/*
 * Tests CLingTerm's ordering, its comparison code, its sharpness and its text form. Terms are
 * built from an atom, a hedge and a sign, with zero coefficients. The existing chain comments and
 * the text table fix the codes used here: atoms 0 sm, 1 me, 2 bi and 3 ze; hedge -1 none, 2 ve, 4
 * ml and 8 no; sign -1 for a negative term.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzzy/descriptions/ling_term.h"

namespace {

CLingTerm term(int atom, int hedge, int sign = 0)
{
    CLingTerm t(atom, hedge, 0, 0);
    // The sign is not a constructor argument, so it is set afterwards; 0 leaves the term unsigned.
    t.m_sign = sign;
    return t;
}

std::string textOf(const CLingTerm& t, int* result = nullptr)
{
    char buf[CLingTerm::TEXT_SIZE];
    // The result is 0 when every part has a text. It is -1 when an atom or hedge has none, and
    // then "N/A" stands in the text for that part.
    const int r = t.lingTerm2str(buf);
    if (result)
        *result = r;
    return buf;
}

} // namespace

TEST(LingTerm, OrderAlongTheAxis)
{
    // Each chain is strictly increasing.
    const std::vector<std::vector<CLingTerm>> chains = {
        {term(0, 2), term(0, -1), term(0, 3), term(0, 8)}, // ve sm < sm < ra sm < no sm
        {term(2, 8), term(2, -1), term(2, 2)},             // no bi < bi < ve bi
        {term(2, -1, -1), term(0, -1, -1), term(0, -1)},   // -bi < -sm < sm
        {term(0, -1), term(1, -1), term(2, -1)},           // sm < me < bi
        {term(1, 2), term(1, 4)},                          // narrower medium first
        {term(0, 8, -1), term(0, 2, -1)},                  // -no sm < -ve sm
        {term(2, 2, -1), term(2, 8, -1)},                  // -ve bi < -no bi
    };
    for (const auto& chain : chains)
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            EXPECT_TRUE(chain[i] < chain[i + 1])
                << textOf(chain[i]) << " < " << textOf(chain[i + 1]);
            EXPECT_FALSE(chain[i + 1] < chain[i])
                << textOf(chain[i + 1]) << " < " << textOf(chain[i]);
        }
    // Equal big (or small with sign -1) terms count as less; equal small ones do not.
    EXPECT_TRUE(term(2, -1) < term(2, -1));
    // For these terms a < a holds, so the chains above check both directions instead of relying on
    // irreflexivity.
    EXPECT_TRUE(term(0, 5, -1) < term(0, 5, -1));
    EXPECT_FALSE(term(0, 5) < term(0, 5));
    // Zero and the other kinds have no order of their hedges.
    EXPECT_FALSE(term(3, 5) < term(3, -1));
    EXPECT_FALSE(term(3, -1) < term(3, 5));
}

TEST(LingTerm, ComparisonOfHedgedTerms)
{
    struct Row {
        CLingTerm a, b;
        int expected;
    };
    // 0 means equal, and 1 and 2 are the two orders of hedges on one atom. 100 marks pairs that
    // don't compare: different atoms, ze's hedges, different signs, or an atom below zero.
    const std::vector<Row> table = {
        {term(0, 2), term(0, 4), 1},      {term(0, 4), term(0, 2), 2},
        {term(0, -1), term(2, -1), 100},  {term(3, -1), term(3, 5), 100},
        {term(1, 5), term(1, 5), 0},      {term(0, 2), term(0, 2, -1), 100},
        {term(-3, -1), term(0, -1), 100}, {term(2, 3), term(2, -1), 2},
    };
    for (const Row& r : table)
        EXPECT_EQ(r.a.cmpLingTerms(r.b), r.expected) << textOf(r.a) << " vs " << textOf(r.b);

    // Equality ignores the user-term index and the coefficients.
    CLingTerm a(0, 2, 0.5, 0.5);
    CLingTerm b(0, 2, 0.1, 0.2);
    b.m_userTerm = 7;
    EXPECT_TRUE(a == b);
}

TEST(LingTerm, Sharpness)
{
    // -1 is the answer for combinations with no sharpness: me with ve, ze with 2, hedge 10, atom 7
    // and atom -10.
    const std::vector<std::pair<CLingTerm, int>> table = {
        {term(0, -1), 19}, {term(2, 0), 12},    {term(0, 8), 50},  {term(2, 7), 28},
        {term(1, -1), 29}, {term(1, 2), -1},    {term(1, 4), 32},  {term(1, 8), 45},
        {term(3, -1), 8},  {term(3, 5), 12},    {term(3, 2), -1},  {term(3, 8), 60},
        {term(-2, 4), 35}, {term(-3, -1), 10},  {term(-4, 2), 30}, {term(-5, 10), 8},
        {term(-6, -1), 0}, {term(-10, -1), -1}, {term(7, -1), -1}, {term(0, 10), -1},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.first.sharpness(), row.second)
            << row.first.m_atom << "/" << row.first.m_modifier;
}

TEST(LingTerm, TextForm)
{
    struct Row {
        CLingTerm t;
        std::string text;
        int result;
    };
    const std::vector<Row> table = {
        {term(0, 2), "ve sm", 0},  {term(2, 5, -1), "-ro bi", 0}, {term(3, -1), "ze", 0},
        {term(1, 8), "no me", 0},  {term(1, 4, -1), "-ml me", 0}, {term(-2, -1), "undef", 0},
        {term(7, -1), "N/A", -1},  {term(0, 9), "N/A sm", -1},    {term(2, 7), "vr bi", 0},
        {term(-3, -1), "N/A", -1},
    };
    for (const Row& r : table) {
        int result = 0;
        EXPECT_EQ(textOf(r.t, &result), r.text);
        EXPECT_EQ(result, r.result) << r.text;
    }
}
