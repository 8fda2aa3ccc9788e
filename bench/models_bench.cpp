// Times training plus forecasting of the trend-and-season variants (inverse
// and averaged trends over a linear and a Winters component, k = 1..4,
// additive and multiplicative) for 12 and 240 forecast values.
//
// Usage: models_bench [series file]   (default: AirPassengers)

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

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

using namespace norva::data;
using yasper::ptr;

namespace {

// Builds each trend-and-season predictor from three parts: a trend producer wrapped around a
// linear or Winters component, a ResidualProducer of order k, and an additive or multiplicative
// residualizer. It then times every predictor on one series read from a file. build returns either
// one TrendSeasonSerie with the inverse trend, or an AvgSerie averaging an even and an odd
// variant. time_model retrains and forecasts in a loop. main walks all 32 combinations, printing
// the time per model and the column sums, plus a checksum built from the last forecast value of
// every run.
const unsigned period = 12;

ptr<Residualizer> residualizer(bool multiplicative, unsigned shift)
{
    if (multiplicative)
        return ptr<Residualizer>(new MultiplicativeResidualizer(shift));
    return ptr<Residualizer>(new AdditiveResidualizer(shift));
}

ptr<Predictor> component(bool winters)
{
    if (winters)
        return ptr<Predictor>(new Winters);
    return ptr<Predictor>(new LinearPredictor);
}

ptr<Predictor> build(bool averaged, bool winters, unsigned k, bool multiplicative)
{
    // In the averaged case the same component c is handed to both the even and the odd trend.
    ptr<Predictor> c = component(winters);
    if (!averaged)
        return ptr<Predictor>(
            new TrendSeasonSerie(ptr<TrendProducer>(new InverseFTransformTrend(c, period)),
                                 ptr<ResidualProducer>(new ResidualProducer(k, period)),
                                 residualizer(multiplicative, 0)));
    ptr<Predictor> even(new TrendSeasonSerie(ptr<TrendProducer>(new EvenComponentTrend(c, period)),
                                             ptr<ResidualProducer>(new ResidualProducer(k, period)),
                                             residualizer(multiplicative, 0)));
    // Only the odd variant's residualizer is shifted, by period / 2 = 6 values; the even one uses
    // 0.
    ptr<Predictor> odd(new TrendSeasonSerie(ptr<TrendProducer>(new OddComponentTrend(c, period)),
                                            ptr<ResidualProducer>(new ResidualProducer(k, period)),
                                            residualizer(multiplicative, period / 2)));
    return ptr<Predictor>(new AvgSerie(even, odd));
}

// Mean time of one training and forecast, in microseconds; repeats until
// at least 0.2 s have passed (at least 3 runs). Negative when it fails.
double time_model(ptr<Predictor> model, doubleVector const& series, unsigned length,
                  double& checksum)
{
    using clock = std::chrono::steady_clock;
    // start is taken once, so elapsed covers all runs together. For example, 4 runs in 0.22 s give
    // 0.22 / 4 * 1e6 = 55000 us.
    const auto start = clock::now();
    unsigned runs = 0;
    double elapsed = 0;
    try {
        do {
            // setValues is called on every run, so each measured run includes training as well as
            // forecasting.
            model->setValues(series);
            // Asks for the length indices just past the known values, from series.size() up to
            // series.size() + length, with step 1.
            doubleVector f = select_ptr(model, series.size(), series.size() + length, 1);
            // Adding the last forecast value gives the result a use, and the sum is printed at the
            // end.
            checksum += f[f.size() - 1];
            ++runs;
            elapsed = std::chrono::duration<double>(clock::now() - start).count();
        } while (runs < 3 || elapsed < 0.2);
    } catch (std::exception const& e) {
        std::printf("  failed: %s\n", e.what());
        // main prints -1.0 for that model and adds it into the column sum like any other time.
        return -1;
    }
    return elapsed / runs * 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Without an argument, the series is read from AirPassengers.txt in the folder given by
    // PALVEX_BENCH_DATA.
    const std::string path
        = argc > 1 ? argv[1] : std::string(PALVEX_BENCH_DATA) + "/AirPassengers.txt";
    std::string name;
    Serie serie;
    if (!read_serie_file(path, name, serie)) {
        std::fprintf(stderr, "cannot read a series from %s\n", path.c_str());
        return 1;
    }
    const doubleVector series = serie.getValues();
    std::printf("series %s: %u values\n", name.c_str(), series.size());
    std::printf("%-34s %14s %14s\n", "model", "12 values [us]", "240 values [us]");

    double checksum = 0;
    double total12 = 0, total240 = 0;
    // The loops nest in the same order as the parts of the label, so the rows print grouped by
    // trend kind, then component, then k.
    for (bool averaged : {false, true})
        for (bool winters : {false, true})
            for (unsigned k = 1; k <= 4; ++k)
                for (bool multiplicative : {false, true}) {
                    const std::string label = std::string(averaged ? "AvgTrend" : "InvTrend")
                        + "[k=" + std::to_string(k) + "] {" + (winters ? "Winters" : "LinPred")
                        + "} " + (multiplicative ? "mul" : "add");
                    ptr<Predictor> model = build(averaged, winters, k, multiplicative);
                    // The same model object serves both lengths; setValues retrains it before each
                    // timing.
                    const double t12 = time_model(model, series, 12, checksum);
                    const double t240 = time_model(model, series, 240, checksum);
                    std::printf("%-34s %14.1f %14.1f\n", label.c_str(), t12, t240);
                    total12 += t12;
                    total240 += t240;
                }
    std::printf("%-34s %14.1f %14.1f\n", "sum", total12, total240);
    std::printf("(checksum %g)\n", checksum);
    return 0;
}
