#include "forecasting/trends/even_component_trend.h"
#include "forecasting/trends/f_transform_serie.h"
#include "forecasting/trends/inverse_f_transform_trend.h"
#include "forecasting/trends/odd_component_trend.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace norva::data;
using palvex_test::StubPredictor;

namespace {

// x[t] = t: a component whose basis function is symmetric around its node
// lies exactly at the node.
doubleVector ramp_series(unsigned n)
{
    doubleVector v(n);
    for (unsigned t = 0; t < n; ++t)
        v[t] = t;
    return v;
}

void expect_values(std::vector<double> const& actual, std::vector<double> const& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (unsigned i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

std::string out_of_range_text(ComponentTrend& trend, unsigned t)
{
    try {
        trend[t];
    } catch (std::out_of_range const& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace

// 24 values, period 12: components at 0, 6, 12, 18, 24; the predictor gets
// those at 6, 12 and 18, and the even trend holds the season centres.
TEST(EvenComponentTrendTest, HoldsEachSeasonsCentreComponent)
{
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    EvenComponentTrend trend(stub, 12);
    trend.setValues(ramp_series(24));

    EXPECT_DOUBLE_EQ(trend[0], 6);
    expect_values(std_vector(stub->getValues()), {6, 12, 18});
    for (unsigned t = 0; t < 12; ++t)
        EXPECT_NEAR(trend[t], 6, 1e-12) << t;
    for (unsigned t = 12; t < 24; ++t)
        EXPECT_NEAR(trend[t], 18, 1e-12) << t;
    for (unsigned t = 24; t < 36; ++t)
        EXPECT_DOUBLE_EQ(trend[t], 1001) << t; // predictor's horizon 1
    EXPECT_DOUBLE_EQ(trend.predict(12), 1003); // t = 36: horizon 3
    EXPECT_EQ(trend.getDescription(), "Even Components[Component Predictor: D]");
}

TEST(OddComponentTrendTest, HoldsSeasonBoundariesFromHalfASeasonOn)
{
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    OddComponentTrend trend(stub, 12);
    trend.setValues(ramp_series(24));

    EXPECT_EQ(out_of_range_text(trend, 5), "Index out of range");
    EXPECT_EQ(out_of_range_text(trend, 0), "Index out of range");
    for (unsigned t = 6; t < 18; ++t)
        EXPECT_NEAR(trend[t], 12, 1e-12) << t;
    for (unsigned t = 18; t < 30; ++t)
        EXPECT_DOUBLE_EQ(trend[t], 1000) << t; // predictor's horizon 0
    EXPECT_DOUBLE_EQ(trend[30], 1002);
    expect_values(std_vector(stub->getValues()), {6, 12, 18});
    EXPECT_EQ(trend.getDescription(), "Odd Components[Component Predictor: D]");
}

// Period 13: the F-transform nodes lie 6.5 apart (0, 6.5, 13, 19.5, 26), but
// the odd trend's shift is the whole 6.
TEST(OddComponentTrendTest, OddPeriodKeepsBothHalfPeriods)
{
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    OddComponentTrend trend(stub, 13);
    EXPECT_EQ(trend.half_period(), 6u);
    trend.setValues(ramp_series(26));

    EXPECT_THROW(trend[5], std::out_of_range);
    for (unsigned t = 6; t < 19; ++t)
        EXPECT_NEAR(trend[t], 13, 1e-12) << t;
    EXPECT_DOUBLE_EQ(trend[19], 1000);
    expect_values(std_vector(stub->getValues()), {6.5, 13, 19.5});

    EvenComponentTrend even(stub, 13);
    even.setValues(ramp_series(26));
    EXPECT_NEAR(even[12], 6.5, 1e-12);
    EXPECT_NEAR(even[13], 19.5, 1e-12);
}

// 24 values, period 12: components at -0.5, 5.5, 11.5, 17.5, 23.5; the
// predictor holds the first four, read back as if their nodes lay at
// 0, 6, 12, 18.
TEST(InverseFTransformTrendTest, InterpolatesComponentsFromOriginZero)
{
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    InverseFTransformTrend trend(stub, 12);
    trend.setValues(ramp_series(24));

    // c0 averages 0..5 with weights 5.5, 4.5, ..., 0.5.
    const double c0 = 27.5 / 18;
    EXPECT_NEAR(trend[0], c0, 1e-12);
    expect_values(std_vector(stub->getValues()), {c0, 5.5, 11.5, 17.5});
    EXPECT_NEAR(trend[3], (c0 + 5.5) / 2, 1e-12);
    EXPECT_NEAR(trend[6], 5.5, 1e-12);
    // Half way between c3 and the predictor's forecast of c4.
    EXPECT_NEAR(trend[21], (17.5 + 1000) / 2, 1e-9);
    stub->horizons.clear();
    EXPECT_DOUBLE_EQ(trend[24], 1000);
    EXPECT_EQ(stub->horizons, (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(trend.getDescription(), "Inverse FT[Component Predictor: D]");
}

TEST(InverseFTransformTrendTest, OddPeriodUsesRealNodeDistance)
{
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    InverseFTransformTrend trend(stub, 13);
    trend.setValues(ramp_series(26));
    // Nodes -0.5, 6, 12.5, 19, 25.5; component 2 is read at 13.
    EXPECT_NEAR(trend[13], 12.5, 1e-12);
    ASSERT_EQ(stub->size(), 4u);
    EXPECT_NEAR(stub->getValues()[1], 6, 1e-12);
    EXPECT_NEAR(stub->getValues()[3], 19, 1e-12);
    EXPECT_NEAR(trend[16], (3.5 * 12.5 + 3 * 19) / 6.5, 1e-12);
}

TEST(FTransformSerieTest, NodesLieHalfAStepBeforeTheIndices)
{
    FTransformSerie ft(12);
    doubleVector c = ft.computeFT(ramp_series(12));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[1], 5.5, 1e-12);
}

TEST(ComponentTrendTest, ShortAndEmptySeries)
{
    // 6 values, period 12: two components, none left for the predictor.
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    EvenComponentTrend even(stub, 12);
    even.setValues(ramp_series(6));
    EXPECT_DOUBLE_EQ(even[0], 1000);
    EXPECT_EQ(stub->size(), 0u);

    InverseFTransformTrend inverse(stub, 12);
    inverse.setValues(ramp_series(6));
    inverse[0];
    EXPECT_EQ(stub->size(), 1u);

    EvenComponentTrend empty(stub, 12);
    EXPECT_THROW(empty[0], std::logic_error);
    EXPECT_THROW(empty.predict(0), std::logic_error);

    EvenComponentTrend noPeriod(stub, 0);
    noPeriod.setValues(ramp_series(24));
    EXPECT_THROW(noPeriod[3], std::domain_error);
    OddComponentTrend oddNoPeriod(stub, 0);
    oddNoPeriod.setValues(ramp_series(24));
    EXPECT_THROW(oddNoPeriod[3], std::domain_error);
    InverseFTransformTrend inverseNoPeriod(stub, 0);
    inverseNoPeriod.setValues(ramp_series(24));
    EXPECT_THROW(inverseNoPeriod[3], std::domain_error);
}

// New values make the trend train again and hand the predictor new
// components; a shared predictor serves each trend that trained last.
TEST(ComponentTrendTest, RetrainsOnNewValues)
{
    yasper::ptr<StubPredictor> stub(new StubPredictor);
    EvenComponentTrend trend(stub, 12);
    trend.setValues(ramp_series(24));
    EXPECT_NEAR(trend[0], 6, 1e-12);
    trend.setValues(doubleVector(24, 2));
    EXPECT_NEAR(trend[0], 2, 1e-12);
    expect_values(std_vector(stub->getValues()), {2, 2, 2});
}
