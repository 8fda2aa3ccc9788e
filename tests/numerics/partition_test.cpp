/*
 * Tests the two partitions of an interval. The equidistant one cuts the domain into equal parts,
 * and an inner node begins the part to its right. The general one sorts the nodes it is given, and
 * an inner node ends the part to its left. In both, getPartIndexContaining clamps outside values
 * to the end parts when bounded is true. Without clamping, outside values throw domain_error, and
 * so do NaN and domains of zero or infinite width. Requests for parts that do not exist throw
 * out_of_range.
 */
#include "numerics/ftransform/partition.h"

#include <gtest/gtest.h>

#include "thrown_message.h"

#include <cmath>
#include <stdexcept>
#include <string>

using norva::data::EquidistantPartition;
using norva::data::GeneralPartition;
using norva::math::Interval;

TEST(EquidistantPartitionTest, PartsOfZeroToTenInFour)
{
    // The width is (10 - 0) / 4 = 2.5, so the parts start at 0, 2.5, 5 and 7.5.
    EquidistantPartition p(Interval(0, 10), 4);
    EXPECT_EQ(p.nParts(), 4u);
    EXPECT_EQ(p.partWidth(), 2.5);
    EXPECT_EQ(p.getDomain().lo, 0);
    EXPECT_EQ(p.getDomain().hi, 10);
    Interval last = p.getPart(3);
    EXPECT_EQ(last.lo, 7.5);
    EXPECT_EQ(last.hi, 10);
    // The index runs from 0 to 3, so 4 is the first one out of range.
    try {
        p.getPart(4);
        FAIL() << "getPart(4) did not throw";
    } catch (std::out_of_range const& e) {
        EXPECT_STREQ(e.what(), "Index out of range.");
    }
}

TEST(EquidistantPartitionTest, PartIndexContaining)
{
    EquidistantPartition p(Interval(0, 10), 4);
    struct Case {
        double x;
        bool bounded;
        unsigned part;
    };
    // bounded = true clamps 11 to part 3 and -1 to part 0. The same values unclamped throw below.
    const Case cases[] = {
        {0, false, 0},   {2.5, false, 1}, // an inner node starts its part
        {2.4, false, 0}, {10, false, 3},  // the upper end is in the last part
        {11, true, 3},   {-1, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.getPartIndexContaining(c.x, c.bounded), c.part) << "x = " << c.x;

    EXPECT_EQ(thrown_domain_error([&] { p.getPartIndexContaining(11, false); }),
              "Value out of domain.");
    EXPECT_EQ(thrown_domain_error([&] { p.getPartIndexContaining(-0.1, false); }),
              "Value out of domain.");
    // 6 lies in [5, 7.5), the third part.
    Interval part = p.getPartContaining(6, false);
    EXPECT_EQ(part.lo, 5);
    EXPECT_EQ(part.hi, 7.5);
}

TEST(EquidistantPartitionTest, NaNAndZeroWidthDomainHaveNoPart)
{
    EquidistantPartition p(Interval(0, 10), 4);
    EXPECT_EQ(thrown_domain_error([&] { p.getPartIndexContaining(NAN, true); }),
              "Value out of domain.");
    EXPECT_EQ(thrown_domain_error([&] { p.getPartIndexContaining(NAN, false); }),
              "Value out of domain.");

    // A zero-width domain has no part index even for its own point or when clamped.
    EquidistantPartition flat(Interval(3, 3), 2);
    EXPECT_EQ(thrown_domain_error([&] { flat.getPartIndexContaining(3, false); }),
              "Value out of domain.");
    EXPECT_EQ(thrown_domain_error([&] { flat.getPartIndexContaining(7, true); }),
              "Value out of domain.");

    // An infinite domain gives an infinite part width: no index either.
    EquidistantPartition endless(Interval(-INFINITY, INFINITY), 2);
    EXPECT_THROW(endless.getPartIndexContaining(1, true), std::domain_error);
}

TEST(EquidistantPartitionTest, WithoutPartsIndexIsZeroAndNoPartExists)
{
    // With no parts the index comes out as 0, yet no part 0 exists.
    EquidistantPartition p(Interval(0, 10), 0);
    EXPECT_EQ(p.getPartIndexContaining(5, false), 0u);
    EXPECT_THROW(p.getPart(0), std::out_of_range);
    EXPECT_THROW(p.getPartContaining(5, true), std::out_of_range);
}

TEST(GeneralPartitionTest, SortsNodesAndGivesInnerNodesToTheLeftPart)
{
    // The nodes are sorted to 0, 2, 5, which gives two parts with domain [0, 5].
    GeneralPartition p({5, 0, 2});
    EXPECT_EQ(p.nParts(), 2u);
    EXPECT_EQ(p.getDomain().lo, 0);
    EXPECT_EQ(p.getDomain().hi, 5);
    EXPECT_EQ(p.getPart(0).hi, 2);
    EXPECT_EQ(p.getPart(1).lo, 2);
    EXPECT_EQ(p.getPart(1).hi, 5);

    EXPECT_EQ(p.getPartIndexContaining(2, false), 0u); // the opposite of equidistant
    EXPECT_EQ(p.getPartIndexContaining(2.1, false), 1u);
    EXPECT_EQ(p.getPartIndexContaining(0, false), 0u);
    EXPECT_EQ(p.getPartIndexContaining(5, false), 1u);
    EXPECT_EQ(p.getPartIndexContaining(-4, true), 0u);
    EXPECT_EQ(p.getPartIndexContaining(9, true), 1u);

    EXPECT_EQ(thrown_domain_error([&] { p.getPartIndexContaining(9, false); }),
              "Value out of domain.");
    EXPECT_EQ(thrown_domain_error([&] { p.getPartIndexContaining(NAN, true); }),
              "Value out of domain.");
    // Only parts 0 and 1 exist.
    EXPECT_THROW(p.getPart(2), std::out_of_range);
}

TEST(GeneralPartitionTest, TooFewNodesGiveNoParts)
{
    // With fewer than two nodes there are no parts, so every lookup throws, clamped or not.
    GeneralPartition none({});
    EXPECT_EQ(none.nParts(), 0u);
    EXPECT_THROW(none.getPart(0), std::out_of_range);
    EXPECT_THROW(none.getPartIndexContaining(1, true), std::domain_error);
    EXPECT_THROW(none.getPartIndexContaining(1, false), std::domain_error);

    GeneralPartition one({4});
    EXPECT_EQ(one.nParts(), 0u);
    // A single node still sets the domain's lower end.
    EXPECT_EQ(one.getDomain().lo, 4);
    EXPECT_THROW(one.getPartIndexContaining(4, false), std::domain_error);
}
