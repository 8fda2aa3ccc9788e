#pragma once

// The trend-and-season model: the residualizer splits the series into a
// trend and its residuals, the season model forecasts the residuals, and
// each forecast joins the trend's and the season model's forecasts of the
// same future index.

#include "forecasting/models/residual_producer.h"
#include "forecasting/residuals/residualizer.h"
#include "forecasting/series/predictor.h"
#include "forecasting/trends/trend_producer.h"
#include "numerics/core/yasper.h"

#include <string>

namespace norva {
namespace data {

class TrendSeasonSerie : public Predictor {
public:
    TrendSeasonSerie(yasper::ptr<TrendProducer> trend, yasper::ptr<ResidualProducer> season,
                     yasper::ptr<Residualizer> residualizer);

    // "TrendSeason[Trend: " + trend + ", Season: " + season model
    // + ", Decomposition: " + residualizer + "]"
    std::string description() override;

protected:
    void getReady() override;
    double doPredict(unsigned h) override;

    yasper::ptr<TrendProducer> m_trend;
    yasper::ptr<ResidualProducer> m_season;
    yasper::ptr<Residualizer> m_residualizer;
};

} // namespace data
} // namespace norva
