#include "fuzzy/rules/rule_list.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

namespace {

Rule makeRule(std::vector<std::string> items, bool enabled = true)
{
    Rule r(enabled);
    r.items = std::move(items);
    return r;
}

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
    disabled.amount = 5;
    rules.insert(disabled);
    EXPECT_EQ(rules.insert(makeRule({"sm", "bi"}, true)), 0);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].amount, 6);
    EXPECT_FALSE(rules[0].enabled);
}

TEST(RulesTest, PlainListKeepsEveryRuleInOrder)
{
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
        testsupport::FileSizeLimit limit(8);
        errno = 0;
        EXPECT_FALSE(rules.writeToFile(path.c_str()));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(dir.read("rules.txt"), "old\n");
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
    rules.writeToFile(path.c_str());
    EXPECT_FALSE(dir.exists("missing"));
}
