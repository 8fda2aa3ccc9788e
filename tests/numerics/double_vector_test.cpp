/*
 * Checks doubleVector text output and input, element-wise arithmetic, reductions, size checks and
 * copy rules. Output is driven by the stream width word: the low 16 bits are the field width and
 * the bits above hold the number of values per line, with zero meaning the defaults. Most checks
 * compare against std::vector copies made by std_vector.
 */
#include "numerics/linalg/double_vector.h"

#include "support/make_vector.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// The width is set on the stream before writing, so the whole word reaches the vector's
// operator<<, which reads it instead of the usual one-value field width.
std::string written(const doubleVector& v, std::streamsize word)
{
    std::ostringstream os;
    os.width(word);
    os << v;
    return os.str();
}

TEST(DoubleVectorText, WidthWordSetsFieldWidthAndValuesPerLine)
{
    struct Case {
        doubleVector v;
        std::streamsize word;
        const char* text;
    };
    // For example 3 + 65536 * 2 = 131075 means field width 3 and two values per line, so 1, 2, 3
    // become "  1   2" and "  3". A word of 0 gives four values per line, one space apart. An
    // empty vector writes nothing, not even a newline.
    const Case cases[] = {
        {make_vector({1, 2.5, 3}), 1 + 65536 * 100, "1 2.5 3\n"},
        {make_vector({1, 2, 3, 4, 5}), 0, "1 2 3 4\n5\n"},
        {make_vector({1, 2, 3, 4}), 0, "1 2 3 4\n"},
        {doubleVector(), 0, ""},
        {doubleVector(), 3 + 65536 * 2, ""},
        {make_vector({1, 2, 3}), 3 + 65536 * 2, "  1   2\n  3\n"},
        // A plain field width applies to every value, not just the first.
        {make_vector({1, 2, 3, 4, 5}), 2, " 1  2  3  4\n 5\n"},
        {make_vector({-0.5}), 5, " -0.5\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written(c.v, c.word), c.text) << "word " << c.word;
}

TEST(DoubleVectorText, SetwManipulatorPacksTheWord)
{
    std::ostringstream os;
    // setw(1, 100) builds the same word as 1 + 65536 * 100.
    os << setw(1, 100) << make_vector({1, 2.5, 3}) << make_vector({4, 5, 6, 7, 8});
    // The word is used up by the first vector; the second gets the default.
    EXPECT_EQ(os.str(), "1 2.5 3\n4 5 6 7\n8\n");
}

TEST(DoubleVectorText, InputFillsUntilFullOrAFailedRead)
{
    std::istringstream short_input("1 2 x 4");
    doubleVector v(4, 9.0);
    // The read stops at "x": elements 2 and 3 keep their 9, and the stream is left failed.
    short_input >> v;
    EXPECT_EQ(std_vector(v), (std::vector<double>{1, 2, 9, 9}));
    EXPECT_TRUE(short_input.fail());

    std::istringstream long_input("1 2 3 4");
    doubleVector w(3, 0.0);
    // Only as many values as the vector holds are read; the 4 stays in the stream.
    long_input >> w;
    EXPECT_EQ(std_vector(w), (std::vector<double>{1, 2, 3}));
    double rest = 0;
    long_input >> rest;
    EXPECT_EQ(rest, 4);
}

TEST(DoubleVector, ArithmeticAndReductions)
{
    const doubleVector v = make_vector({1, -4, 3, -4, 3});
    const doubleVector w = make_vector({2, 2, 2, 2, 4});
    EXPECT_EQ(std_vector(v + w), (std::vector<double>{3, -2, 5, -2, 7}));
    EXPECT_EQ(std_vector(v - w), (std::vector<double>{-1, -6, 1, -6, -1}));
    EXPECT_EQ(std_vector(v / w), (std::vector<double>{0.5, -2, 1.5, -2, 0.75}));
    EXPECT_EQ(std_vector(v + 1.0), (std::vector<double>{2, -3, 4, -3, 4}));
    EXPECT_EQ(std_vector(v * 2.0), (std::vector<double>{2, -8, 6, -8, 6}));
    EXPECT_EQ(std_vector(v / 2.0), (std::vector<double>{0.5, -2, 1.5, -2, 1.5}));
    EXPECT_EQ(std_vector(abs(v)), (std::vector<double>{1, 4, 3, 4, 3}));
    EXPECT_EQ(v.sum(), -1);
    EXPECT_EQ(v.dot(w), 2 - 8 + 6 - 8 + 12);
    // min() and max() give the index of the first extreme, max(v) the value.
    EXPECT_EQ(v.min(), 1u);
    // -4 sits at indices 1 and 3, and 3 at indices 2 and 4, so the first index of each is
    // expected.
    EXPECT_EQ(v.max(), 2u);
    EXPECT_EQ(max(v), 3);
    doubleVector r(4);
    // ramp fills each element with its own index.
    r.ramp();
    EXPECT_EQ(std_vector(r), (std::vector<double>{0, 1, 2, 3}));
}

TEST(DoubleVector, SizeMismatchThrowsInsteadOfReadingPastTheEnd)
{
    const doubleVector three = make_vector({1, 2, 3});
    const doubleVector four = make_vector({1, 2, 3, 4});
    EXPECT_THROW(three + four, std::domain_error);
    EXPECT_THROW(four - three, std::domain_error);
    EXPECT_THROW(three / four, std::domain_error);
    EXPECT_THROW(four.dot(three), std::domain_error);

    doubleVector target(4, 7.0);
    // A failed assignment leaves the target's values untouched.
    EXPECT_THROW(target = three, std::domain_error);
    EXPECT_EQ(std_vector(target), (std::vector<double>{7, 7, 7, 7}));
    doubleVector empty;
    // An empty target takes no length from the source either.
    EXPECT_THROW(empty = three, std::domain_error);

    // With no elements there is no index to give, so these throw.
    EXPECT_THROW(empty.min(), std::domain_error);
    EXPECT_THROW(empty.max(), std::domain_error);
    EXPECT_THROW(max(empty), std::domain_error);
}

TEST(DoubleVector, CopiesAreDeepAssignmentKeepsLengthResizeTakesIt)
{
    doubleVector a = make_vector({1, 2, 3});
    // A copy owns its own storage: writing to b leaves a unchanged.
    doubleVector b(a);
    b[0] = 10;
    EXPECT_EQ(a[0], 1);

    doubleVector c(3, 0.0);
    c = a;
    EXPECT_EQ(std_vector(c), (std::vector<double>{1, 2, 3}));

    doubleVector d;
    // resize from a vector takes both length and values; resize with a count only changes the
    // length.
    d.resize(make_vector({4, 5}));
    EXPECT_EQ(std_vector(d), (std::vector<double>{4, 5}));
    d.resize(3);
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.extent(), 3u);

    // Elements take doubles and other elements.
    d[0] = a[2];
    d[1] = 2.5;
    d[1] += 1;
    EXPECT_EQ(d[0], 3);
    EXPECT_EQ(d[1], 3.5);
}

} // namespace
