#pragma once

// A predictor that stores its forecasts, for models whose forecast of one
// horizon is built on their own forecasts of the earlier horizons: each
// horizon is computed once per training, in increasing order.

#include "forecasting/series/predictor.h"

namespace norva {
namespace data {

class CachedPredictor : public Predictor {
public:
    CachedPredictor() = default;
    explicit CachedPredictor(const doubleVector& v);
    CachedPredictor(const CachedPredictor&) = default;

    // Assignment replaces the values: untrained, with an empty store.
    using Serie::operator=;
    CachedPredictor& operator=(const CachedPredictor& p);

    // Both empty the store as well (new values invalidate every forecast).
    void setValues(const doubleVector& v) override;
    void setValue(unsigned t, double x) override;
    // size() plus the number of stored forecasts.
    unsigned end() const override;
    // The stored forecast of h; computes the missing horizons up to h first.
    // When computePrediction throws, the store keeps only the horizons
    // computed before it and the exception passes on.
    double doPredict(unsigned h) override;

    // The forecast of horizon j; may read the model's own continuation
    // through operator[] below size() + j, which the store serves.
    virtual double computePrediction(unsigned j) = 0;

    // Enlarges the store to n entries, keeping the stored ones.
    void resizePredictionArray(unsigned n);

protected:
    // The stored forecast of horizon h at index h.
    doubleVector predictions;

private:
    void truncatePredictions(unsigned n);
};

} // namespace data
} // namespace norva
