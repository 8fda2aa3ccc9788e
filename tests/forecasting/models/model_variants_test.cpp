// The trend-and-season variants as the analysis builds them, on real monthly
// series and on short ones: each either forecasts finite values or fails
// with a standard exception.

#include "forecasting/models/avg_serie.h"
#include "forecasting/models/linear_predictor.h"
#include "forecasting/models/residual_producer.h"
#include "forecasting/models/trend_season_serie.h"
#include "forecasting/models/winters.h"
#include "forecasting/residuals/additive_residualizer.h"
#include "forecasting/residuals/multiplicative_residualizer.h"
#include "forecasting/series/select.h"
#include "forecasting/series/serie_file.h"
#include "forecasting/trends/even_component_trend.h"
#include "forecasting/trends/inverse_f_transform_trend.h"
#include "forecasting/trends/odd_component_trend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

using namespace norva::data;
using yasper::ptr;

namespace {

// A monthly season and a forecast horizon of one year.
const unsigned period = 12;
const unsigned horizon = 12;

// shift is passed through to the residualizer of the chosen kind.
ptr<Residualizer> residualizer(bool multiplicative, unsigned shift)
{
    if (multiplicative)
        return ptr<Residualizer>(new MultiplicativeResidualizer(shift));
    return ptr<Residualizer>(new AdditiveResidualizer(shift));
}

// A trend built on the component predictor c over one period, a season model with k free seasons,
// and an unshifted residualizer.
ptr<Predictor> inverse_variant(ptr<Predictor> c, unsigned k, bool multiplicative)
{
    return ptr<Predictor>(new TrendSeasonSerie(
        ptr<TrendProducer>(new InverseFTransformTrend(c, period)),
        ptr<ResidualProducer>(new ResidualProducer(k, period)), residualizer(multiplicative, 0)));
}

// The even and the odd model share the component predictor.
ptr<Predictor> avg_variant(ptr<Predictor> c, unsigned k, bool multiplicative)
{
    ptr<Predictor> even(new TrendSeasonSerie(ptr<TrendProducer>(new EvenComponentTrend(c, period)),
                                             ptr<ResidualProducer>(new ResidualProducer(k, period)),
                                             residualizer(multiplicative, 0)));
    // The odd model's residualizer is shifted by half a period (6), while the even model's
    // residualizer is not shifted.
    ptr<Predictor> odd(new TrendSeasonSerie(ptr<TrendProducer>(new OddComponentTrend(c, period)),
                                            ptr<ResidualProducer>(new ResidualProducer(k, period)),
                                            residualizer(multiplicative, period / 2)));
    return ptr<Predictor>(new AvgSerie(even, odd));
}

struct Variant {
    std::string name;
    std::function<ptr<Predictor>(ptr<Predictor>)> build;
    // Fewest values it trains on.
    unsigned least;
};

// Returns 16 variants, Inv and Avg for k = 1..4, each additive and multiplicative; for k = 2,
// least is 48 for Inv and 54 for Avg.
std::vector<Variant> variants()
{
    std::vector<Variant> r;
    for (unsigned k = 1; k <= 4; ++k)
        for (bool mul : {false, true}) {
            const std::string tag = "[k=" + std::to_string(k) + (mul ? " mul]" : " add]");
            r.push_back({"Inv" + tag,
                         [k, mul](ptr<Predictor> c) { return inverse_variant(c, k, mul); },
                         (k + 2) * period});
            r.push_back({"Avg" + tag, [k, mul](ptr<Predictor> c) { return avg_variant(c, k, mul); },
                         (k + 2) * period + period / 2});
        }
    return r;
}

struct Outcome {
    bool failed = false;
    std::vector<double> forecast;
};

// Forecasts indices n..n+11 and then asks for the description; any std::exception marks the
// outcome as failed, and the forecasts taken before the throw are kept.
Outcome evaluate(ptr<Predictor> model, doubleVector const& series)
{
    Outcome o;
    try {
        model->setValues(series);
        doubleVector f = select_ptr(model, series.size(), series.size() + horizon, 1);
        for (unsigned i = 0; i < f.size(); ++i)
            o.forecast.push_back(f[i]);
        model->getDescription();
    } catch (std::exception const&) {
        o.failed = true;
    }
    return o;
}

doubleVector load(std::string const& file)
{
    std::string name;
    Serie s;
    // A read failure is recorded, and whatever values s holds are still returned.
    EXPECT_TRUE(read_serie_file(std::string(PALVEX_TEST_DATA) + "/" + file, name, s)) << file;
    return s.getValues();
}

doubleVector prefix(doubleVector const& v, unsigned n) { return select(v, 0, n, 1); }

// Runs every variant over one shared component predictor of each kind, in
// turn as the analysis does, and checks each against the same variant on a
// component predictor of its own.
void check_series(std::string const& label, doubleVector const& series)
{
    const std::vector<std::function<ptr<Predictor>()>> components = {
        [] { return ptr<Predictor>(new LinearPredictor); },
        [] { return ptr<Predictor>(new Winters); },
    };
    const char* componentNames[] = {"LinPred", "Winters"};
    for (unsigned ci = 0; ci < components.size(); ++ci) {
        ptr<Predictor> shared = components[ci]();
        for (Variant const& v : variants()) {
            SCOPED_TRACE(label + " " + componentNames[ci] + " " + v.name);
            const Outcome o = evaluate(v.build(shared), series);
            // A variant must fail exactly when the series is shorter than its least length.
            EXPECT_EQ(o.failed, series.size() < v.least);
            if (o.failed)
                continue;
            ASSERT_EQ(o.forecast.size(), horizon);
            for (double x : o.forecast)
                EXPECT_TRUE(std::isfinite(x)) << x;
            const Outcome alone = evaluate(v.build(components[ci]()), series);
            // Exact equality: sharing the component may not change a single bit of the forecasts.
            EXPECT_EQ(alone.forecast, o.forecast);
        }
    }
}

} // namespace

TEST(ModelVariantsTest, SampleSeriesForecastFiniteValues)
{
    for (const char* file : {"AirPassengers.txt", "nottem.txt", "USAccDeaths.txt", "co2.txt",
                             "UKDriverDeaths.txt", "ldeaths.txt"}) {
        const doubleVector series = load(file);
        ASSERT_GE(series.size(), 72u) << file;
        check_series(file, series);
    }
}

TEST(ModelVariantsTest, ShortSeriesFailCleanly)
{
    const doubleVector air = load("AirPassengers.txt");
    // At 48 values only Inv with k of 1 or 2 and Avg with k = 1 train; at 60, Inv with k up to 3
    // and Avg with k up to 2 train; below 36 every variant fails.
    for (unsigned n : {48u, 60u, 30u, 6u, 1u, 0u})
        check_series("AirPassengers[" + std::to_string(n) + "]", prefix(air, n));
}

// Training on the shorter part and then on the whole series, as the
// analysis does with a testing part, gives the forecasts of a fresh model.
TEST(ModelVariantsTest, RetrainingMatchesAFreshModel)
{
    const doubleVector air = load("AirPassengers.txt");
    ptr<Predictor> c(new LinearPredictor);
    for (Variant const& v : variants()) {
        SCOPED_TRACE(v.name);
        ptr<Predictor> model = v.build(c);
        // The 120-value outcome is dropped; only the retraining on the full series is compared.
        evaluate(model, prefix(air, 120));
        const Outcome again = evaluate(model, air);
        const Outcome fresh = evaluate(v.build(ptr<Predictor>(new LinearPredictor)), air);
        ASSERT_FALSE(again.failed);
        EXPECT_EQ(again.forecast, fresh.forecast);
    }
}

TEST(ModelVariantsTest, LongHorizonOfTheDeepestModel)
{
    const doubleVector air = load("AirPassengers.txt");
    // k = 4 and multiplicative, the variant with the largest least length; 240 forecasts are
    // twenty years.
    ptr<Predictor> model = inverse_variant(ptr<Predictor>(new LinearPredictor), 4, true);
    model->setValues(air);
    doubleVector f = select_ptr(model, air.size(), air.size() + 240, 1);
    ASSERT_EQ(f.size(), 240u);
    for (unsigned i = 0; i < f.size(); ++i)
        EXPECT_TRUE(std::isfinite(f[i])) << i;
}
