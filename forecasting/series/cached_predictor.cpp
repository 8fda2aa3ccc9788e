/*
 * Keeps each computed forecast at its horizon's index in predictions. doPredict grows the store
 * and fills the missing horizons in increasing order through computePrediction. Predictor sets
 * ready before calling doPredict, so when computePrediction reads an earlier horizon through
 * operator[], predict is served straight from the store. Changing the values empties the store
 * together with the training flag.
 */
#include "forecasting/series/cached_predictor.h"

#include <limits>
#include <stdexcept>

namespace norva {
namespace data {

CachedPredictor::CachedPredictor(const doubleVector& v) : Predictor(v) { }

// Serie::operator= goes through the virtual setValues, so the store is emptied as well.
CachedPredictor& CachedPredictor::operator=(const CachedPredictor& p)
{
    Serie::operator=(p);
    return *this;
}

void CachedPredictor::setValues(const doubleVector& v)
{
    Predictor::setValues(v);
    predictions.resize(0);
}

void CachedPredictor::setValue(unsigned t, double x)
{
    Predictor::setValue(t, x);
    predictions.resize(0);
}

unsigned CachedPredictor::end() const { return size() + predictions.size(); }

double CachedPredictor::doPredict(unsigned h)
{
    if (h < predictions.size())
        return predictions[h];
    // h + 1 would wrap to 0 here, so the largest horizon is rejected.
    if (h == std::numeric_limits<unsigned>::max())
        throw std::out_of_range("Prediction horizon out of range");
    const unsigned n = predictions.size();
    // The store is grown before computing, so reads of earlier horizons made during
    // computePrediction hit stored entries.
    resizePredictionArray(h + 1);
    unsigned j = n;
    try {
        for (; j <= h; ++j) {
            const double x = computePrediction(j);
            predictions[j] = x;
        }
    } catch (...) {
        // Only the horizons computed so far stay stored.
        truncatePredictions(j);
        throw;
    }
    return predictions[h];
}

void CachedPredictor::resizePredictionArray(unsigned n)
{
    doubleVector enlarged(n, 0.0);
    // kept is the smaller of the two sizes, so shrinking drops the tail and growing fills the new
    // entries with 0.
    const unsigned kept = n < predictions.size() ? n : predictions.size();
    for (unsigned i = 0; i < kept; ++i)
        enlarged[i] = predictions[i];
    predictions.resize(enlarged);
}

void CachedPredictor::truncatePredictions(unsigned n)
{
    if (n < predictions.size())
        resizePredictionArray(n);
}

} // namespace data
} // namespace norva
