/*
 * Checks triangular membership degrees alone and through a FuzzyCovering over equidistant and
 * general partitions. The covering has one triangle per node, and each triangle rises over the
 * part left of its node and falls over the part right of it.
 */
#include "numerics/ftransform/fuzzy_covering.h"

#include <gtest/gtest.h>

#include <string>

using namespace norva::data;
using norva::math::Interval;

namespace {

// The partition pointer is shared by the covering, not copied.
FuzzyCovering triangular(yasper::ptr<Partition> partition)
{
    return FuzzyCovering(partition, yasper::ptr<FuzzyCover>(new FuzzyTriangCover));
}

} // namespace

TEST(FuzzyTriangCoverTest, HalvesRiseAndFallInsideThePartOnly)
{
    FuzzyTriangCover c;
    EXPECT_EQ(std::string(c.type()), "triangular");
    Interval part(2, 4);
    // 3.5 lies three quarters of the way through [2, 4]: the rising half gives 0.75 and the
    // falling half 0.25.
    EXPECT_EQ(c.getLeftMembDeg(part, 3.5), 0.75);
    EXPECT_EQ(c.getRightMembDeg(part, 3.5), 0.25);
    EXPECT_EQ(c.getLeftMembDeg(part, 4.5), 0);
    EXPECT_EQ(c.getRightMembDeg(part, 1.5), 0);
    // Three-node form: the node itself takes the falling half.
    EXPECT_EQ(c.getMembDeg(0, 2, 6, 2), 1);
    EXPECT_EQ(c.getMembDeg(0, 2, 6, 1), 0.5);
    // x = 5 is on the falling side from node 2 to 6: (6 - 5) / 4 = 0.25; x = 1 rises from 0 to 2,
    // giving 0.5.
    EXPECT_EQ(c.getMembDeg(0, 2, 6, 5), 0.25);
    EXPECT_EQ(c.getMembDeg(0, 2, 6, 7), 0);
}

TEST(FuzzyCoveringTest, DegreesOnZeroToTenInFourParts)
{
    FuzzyCovering cov
        = triangular(yasper::ptr<Partition>(new EquidistantPartition(Interval(0, 10), 4)));
    ASSERT_EQ(cov.nCovers(), 5u);

    // Nodes are 0, 2.5, 5, 7.5 and 10; 3.75 is midway between 2.5 and 5, and 6 lies 0.4 of the way
    // from 5 to 7.5, so node 2 keeps 0.6 and node 3 gets 0.4.
    const double at375[] = {0, 0.5, 0.5, 0, 0};
    const double at10[] = {0, 0, 0, 0, 1};
    const double at6[] = {0, 0, 0.6, 0.4, 0};
    for (unsigned j = 0; j < 5; ++j) {
        EXPECT_DOUBLE_EQ(cov.getMembDeg(j, 3.75), at375[j]) << "node " << j;
        EXPECT_DOUBLE_EQ(cov.getMembDeg(j, 10), at10[j]) << "node " << j;
        EXPECT_DOUBLE_EQ(cov.getMembDeg(j, 6), at6[j]) << "node " << j;
        // Outside the domain every node has degree 0.
        EXPECT_EQ(cov.getMembDeg(j, 12), 0) << "node " << j;
        EXPECT_EQ(cov.getMembDeg(j, -1), 0) << "node " << j;
    }
    // Points outside the domain still map to the nearest end part, even though every degree there
    // is 0.
    EXPECT_EQ(cov.getPartIndexContaining(12), 3u);
    EXPECT_EQ(cov.getPartIndexContaining(-1), 0u);
}

TEST(FuzzyCoveringTest, GeneralNodesShareThePartition)
{
    yasper::ptr<Partition> p(new GeneralPartition({0, 1, 4}));
    FuzzyCovering cov = triangular(p);
    EXPECT_EQ(p.use_count(), 2); // shared with the caller, not copied
    EXPECT_EQ(cov.nCovers(), 3u);
    EXPECT_EQ(cov.getMembDeg(1, 1), 1); // the inner node ends part 0
    EXPECT_EQ(cov.getMembDeg(2, 1), 0);
    // Part [1, 4] has width 3, so 2.5 sits midway and both nodes get 0.5.
    EXPECT_EQ(cov.getMembDeg(1, 2.5), 0.5);
    EXPECT_EQ(cov.getMembDeg(2, 2.5), 0.5);
}
