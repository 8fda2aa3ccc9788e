/*
 * Checks the Rule and Rules containers and how they write out. A Rule's equality looks only at its
 * item texts. In unique mode, Rules adds one to the amount of the first equal rule it already
 * holds, while the plain list keeps every insert. The output is tab-separated items followed by
 * the amount, one rule per line. writeToFile replaces the whole file, returns false when it cannot
 * write, and leaves the old file in place when it fails.
 */
#include "fuzzy/rules/rule_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

namespace {

// Builds a Rule with the given flag and items, leaving its amount as the constructor sets it,
// which the tests expect to be 1.
Rule makeRule(std::vector<std::string> items, bool enabled = true)
{
    Rule r(enabled);
    r.items = std::move(items);
    return r;
}

// Renders through operator<<, so the tests can compare the exact text a list writes.
std::string text(const Rules& rules)
{
    std::ostringstream s;
    s << rules;
    return s.str();
}

} // namespace

TEST(RuleTest, EqualityComparesItemsOnly)
{
    Rule a = makeRule({"sm", "ve bi"}, true);
    Rule b = makeRule({"sm", "ve bi"}, false);
    // The amount goes from 1 to 2, and the rules stay equal even though the flag and the amount
    // now differ.
    b.incAmount();
    EXPECT_EQ(b.amount, 2);
    EXPECT_TRUE(a == b);

    struct Case {
        std::vector<std::string> other;
    } cases[] = {{{"sm"}}, {{"sm", "ve bi", "me"}}, {{"ve bi", "sm"}}, {{"sm", "ve  bi"}}};
    for (const Case& c : cases)
        EXPECT_FALSE(a == makeRule(c.other)) << c.other.size();
}

TEST(RulesTest, UniqueListCountsRepeatedRules)
{
    Rules rules(true);
    Rule row = makeRule({"ve sm", "me", "bi"});
    // insert returns 1 when it appends the rule and 0 when it counts an equal one, so row ends
    // with amount 3 and the rule ending in "sm" with 1.
    EXPECT_EQ(rules.insert(row), 1);
    EXPECT_EQ(rules.insert(row), 0);
    EXPECT_EQ(rules.insert(makeRule({"ve sm", "me", "sm"})), 1);
    EXPECT_EQ(rules.insert(row), 0);

    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].amount, 3);
    EXPECT_EQ(rules[1].amount, 1);
    EXPECT_EQ(rules[1].items.back(), "sm");
    // The caller's rule is copied, not counted itself.
    EXPECT_EQ(row.amount, 1);
    EXPECT_EQ(text(rules), "ve sm\tme\tbi\t3\nve sm\tme\tsm\t1\n");
}

TEST(RulesTest, UniqueModeCountsTheFirstEqualRuleWhateverItsFlagOrAmount)
{
    Rules rules(true);
    Rule disabled = makeRule({"sm", "bi"}, false);
    // The stored rule keeps its own false flag, and its amount goes from 5 to 6.
    disabled.amount = 5;
    rules.insert(disabled);
    EXPECT_EQ(rules.insert(makeRule({"sm", "bi"}, true)), 0);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].amount, 6);
    EXPECT_FALSE(rules[0].enabled);
}

// The unique list finds equal rules through a hash of their texts: it
// answers as a search of the whole list would, for texts that split or
// order the same characters otherwise, and a copy counts into its own rules.
TEST(RulesTest, UniqueListAnswersAsASearchOfTheListWould)
{
    // Joined, several of these lists give the same characters ("ab"+"c", "a"+"bc", "abc"), and
    // empty items and the empty list are among them, so the hash must still tell them apart.
    const std::vector<std::vector<std::string>> kinds
        = {{"ab", "c"}, {"a", "bc"}, {"abc"},  {"abc", ""},     {"", "abc"},      {"c", "ab"},
           {},          {""},        {"", ""}, {"ve sm", "me"}, {"ve  sm", "me"}, {"me", "ve sm"}};
    Rules rules(true);
    std::vector<Rule> searched;
    unsigned seed = 7;
    for (int i = 0; i < 2000; ++i) {
        // A linear congruential step with unsigned wraparound gives the same draws on every run.
        seed = seed * 1103515245u + 12345u;
        std::vector<std::string> items = kinds[(seed >> 8) % kinds.size()];
        // Now and then a text of its own, so that the list grows too.
        if ((seed >> 4) % 5 == 0)
            items.push_back(std::to_string((seed >> 12) % 300));
        const Rule rule = makeRule(items);
        // searched is the reference: a linear std::find that uses Rule's equality and counts
        // repeats the same way.
        auto found = std::find(searched.begin(), searched.end(), rule);
        const int expected = found == searched.end() ? 1 : 0;
        if (found == searched.end())
            searched.push_back(rule);
        else
            found->incAmount();
        ASSERT_EQ(rules.insert(rule), expected) << i;
    }
    ASSERT_EQ(rules.size(), searched.size());
    for (std::size_t r = 0; r < searched.size(); ++r) {
        EXPECT_EQ(rules[r].items, searched[r].items) << r;
        EXPECT_EQ(rules[r].amount, searched[r].amount) << r;
    }
    EXPECT_TRUE(rules.isUnique());

    const std::string before = text(rules);
    // The copy must count into its own rules, so the original's text stays as it was.
    Rules copy = rules;
    EXPECT_EQ(copy.insert(makeRule({"a", "bc"})), 0);
    EXPECT_EQ(copy.insert(makeRule({"a", "b", "c"})), 1);
    EXPECT_EQ(copy.insert(makeRule({"a", "b", "c"})), 0);
    EXPECT_EQ(text(rules), before);
    const auto a_bc = std::find(rules.begin(), rules.end(), makeRule({"a", "bc"}));
    ASSERT_NE(a_bc, rules.end());
    // {"a","bc"} sits at the same index in the copy, with one more count.
    EXPECT_EQ(copy[std::size_t(a_bc - rules.begin())].amount, a_bc->amount + 1);
    // {"a","b","c"} is new, so it is appended last and inserted twice, giving it amount 2.
    EXPECT_EQ(copy[copy.size() - 1].amount, 2);
    EXPECT_EQ(copy.size(), rules.size() + 1);
}

TEST(RulesTest, PlainListKeepsEveryRuleInOrder)
{
    // Without uniqueness, every insert returns 1 and every rule keeps amount 1.
    Rules rules(false);
    Rule row = makeRule({"sm", "bi"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rules.insert(row), 1);
    rules.insert(makeRule({"me", "me"}, false));

    ASSERT_EQ(rules.size(), 4u);
    int n = 0;
    for (const Rule& r : rules) {
        EXPECT_EQ(r.amount, 1);
        ++n;
    }
    EXPECT_EQ(n, 4);
    // enabled is not written.
    EXPECT_EQ(text(rules), "sm\tbi\t1\nsm\tbi\t1\nsm\tbi\t1\nme\tme\t1\n");
}

TEST(RulesTest, RuleTextHasNoLineEnd)
{
    std::ostringstream s;
    s << makeRule({"ro me", "ex bi", "qr sm"});
    EXPECT_EQ(s.str(), "ro me\tex bi\tqr sm\t1");

    std::ostringstream none;
    none << makeRule({});
    // A rule with no items writes only its amount, with no leading tab.
    EXPECT_EQ(none.str(), "1");
    EXPECT_EQ(text(Rules(true)), "");
}

TEST(RulesTest, WriteToFileReplacesTheFile)
{
    testsupport::ScratchDir dir("rule_list");
    std::string path = dir.write("rules.txt", "old contents that must go away\n");

    Rules rules(true);
    Rule row = makeRule({"sm", "me", "ve bi"});
    rules.insert(row);
    rules.insert(row);
    rules.insert(makeRule({"bi", "me", "sm"}));
    // row was inserted twice, so it is written with amount 2.
    rules.writeToFile(path.c_str());

    EXPECT_EQ(dir.read("rules.txt"), "sm\tme\tve bi\t2\nbi\tme\tsm\t1\n");
}

TEST(RulesTest, WriteToFileSaysWhenItFailsAndKeepsTheOldFile)
{
    testsupport::ScratchDir dir("rule_list_fails");
    std::string path = dir.write("rules.txt", "old\n");
    Rules rules(false);
    rules.insert(makeRule({"sm", "me", "ve bi"}));
    rules.insert(makeRule({"bi", "me", "sm"}));
    {
        // The file may grow to at most 8 bytes, which is less than the text needs, so the write
        // fails with EFBIG and the old contents stay.
        testsupport::FileSizeLimit limit(8);
        errno = 0;
        EXPECT_FALSE(rules.writeToFile(path.c_str()));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(dir.read("rules.txt"), "old\n");
    // Writes to /dev/full fail, so this call also returns false.
    EXPECT_FALSE(rules.writeToFile("/dev/full"));
    EXPECT_FALSE(rules.writeToFile((dir.path() / "missing" / "rules.txt").string().c_str()));
    EXPECT_TRUE(rules.writeToFile(path.c_str()));
    EXPECT_EQ(dir.read("rules.txt"), "sm\tme\tve bi\t1\nbi\tme\tsm\t1\n");
}

TEST(RulesTest, WriteToFileThatCannotBeOpenedIsQuiet)
{
    testsupport::ScratchDir dir("rule_list_bad");
    Rules rules(false);
    rules.insert(makeRule({"sm"}));
    std::string path = (dir.path() / "missing" / "rules.txt").string();
    // The return value is not checked here; the test only requires that the missing directory is
    // not created.
    rules.writeToFile(path.c_str());
    EXPECT_FALSE(dir.exists("missing"));
}
