#include "forecasting/models/residual_producer.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using namespace norva::data;

namespace {

// Season 0 holds 1..12, season 1 twice that, later values 100 + t.
std::vector<double> doubling_seasons(unsigned n)
{
    std::vector<double> v;
    for (unsigned t = 0; t < n; ++t)
        v.push_back(t < 12 ? t + 1.0 : t < 24 ? 2.0 * (t - 11) : 100.0 + t);
    return v;
}

} // namespace

TEST(ResidualProducerTest, OneSeasonFitsTheRatioOfSeasons)
{
    const std::vector<double> v = doubling_seasons(36);
    ResidualProducer rp(1, 12);
    rp.setValues(make_vector(v));
    EXPECT_EQ(rp.getDescription(), "Steady[Free Seasons: 1]");
    EXPECT_EQ(rp.period(), 12u);
    for (unsigned h = 0; h < 12; ++h)
        EXPECT_NEAR(rp.predict(h), 2 * v[24 + h], 1e-9) << h;
    // The second season ahead is built on the first forecasts.
    for (unsigned h = 12; h < 24; ++h)
        EXPECT_NEAR(rp.predict(h), 4 * v[h + 12], 1e-9) << h;
    EXPECT_DOUBLE_EQ(rp[35], v[35]);
}

// Values 36 to 39 take no part in the fit, but forecasts read relative to
// the last known value.
TEST(ResidualProducerTest, IncompleteSeasonIsLeftOutOfTheFitOnly)
{
    const std::vector<double> v = doubling_seasons(40);
    ResidualProducer rp(1, 12);
    rp.setValues(make_vector(v));
    EXPECT_EQ(rp.getResidualsMatrix().nRows(), 3u);
    EXPECT_EQ(rp.getResidualsMatrix().nCols(), 12u);
    EXPECT_DOUBLE_EQ(rp.getResidualsMatrix()[2][11], v[35]);
    EXPECT_NEAR(rp.predict(0), 2 * v[28], 1e-9);
    EXPECT_NEAR(rp.predict(11), 2 * v[39], 1e-9);
}

TEST(ResidualProducerTest, DescribesItsSeasonCount)
{
    ResidualProducer rp(2, 12);
    rp.setValues(doubleVector(48, 1));
    EXPECT_EQ(rp.getDescription(), "Steady[Free Seasons: 2]");
}

// With seasons of one value, k = 2 learns x[t] = x[t-2] + x[t-1] from a
// Fibonacci run and continues it far ahead through its own forecasts.
TEST(ResidualProducerTest, LongHorizonsReadEarlierForecasts)
{
    std::vector<double> fib = {1, 1};
    while (fib.size() < 100)
        fib.push_back(fib[fib.size() - 2] + fib[fib.size() - 1]);
    ResidualProducer rp(2, 1);
    rp.setValues(make_vector(std::vector<double>(fib.begin(), fib.begin() + 10)));
    EXPECT_NEAR(rp.predict(0), 89, 1e-9);
    EXPECT_NEAR(rp.predict(1), 144, 1e-9);
    EXPECT_NEAR(rp.predict(80) / fib[90], 1, 1e-9);
}

// Forecasts do not depend on which horizons were asked before, and a new
// training forgets the old ones.
TEST(ResidualProducerTest, ForecastsAreKeptPerTraining)
{
    std::vector<double> a, b;
    for (unsigned t = 0; t < 72; ++t) {
        a.push_back(10 + std::sin(t * 0.5) + 0.01 * t);
        b.push_back(20 + std::cos(t * 0.3) - 0.02 * t);
    }
    ResidualProducer direct(4, 12), stepwise(4, 12), fresh(4, 12);
    direct.setValues(make_vector(a));
    stepwise.setValues(make_vector(a));
    fresh.setValues(make_vector(b));
    const double far = direct.predict(239);
    for (unsigned h = 0; h < 240; ++h)
        stepwise.predict(h);
    EXPECT_EQ(stepwise.predict(239), far);
    EXPECT_TRUE(std::isfinite(far));

    stepwise.setValues(make_vector(b));
    EXPECT_EQ(stepwise.predict(100), fresh.predict(100));
    EXPECT_EQ(stepwise.predict(3), fresh.predict(3));

    // Changing one value also retrains.
    stepwise.setValue(0, 1000);
    fresh.setValues(make_vector(b));
    fresh.setValue(0, 1000);
    EXPECT_EQ(stepwise.predict(50), fresh.predict(50));
}

TEST(ResidualProducerTest, TooShortDataFailsTraining)
{
    struct Case {
        unsigned seasons, period, n;
        bool trains;
    };
    const std::vector<Case> cases = {
        {1, 12, 0, false},
        {1, 12, 35, false},
        {1, 12, 36, true},
        {2, 12, 47, false},
        {2, 12, 48, true},
        {4, 12, 71, false},
        {4, 12, 72, true},
        // One target season of one value cannot fit three coefficients.
        {3, 1, 5, false},
        {3, 1, 6, false},
        {3, 1, 7, true},
    };
    for (auto const& c : cases) {
        ResidualProducer rp(c.seasons, c.period);
        std::vector<double> v;
        for (unsigned t = 0; t < c.n; ++t)
            v.push_back(1 + (t * t % 7));
        rp.setValues(make_vector(v));
        if (c.trains) {
            EXPECT_NO_THROW(rp.predict(0)) << c.seasons << " " << c.period << " " << c.n;
        } else {
            EXPECT_THROW(rp.predict(0), std::logic_error)
                << c.seasons << " " << c.period << " " << c.n;
            // Still untrained: the next call tries again.
            EXPECT_THROW(rp.getDescription(), std::logic_error);
        }
    }
}

TEST(ResidualProducerTest, PeriodZeroIsRejected)
{
    ResidualProducer rp(1, 0);
    rp.setValues(doubleVector(24, 1));
    EXPECT_THROW(rp.predict(0), std::domain_error);
}
