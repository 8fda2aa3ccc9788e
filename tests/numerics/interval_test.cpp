/*
 * Checks the scalar helpers, the double limit constants, the closed Interval and the DomainBox
 * built from one interval per dimension. The random tests seed std::rand first, so each run draws
 * the same values.
 */
#include "numerics/core/interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "numerics/core/constants.h"
#include "numerics/core/domain_box.h"
#include "numerics/core/scalar_functions.h"
#include "support/make_vector.h"

using norva::math::Interval;

TEST(ScalarFunctions, BoundTestsLowerEndFirst)
{
    struct Case {
        double lo, x, hi, expected;
    };
    // Each case is bound(lo, x, hi); x is compared with lo before hi.
    const Case cases[] = {
        {1, 5, 3, 3},
        {1, 0, 3, 1},
        {1, 2, 3, 2},
        // With lo > hi the lower test wins when it applies.
        {3, 2, 1, 3},
        {3, 4, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(norva::math::bound(c.lo, c.x, c.hi), c.expected)
            << "bound(" << c.lo << ", " << c.x << ", " << c.hi << ")";
}

TEST(ScalarFunctions, AverageAndLinearMap)
{
    EXPECT_EQ(norva::math::avg(1, 4), 2.5);
    // 5 is halfway through [0, 10], so it maps halfway through [100, 200]; -1 lies one width left
    // of [0, 1], giving 2 - 2 = 0.
    EXPECT_EQ(norva::math::linear_map(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(norva::math::linear_map(-1, 0, 1, 2, 4), 0); // outside points extrapolate
}

TEST(ScalarFunctions, RandomStaysBelowItsLimit)
{
    std::srand(7);
    for (int i = 0; i < 1000; ++i) {
        // random(n) gives a value from 0 to n - 1.
        long r = norva::math::random(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
    }
    // A limit of 0 gives 0.
    EXPECT_EQ(norva::math::random(0), 0);
}

TEST(Constants, HoldTheLimitsOfDouble)
{
    // These are the smallest normal and the largest finite double.
    EXPECT_EQ(norva::math::real_min, 2.2250738585072014e-308);
    EXPECT_EQ(norva::math::real_max, 1.7976931348623157e308);
    EXPECT_TRUE(std::isinf(norva::math::real_inf) && norva::math::real_inf > 0);
    EXPECT_TRUE(std::isnan(norva::math::real_nan));
}

TEST(IntervalTest, WidthContainmentAndRelativePosition)
{
    Interval i(0, 2);
    EXPECT_EQ(i.width(), 2);
    EXPECT_TRUE(i.contains(0));
    EXPECT_TRUE(i.contains(2));
    // Both ends belong to the interval, but nothing beyond them does, and NaN is in no interval.
    EXPECT_FALSE(i.contains(2.0000001));
    EXPECT_FALSE(i.contains(norva::math::real_nan));
    // relative gives (x - 0) / width, so 3 maps to 1.5 and -1 to -0.5, with no clamping; bound
    // clamps.
    EXPECT_EQ(i.relative(3), 1.5);
    EXPECT_EQ(i.relative(-1), -0.5);
    EXPECT_EQ(i.bound(3), 2);
    EXPECT_EQ(i.bound(-1), 0);
}

TEST(IntervalTest, OrdersByLowerEndOnly)
{
    // Only lower ends are compared, so intervals with equal lower ends are not less than each
    // other either way.
    EXPECT_TRUE(Interval(0, 9) < Interval(1, 2));
    EXPECT_FALSE(Interval(1, 2) < Interval(1, 9));
    EXPECT_FALSE(Interval(1, 9) < Interval(1, 2));
}

TEST(IntervalTest, WritesAngleBracketsWithSemicolon)
{
    std::ostringstream os;
    os << Interval(1.5, 2);
    EXPECT_EQ(os.str(), "<1.5; 2>");
}

TEST(IntervalTest, RandomValueStaysInsideTheInterval)
{
    // The draw is scaled by RAND_MAX; a fixed 32767 would leave the interval.
    std::srand(11);
    Interval i(10, 12);
    double top = 10;
    for (int n = 0; n < 2000; ++n) {
        double x = i.randomValue();
        ASSERT_TRUE(i.contains(x)) << x;
        if (x > top)
            top = x;
    }
    // With 2000 draws the largest one should pass 11.5, showing the values are not stuck near the
    // lower end.
    EXPECT_GT(top, 11.5); // and it spreads over the interval
}

TEST(DomainBoxTest, ContainsAndBoundPerDimension)
{
    norva::math::DomainBox box;
    box.addDimension(Interval(0, 1));
    box.addDimension(Interval(10, 20));
    ASSERT_EQ(box.dimension(), 2u);

    EXPECT_TRUE(box.containsVector(make_vector({0, 20})));
    EXPECT_FALSE(box.containsVector(make_vector({0.5, 21})));
    EXPECT_FALSE(box.containsVector(make_vector({-1, 15})));

    doubleVector in = make_vector({-3, 25});
    // bound clamps each coordinate to its own interval and returns a new vector.
    doubleVector b = box.bound(in);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 20);
    EXPECT_EQ(in[0], -3); // the argument is not touched

    std::srand(3);
    doubleVector r = box.randomVector();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(box.containsVector(r));
}

TEST(DomainBoxTest, RejectsVectorsOfAnotherDimension)
{
    norva::math::DomainBox box;
    box.addDimension(Interval(0, 1));
    // Both a shorter and a longer vector than the box's one dimension are rejected.
    for (unsigned n : {0u, 2u}) {
        doubleVector v(n, 0.5);
        try {
            box.containsVector(v);
            FAIL() << "containsVector accepted size " << n;
        } catch (std::domain_error const& e) {
            EXPECT_STREQ(e.what(), "Vector has different dimension.");
        }
        EXPECT_THROW(box.bound(v), std::domain_error);
    }
}
