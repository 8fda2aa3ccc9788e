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

TEST(ZurnMath, MiddleOfAnInterval)
{
    // Where the sum of the bounds is a double, the middle is its half, to
    // the bit; where it overflows, still the middle.
    const double bounds[][2] = {{0.1, 0.7}, {-3, 5}, {1e-300, 3e-300}, {-1.7e308, 1.7e308}};
    for (const auto& b : bounds)
        EXPECT_EQ(ZurnMath::middle(b[0], b[1]), (b[0] + b[1]) / 2) << b[0];
    EXPECT_DOUBLE_EQ(ZurnMath::middle(0.95e308, 0.9502e308), 0.9501e308);
    EXPECT_DOUBLE_EQ(ZurnMath::middle(-1.7e308, -1.6e308), -1.65e308);
}

} // namespace
