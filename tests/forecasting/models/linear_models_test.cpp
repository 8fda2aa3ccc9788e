/*
 * Checks LinearPredictor and LinearTrend, which fit a line to the values placed at abscissae 1..n.
 * The tests cover the forecasts past the data, what each class returns for indices inside the
 * data, the text that LinearTrend writes for the slope and the signed intercept, and refitting
 * after new values.
 */
#include "forecasting/models/linear_predictor.h"
#include "forecasting/models/linear_trend.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace norva::data;

TEST(LinearPredictorTest, FitsAndContinuesTheLine)
{
    LinearPredictor p;
    p.setValues(make_vector({2, 4, 6}));
    // 2, 4, 6 fit 2t with intercept 0, so only the slope is written; predict(0) reads the line at
    // t = 4, which gives 8.
    EXPECT_EQ(p.getDescription(), "Linear[2*t ]");
    EXPECT_DOUBLE_EQ(p.predict(0), 8);
    EXPECT_DOUBLE_EQ(p.predict(1), 10);
    EXPECT_DOUBLE_EQ(p[1], 4);
    EXPECT_DOUBLE_EQ(p[3], 8);
    EXPECT_DOUBLE_EQ(p.getValue(4), 10);
}

// The line through (1, 5, 3) is 1 + t at the abscissae 1..3, i.e. 2, 3, 4:
// the trend reads the line at every index, the predictor reads its data.
TEST(LinearPredictorTest, KnownPartReadsAsDataWhereTheTrendReadsTheLine)
{
    LinearTrend trend;
    LinearPredictor predictor;
    trend.setValues(make_vector({1, 5, 3}));
    predictor.setValues(make_vector({1, 5, 3}));

    const std::vector<double> line = {2, 3, 4, 5, 6};
    const std::vector<double> data = {1, 5, 3, 5, 6};
    for (unsigned t = 0; t < line.size(); ++t) {
        EXPECT_NEAR(trend[t], line[t], 1e-12) << t;
        EXPECT_NEAR(predictor[t], data[t], 1e-12) << t;
    }
    // predict(0) reads index 3 on the line, 1 + 4 = 5, while getTrendValue(0) reads index 0, 1 + 1
    // = 2.
    EXPECT_NEAR(trend.predict(0), 5, 1e-12);
    EXPECT_NEAR(trend.getTrendValue(0), 2, 1e-12);
}

TEST(LinearTrendTest, ParamsWriteSlopeAndSignedIntercept)
{
    struct Case {
        std::vector<double> values;
        std::string text;
    };
    // Lines a + b*x at x = 1, 2, 3, fitted exactly.
    const std::vector<Case> cases = {
        {{2, 4, 6}, "Linear[2*t ]"},
        {{1.5, 1.5, 1.5}, "Linear[+1.5]"},
        {{-1, 1, 3}, "Linear[2*t -3]"},
        {{1.5, 2, 2.5}, "Linear[0.5*t +1]"},
        {{-2, -2, -2}, "Linear[-2]"},
        {{0, 0, 0}, "Linear[]"},
        {{1234567, 2469134, 3703701}, "Linear[1.23457e+06*t ]"},
    };
    for (auto const& c : cases) {
        LinearTrend trend;
        trend.setValues(make_vector(c.values));
        EXPECT_EQ(trend.getDescription(), c.text);
    }
}

TEST(LinearTrendTest, RetrainsAfterNewValues)
{
    LinearTrend trend;
    trend.setValues(make_vector({2, 4, 6}));
    EXPECT_DOUBLE_EQ(trend.predict(0), 8);
    trend.setValues(make_vector({6, 4, 2}));
    // 6, 4, 2 fit 8 - 2t, so predict(0) at t = 4 gives 0.
    EXPECT_EQ(trend.getDescription(), "Linear[-2*t +8]");
    EXPECT_DOUBLE_EQ(trend.predict(0), 0);
}
