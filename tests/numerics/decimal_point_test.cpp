/*
 * Checks a manipulator that imbues an input or output stream with a chosen decimal separator, plus
 * a few number-to-text helpers. Each test applies the manipulator to a fresh string stream and
 * then reads or writes plain numbers through it.
 */
#include "numerics/text/decimal_point.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(DecimalPoint, CommaStreamReadsCommaDecimalsAndStopsAtAPoint)
{
    std::istringstream in("12,5 7");
    double a = 0, b = 0;
    in >> norva::decimal_point(',') >> a >> b;
    EXPECT_EQ(a, 12.5);
    EXPECT_EQ(b, 7);

    std::istringstream dotted("12.5");
    double c = 0, d = 0;
    dotted >> norva::decimal_point(',') >> c;
    // With a comma as separator the point ends the number: reading stops at it and gives 12, and
    // reading ".5" as the next value fails.
    EXPECT_EQ(c, 12);
    EXPECT_FALSE(dotted >> d);
}

TEST(DecimalPoint, CommaStreamWritesCommaDecimalsWithoutGrouping)
{
    std::ostringstream out;
    out << norva::decimal_point(',') << 0.25 << ' ' << 7 << ' ' << 1234567 << ' ' << 1234567.0;
    // Integers get no thousands grouping; 1234567.0 needs more than the default six significant
    // digits, so it is written in exponent form with the comma.
    EXPECT_EQ(out.str(), "0,25 7 1234567 1,23457e+06");

    // The manipulator writes nothing itself, and the separator stays until
    // the stream is imbued again.
    std::ostringstream back;
    back << norva::decimal_point(',') << norva::decimal_point('.') << 1.5;
    EXPECT_EQ(back.str(), "1.5");
}

TEST(DecimalPoint, DefaultSeparatorIsTheGlobalOne)
{
    EXPECT_EQ(norva::decimal_separator(), ',');
    std::ostringstream out;
    out << norva::decimal_point() << 2.5;
    EXPECT_EQ(out.str(), "2,5");
}

TEST(DecimalPoint, FailedStreamIsImbuedAndStaysFailed)
{
    std::istringstream in("x 1,5");
    double x = 0;
    in >> x;
    ASSERT_TRUE(in.fail());
    in >> norva::decimal_point(',');
    EXPECT_TRUE(in.fail());
    // The imbue still happens on a stream whose fail bit is set, and the fail bit stays set.
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(in.getloc()).decimal_point(), ',');
}

TEST(NumberText, StringHelpers)
{
    EXPECT_EQ(norva::real_to_string<int>(-3), "-3");
    EXPECT_EQ(norva::real_to_string<unsigned int>(12), "12");
    EXPECT_EQ(norva::real_to_string<unsigned int>(123456), "123456");

    EXPECT_EQ(norva::append_spaces_to_width("abc", 5), "abc  ");
    // A width below the length leaves the text as it is.
    EXPECT_EQ(norva::append_spaces_to_width("abc", 2), "abc");
    EXPECT_EQ(norva::append_spaces_to_width("", 0), "");

    EXPECT_EQ(norva::remove_spaces("   "), "");
    // Only spaces are removed; the tab stays.
    EXPECT_EQ(norva::remove_spaces(" a b\tc  "), "ab\tc");
}

} // namespace
