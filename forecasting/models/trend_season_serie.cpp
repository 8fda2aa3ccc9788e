#include "forecasting/models/trend_season_serie.h"

#include <utility>

namespace norva {
namespace data {

TrendSeasonSerie::TrendSeasonSerie(yasper::ptr<TrendProducer> trend,
                                   yasper::ptr<ResidualProducer> season,
                                   yasper::ptr<Residualizer> residualizer)
    : m_trend(std::move(trend)), m_season(std::move(season)),
      m_residualizer(std::move(residualizer))
{
}

// The trend may share its component predictor with other trends: the
// trend is always asked first, in statements of its own.

std::string TrendSeasonSerie::description()
{
    const std::string trend = m_trend->getDescription();
    const std::string season = m_season->getDescription();
    const std::string decomposition = m_residualizer->getDescription();
    return "TrendSeason[Trend: " + trend + ", Season: " + season
        + ", Decomposition: " + decomposition + "]";
}

void TrendSeasonSerie::getReady()
{
    m_residualizer->setTrend(m_trend);
    m_residualizer->setValues(values);
    m_season->setValues(m_residualizer->getValues());
}

double TrendSeasonSerie::doPredict(unsigned h)
{
    const double trend = m_trend->predict(h);
    const double season = m_season->predict(h);
    return m_residualizer->applyResidual(season, trend);
}

} // namespace data
} // namespace norva
