/*
 * Checks composite models built from recording stubs or real parts. AvgSerie averages the
 * forecasts of two predictors. TrendSeasonSerie uses a residualizer to split the series into a
 * trend and residuals, gives the residuals to a season model, and joins the two forecasts again.
 * The stubs log what each part receives, so the tests check both the numbers and the order in
 * which values, training, forecasts and descriptions reach the parts. A part that is too short to
 * train makes the whole model throw, and new values let it train again.
 */
#include "forecasting/models/avg_serie.h"
#include "forecasting/models/linear_trend.h"
#include "forecasting/models/residual_producer.h"
#include "forecasting/models/trend_season_serie.h"
#include "forecasting/residuals/additive_residualizer.h"
#include "forecasting/residuals/multiplicative_residualizer.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace norva::data;
using palvex_test::StubPredictor;
using palvex_test::TableTrend;

// Each stub answers horizon h with base + h, so h = 0 gives (1 + 3) / 2 = 2 and h = 4 gives (5 +
// 7) / 2 = 6.
TEST(AvgSerieTest, AveragesTheTwoForecasts)
{
    yasper::ptr<StubPredictor> s1(new StubPredictor("A", 1));
    yasper::ptr<StubPredictor> s2(new StubPredictor("B", 3));
    AvgSerie avg(s1, s2);
    avg.setValues(make_vector({5, 6, 7}));
    EXPECT_DOUBLE_EQ(avg.predict(0), 2);
    EXPECT_DOUBLE_EQ(avg.predict(4), 6);
    // Each part receives the whole three-value series.
    EXPECT_EQ(s1->size(), 3u);
    EXPECT_EQ(s2->size(), 3u);
    EXPECT_EQ(avg.getDescription(), "Avg[S1: A, S2: B]");
}

// The two models may share a component predictor: every step asks S1
// first.
TEST(AvgSerieTest, AsksTheFirstModelFirst)
{
    std::vector<std::string> log;
    yasper::ptr<StubPredictor> s1(new StubPredictor("A", 1, &log));
    yasper::ptr<StubPredictor> s2(new StubPredictor("B", 3, &log));
    AvgSerie avg(s1, s2);
    avg.setValues(make_vector({5, 6, 7}));
    avg.predict(0);
    avg.getDescription();
    // Both parts get their values before either trains, each part trains right before its own
    // first forecast, and the descriptions follow in the same S1-then-S2 order.
    const std::vector<std::string> expected
        = {"A values", "B values",    "A train",    "A predict 0",
           "B train",  "B predict 0", "A describe", "B describe"};
    EXPECT_EQ(log, expected);
}

// Constant trend 100; the residuals of season 1 are twice those of season
// 0, so the season model doubles the season before the forecast.
TEST(TrendSeasonSerieTest, AdditiveJoinsTrendAndSeasonForecasts)
{
    std::vector<double> series;
    // Three years of twelve months: in month d (1..12) the residual over 100 is d in year one, 2d
    // in year two and 5 + d*d in year three.
    for (unsigned t = 0; t < 36; ++t) {
        const double d = t % 12 + 1;
        series.push_back(100 + (t < 12 ? d : t < 24 ? 2 * d : 5 + d * d));
    }
    // The table covers indices 0..99, so the 36 known values and forecasts up to index 48 all read
    // 100.
    yasper::ptr<TableTrend> trend(new TableTrend(std::vector<double>(100, 100)));
    TrendSeasonSerie model(trend, yasper::ptr<ResidualProducer>(new ResidualProducer(1, 12)),
                           yasper::ptr<Residualizer>(new AdditiveResidualizer(0)));
    model.setValues(make_vector(series));
    // Each forecast is 100 plus twice the last year's residual for the same month; at h = 0,
    // series[24] = 106, so the forecast is 112.
    for (unsigned h = 0; h < 12; ++h)
        EXPECT_NEAR(model.predict(h), 100 + 2 * (series[24 + h] - 100), 1e-9) << h;
    // At h = 12 the doubling is applied twice: 100 + 4 * 6 = 124.
    EXPECT_NEAR(model.predict(12), 100 + 4 * (series[24] - 100), 1e-9);
    // The trend part receives all 36 values.
    EXPECT_EQ(trend->size(), 36u);
    EXPECT_EQ(
        model.getDescription(),
        "TrendSeason[Trend: Table, Season: Steady[Free Seasons: 1], Decomposition: Additive]");
}

TEST(TrendSeasonSerieTest, MultiplicativeScalesTheTrend)
{
    std::vector<double> series;
    // Each value is 50 times r = 1 + 0.1 * month, times 2 in year two, times r again from t = 24
    // on, which covers the last four values as well.
    for (unsigned t = 0; t < 40; ++t) {
        const double r = 1 + 0.1 * (t % 12);
        series.push_back(50 * (t < 12 ? r : t < 24 ? 2 * r : r * r));
    }
    yasper::ptr<TableTrend> trend(new TableTrend(std::vector<double>(100, 50)));
    TrendSeasonSerie model(trend, yasper::ptr<ResidualProducer>(new ResidualProducer(1, 12)),
                           yasper::ptr<Residualizer>(new MultiplicativeResidualizer(0)));
    model.setValues(make_vector(series));
    // n = 40: the forecasts read the season ending at the last value.
    for (unsigned h = 0; h < 12; ++h)
        EXPECT_NEAR(model.predict(h), 50 * 2 * (series[28 + h] / 50), 1e-9) << h;
    EXPECT_EQ(model.getDescription(),
              "TrendSeason[Trend: Table, Season: Steady[Free Seasons: 1], "
              "Decomposition: Multiplicative]");
}

// With shift 6 the season model holds n - 6 residuals that end where the
// series ends, so both forecasts refer to time n + h.
TEST(TrendSeasonSerieTest, ShiftedResidualsEndWithTheSeries)
{
    const unsigned n = 48;
    std::vector<double> trendTable, series;
    for (unsigned t = 0; t < 100; ++t)
        trendTable.push_back(10 + t);
    for (unsigned t = 0; t < n; ++t) {
        // For t < 6 the unsigned subtraction wraps, but the next two lines never read p in that
        // case.
        const unsigned p = t - 6; // residual index, from time 6
        const double d = t < 6 ? 0 : p % 12 + 1;
        // Residual indices 0..41 cover times 6..47: d in the first year, 2d in the second and 3 +
        // d after that.
        const double residual = t < 6 ? 0 : p < 12 ? d : p < 24 ? 2 * d : 3 + d;
        series.push_back(trendTable[t] + residual);
    }
    yasper::ptr<TableTrend> trend(new TableTrend(trendTable));
    yasper::ptr<ResidualProducer> season(new ResidualProducer(1, 12));
    TrendSeasonSerie model(trend, season, yasper::ptr<Residualizer>(new AdditiveResidualizer(6)));
    model.setValues(make_vector(series));
    for (unsigned h = 0; h < 12; ++h) {
        // Residual index 30 + h is time 36 + h.
        const double expected = trendTable[n + h] + 2 * (series[36 + h] - trendTable[36 + h]);
        EXPECT_NEAR(model.predict(h), expected, 1e-9) << h;
    }
    // 48 - 6 = 42 residuals.
    EXPECT_EQ(season->size(), n - 6);
}

// The linear trend as the trend of a model; a failing part fails the whole
// model, which trains again at the next call.
TEST(TrendSeasonSerieTest, TooShortForTheSeasonModelFailsAndRetries)
{
    yasper::ptr<TrendProducer> trend(new LinearTrend);
    TrendSeasonSerie model(trend, yasper::ptr<ResidualProducer>(new ResidualProducer(2, 12)),
                           yasper::ptr<Residualizer>(new AdditiveResidualizer(0)));
    std::vector<double> series;
    for (unsigned t = 0; t < 48; ++t)
        series.push_back(3 + t % 12 + (t * t) % 5);
    // With 47 values the season model with 2 free seasons cannot train, so the forecast and the
    // description both throw.
    model.setValues(make_vector(std::vector<double>(series.begin(), series.end() - 1)));
    EXPECT_THROW(model.predict(0), std::logic_error);
    EXPECT_THROW(model.getDescription(), std::logic_error);
    // With 48 values the same model trains.
    model.setValues(make_vector(series));
    EXPECT_TRUE(std::isfinite(model.predict(0)));
    const std::string description = model.getDescription();
    // rfind at position 0 tests for a prefix; the fitted line's parameters sit between this prefix
    // and the tail checked below.
    EXPECT_EQ(description.rfind("TrendSeason[Trend: Linear[", 0), 0u) << description;
    const std::string tail = "], Season: Steady[Free Seasons: 2], Decomposition: Additive]";
    ASSERT_GT(description.size(), tail.size());
    EXPECT_EQ(description.substr(description.size() - tail.size()), tail);
}
