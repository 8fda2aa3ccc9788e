/*
 * Checks the distance and error measures between two equal-length vectors and the least-squares
 * line fit. Every one of these calls rejects vectors of different lengths with the same
 * domain_error message.
 */
#include "numerics/stats/error_measures.h"
#include "numerics/stats/linear_regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/make_vector.h"

using namespace norva::data;

TEST(RelativeDistance, IsTheMeanOfAbsoluteRelativeDeviations)
{
    // Each term divides the difference by the mean of the pair: (3 - 1) / 2 = 1 and 0 for the
    // equal pair, so the mean is 0.5 in either order.
    EXPECT_DOUBLE_EQ(relative_distance(make_vector({1, 3}), make_vector({1, 1})), 0.5);
    EXPECT_DOUBLE_EQ(relative_distance(make_vector({1, 1}), make_vector({1, 3})), 0.5);
    EXPECT_EQ(relative_distance(make_vector({2, -7}), make_vector({2, -7})), 0);
}

TEST(RelativeDistance, CountsANegativeMeanByItsSize)
{
    // (-1 - -3) / (-2) = -1: the absolute value of the whole quotient counts.
    EXPECT_DOUBLE_EQ(relative_distance(make_vector({-1}), make_vector({-3})), 1);
    // A mixed pair: (1 - -3) / (-1) = -4 -> 4, mean with the 0 term is 2.
    EXPECT_DOUBLE_EQ(relative_distance(make_vector({1, 5}), make_vector({-3, 5})), 2);
}

TEST(RelativeDistance, DegenerateInputsGiveNaNOrInfinity)
{
    EXPECT_TRUE(std::isnan(relative_distance(doubleVector(), doubleVector())));
    // With no pairs the mean is 0 / 0, giving NaN; the pair 1 and -1 has mean 0, so its term
    // divides by zero.
    EXPECT_TRUE(std::isinf(relative_distance(make_vector({1}), make_vector({-1}))));
}

TEST(ErrorMeasures, MaxDifferenceSSEAndEuclid)
{
    doubleVector a = make_vector({1, 5, -2});
    doubleVector b = make_vector({4, 5, 2});
    // The differences are 3, 0 and 4: largest 4, sum of squares 9 + 16 = 25, Euclidean distance 5.
    EXPECT_EQ(max_difference(a, b), 4);
    EXPECT_EQ(SSE(a, b), 25);
    EXPECT_EQ(euclid_distance(a, b), 5);
    EXPECT_EQ(max_difference(doubleVector(), doubleVector()), 0);
    // A NaN difference makes the maximum NaN.
    EXPECT_TRUE(std::isnan(max_difference(make_vector({NAN, 9}), make_vector({0, 0}))));
}

TEST(LinearRegression, FitsInterceptAndSlope)
{
    double a = -1, b = -1;
    // The expected intercept 0 and slope 2 for 2, 4, 6 put these values at x = 1, 2, 3.
    linear_regression(make_vector({2, 4, 6}), a, b);
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_NEAR(b, 2, 1e-12);

    // Means are 1.5 and 5; the sum of cross deviations is 16 and of squared x deviations 5, so the
    // slope is 3.2 and the intercept 5 - 3.2 * 1.5 = 0.2.
    linear_regression(make_vector({0, 1, 2, 3}), make_vector({1, 3, 5, 11}), a, b);
    EXPECT_NEAR(a, 0.2, 1e-12);
    EXPECT_NEAR(b, 3.2, 1e-12);
}

TEST(LinearRegression, TooFewPointsGiveNonFiniteCoefficients)
{
    double a = 0, b = 0;
    // One point has no spread in x, so the fit divides by zero.
    linear_regression(make_vector({5}), a, b);
    EXPECT_FALSE(std::isfinite(a));
    EXPECT_FALSE(std::isfinite(b));
}

TEST(ErrorMeasures, SizeMismatchThrowsDomainError)
{
    doubleVector three(3, 1.0), four(4, 1.0);
    double a, b;
    // Each call sits in a lambda so that one loop can check every call both throws and carries the
    // same message.
    const std::function<void()> calls[] = {
        [&] { check_distance(three, four); },
        [&] { max_difference(three, four); },
        [&] { SSE(three, four); },
        [&] { euclid_distance(three, four); },
        [&] { relative_distance(three, four); },
        [&] { linear_regression(three, four, a, b); },
    };
    for (unsigned i = 0; i < sizeof calls / sizeof calls[0]; ++i) {
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " did not throw";
        } catch (std::domain_error const& e) {
            EXPECT_EQ(std::string(e.what()), "Sizes of vectors have to be equal.") << "call " << i;
        }
    }
}
