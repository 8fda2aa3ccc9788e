// Tick positions at round numbers and their labels.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/chart/view/ticks.h"

namespace {

using norva::chart::format_tick;
using norva::chart::nice_ticks;

TEST(Ticks, FallOnRoundNumbersInsideTheRange)
{
    // Asking for about 5 ticks over 0..10 gives step 2; both ends are multiples of the step, so
    // both are ticks.
    auto t = nice_ticks(0, 10, 5);
    EXPECT_EQ(t.step, 2);
    EXPECT_EQ(t.values, (std::vector<double>{0, 2, 4, 6, 8, 10}));

    // Step 0.2 over -0.37..0.81: the first multiple at or above -0.37 is -0.2 and the last at or
    // below 0.81 is 0.8, which makes six ticks. EXPECT_DOUBLE_EQ allows the last-bit error of
    // steps like 0.2.
    t = nice_ticks(-0.37, 0.81, 6);
    EXPECT_DOUBLE_EQ(t.step, 0.2);
    ASSERT_EQ(t.values.size(), 6u);
    EXPECT_DOUBLE_EQ(t.values.front(), -0.2);
    EXPECT_DOUBLE_EQ(t.values.back(), 0.8);

    // Only 500 and 1000 fall inside 95..1210; the ends are not rounded outward to 0 or 1500.
    t = nice_ticks(95, 1210, 4);
    EXPECT_EQ(t.step, 500);
    EXPECT_EQ(t.values, (std::vector<double>{500, 1000}));
}

TEST(Ticks, StayFewAndExactFarFromZero)
{
    // Far from zero each tick must still be the exact round value: 1e15 + 200 is held exactly by a
    // double, so plain equality is used.
    auto t = nice_ticks(1e15, 1e15 + 1000, 5);
    EXPECT_EQ(t.step, 200);
    ASSERT_EQ(t.values.size(), 6u);
    EXPECT_EQ(t.values[1], 1e15 + 200);

    // The width 2e300 is still finite, so ticks exist, and there are at most five.
    t = nice_ticks(-1e300, 1e300, 4);
    ASSERT_FALSE(t.values.empty());
    EXPECT_LE(t.values.size(), 5u);
}

TEST(Ticks, NoneForAnEmptyOrNonFiniteRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An empty range or a reversed one gives no ticks.
    EXPECT_TRUE(nice_ticks(3, 3, 5).values.empty());
    EXPECT_TRUE(nice_ticks(5, 3, 5).values.empty());
    EXPECT_TRUE(nice_ticks(0, inf, 5).values.empty());
    EXPECT_TRUE(nice_ticks(nan, 1, 5).values.empty());
    EXPECT_TRUE(nice_ticks(-1.7e308, 1.7e308, 5).values.empty()); // width overflows
}

// One label case: the tick value, the step it was chosen with, and the expected text.
struct LabelCase {
    double value;
    double step;
    const char* text;
};

// Lets gtest name a failing case by its value and step instead of dumping the struct's bytes.
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.value << " by " << c.step; }

class TickLabels : public ::testing::TestWithParam<LabelCase> { };

TEST_P(TickLabels, ShowAsManyDecimalsAsTheStepNeeds)
{
    // The step sets the precision. 0.30000000000000004 by 0.1 prints "0.3", and ±1e-17 by 0.1
    // prints "0", because the leftover digits fall below the step.
    EXPECT_EQ(format_tick(GetParam().value, GetParam().step), GetParam().text);
}

// Large and tiny steps switch to exponent form; 1e15 + 200 needs 14 significant digits before its
// 200 shows.
INSTANTIATE_TEST_SUITE_P(
    Labels, TickLabels,
    ::testing::Values(LabelCase{0, 1, "0"}, LabelCase{1e-17, 0.1, "0"}, // zero up to rounding
                      LabelCase{-1e-17, 0.1, "0"}, LabelCase{120, 20, "120"},
                      LabelCase{-40, 20, "-40"}, LabelCase{0.5, 0.5, "0.5"},
                      LabelCase{0.30000000000000004, 0.1, "0.3"}, LabelCase{-0.25, 0.05, "-0.25"},
                      LabelCase{1234.5, 0.5, "1234.5"}, LabelCase{2e8, 1e8, "2e+08"},
                      LabelCase{1.5e8, 5e7, "1.5e+08"}, LabelCase{3e-5, 1e-5, "3e-05"},
                      LabelCase{1e15 + 200, 200, "1.0000000000002e+15"}));

} // namespace
