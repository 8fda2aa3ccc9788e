#include <cmath>

#include <gtest/gtest.h>

#include "fuzzy/base/zurn_math.h"

namespace {

TEST(ZurnMath, BoundTestsTheLowerBoundFirst)
{
    EXPECT_EQ(ZurnMath::bound(0, -3, 1), 0);
    EXPECT_EQ(ZurnMath::bound(0, 3, 1), 1);
    EXPECT_EQ(ZurnMath::bound(0, 0.5, 1), 0.5);
    EXPECT_EQ(ZurnMath::bound(2, 1.5, 1), 2);
    EXPECT_TRUE(std::isnan(ZurnMath::bound(0, NAN, 1)));
}

TEST(ZurnMath, LinearMapAndAverage)
{
    EXPECT_DOUBLE_EQ(ZurnMath::linearMap(0.25, 0, 1, 10, 20), 12.5);
    EXPECT_DOUBLE_EQ(ZurnMath::linearMap(5, 0, 10, -1, 1), 0);
    EXPECT_DOUBLE_EQ(ZurnMath::linearMap(3, 2, 4, 1, 0), 0.5);
    EXPECT_EQ(ZurnMath::avg(1, 4), 2.5);
}

} // namespace
