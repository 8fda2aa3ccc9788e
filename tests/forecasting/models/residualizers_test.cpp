/*
 * Tests the two residualizers, which train a shared trend on the whole series given to setValues
 * and keep each value's difference from, or ratio to, that trend from the shift onward. TableTrend
 * hands back a fixed table and counts its trainings, so every residual can be worked out by hand.
 */
#include "forecasting/residuals/additive_residualizer.h"
#include "forecasting/residuals/multiplicative_residualizer.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace norva::data;
using palvex_test::TableTrend;

TEST(ResidualizerTest, AdditiveAndMultiplicativeResiduals)
{
    yasper::ptr<TableTrend> trend(new TableTrend({9, 11}));

    AdditiveResidualizer add(0);
    add.setTrend(trend);
    add.setValues(make_vector({10, 12}));
    EXPECT_EQ(std_vector(add.getValues()), (std::vector<double>{1, 1}));
    // With arguments 1 and 11 the additive form returns their sum, 12.
    EXPECT_DOUBLE_EQ(add.applyResidual(1, 11), 12);
    EXPECT_EQ(add.getDescription(), "Additive");

    MultiplicativeResidualizer mul(0);
    mul.setTrend(trend);
    mul.setValues(make_vector({10, 12}));
    EXPECT_DOUBLE_EQ(mul.getValues()[0], 10.0 / 9);
    EXPECT_DOUBLE_EQ(mul.getValues()[1], 12.0 / 11);
    // The multiplicative form returns the product of 1 and 11, and getResidual(12, 4) returns the
    // quotient 3.
    EXPECT_DOUBLE_EQ(mul.applyResidual(1, 11), 11);
    EXPECT_DOUBLE_EQ(mul.getResidual(12, 4), 3);
    EXPECT_EQ(mul.getDescription(), "Multiplicative");
}

// The trend sees the whole series; residuals start at the shift and are
// indexed by series time.
TEST(ResidualizerTest, ShiftStartsTheResidualsLater)
{
    std::vector<double> table, series;
    for (unsigned t = 0; t < 20; ++t) {
        table.push_back(t);
        series.push_back(3 * t);
    }
    yasper::ptr<TableTrend> trend(new TableTrend(table));
    AdditiveResidualizer r(6);
    r.setTrend(trend);
    r.setValues(make_vector(series));

    EXPECT_EQ(trend->size(), 20u);
    ASSERT_EQ(r.size(), 14u);
    EXPECT_DOUBLE_EQ(r.getValues()[0], 12); // time 6: 18 - 6
    EXPECT_DOUBLE_EQ(r.getValue(6), 12);
    // Indexing also reads by series time: 3 * 19 - 19 = 38.
    EXPECT_DOUBLE_EQ(r[19], 38);
    // Times before the shift (here 0 and 5) and times past the series (20) both throw.
    EXPECT_THROW(r.getValue(5), std::out_of_range);
    EXPECT_THROW(r.getValue(20), std::out_of_range);
    EXPECT_THROW(r.getValue(0), std::out_of_range);
}

TEST(ResidualizerTest, NewValuesRetrainTheTrend)
{
    yasper::ptr<TableTrend> trend(new TableTrend({1, 2, 3}));
    AdditiveResidualizer r(0);
    r.setTrend(trend);
    r.setValues(make_vector({1, 2, 3}));
    r.setValues(make_vector({2, 3, 4}));
    // Each setValues trains the trend again, and the new residuals are {2, 3, 4} minus the table
    // {1, 2, 3}.
    EXPECT_EQ(trend->trainings, 2);
    EXPECT_EQ(std_vector(r.getValues()), (std::vector<double>{1, 1, 1}));
}

TEST(ResidualizerTest, SeriesShorterThanTheShiftFails)
{
    yasper::ptr<TableTrend> trend(new TableTrend({0, 0, 0, 0, 0, 0, 0}));
    AdditiveResidualizer r(6);
    r.setTrend(trend);
    r.setValues(make_vector({1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(r.size(), 1u);

    // Five values are fewer than the shift of six, so the call throws, and both the residuals and
    // the trend's size stay as the seven-value run left them.
    EXPECT_THROW(r.setValues(make_vector({1, 2, 3, 4, 5})), std::out_of_range);
    EXPECT_EQ(std_vector(r.getValues()), (std::vector<double>{7}));
    EXPECT_EQ(trend->size(), 7u);

    // Exactly the shift: no residuals.
    r.setValues(make_vector({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.size(), 0u);
}

TEST(ResidualizerTest, WithoutTrendFailsCleanly)
{
    AdditiveResidualizer r(0);
    // Without a trend, setValues throws logic_error and leaves no residuals behind.
    EXPECT_THROW(r.setValues(make_vector({1, 2})), std::logic_error);
    EXPECT_EQ(r.size(), 0u);
}
