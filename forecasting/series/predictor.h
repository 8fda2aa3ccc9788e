#pragma once

// A forecasting model: a series that trains itself from its known values
// the first time a forecast or a description is asked of it, forgets that
// training when its values change, and answers an index past its known
// values with a forecast. Horizon h is the value h + 1 places after the
// last known value.

#include "forecasting/series/serie.h"

#include <string>

namespace norva {
namespace data {

class Predictor : public Serie {
public:
    Predictor() = default;
    explicit Predictor(const doubleVector& v);
    Predictor(const Predictor&) = default;

    // Assignment replaces the values and leaves the model untrained.
    using Serie::operator=;
    Predictor& operator=(const Predictor& p);

    // The Serie operations, then untrained.
    void setValues(const doubleVector& v) override;
    void setValue(unsigned t, double x) override;
    // The known value for t below size(), otherwise predict(t - size()).
    double operator[](unsigned t) override;
    // No end: every index is answered.
    unsigned end() const override;

    // The model's self-description; empty unless a model says more.
    virtual std::string description();

    // Trains when untrained. When training throws, the model stays
    // untrained and the next call tries again.
    void checkReady();
    // checkReady(), then doPredict(h).
    double predict(unsigned h);
    // checkReady(), then description().
    std::string getDescription();

    // Trains from `values`.
    virtual void getReady() = 0;
    // The forecast of horizon h of a trained model.
    virtual double doPredict(unsigned h) = 0;

protected:
    // True while the model is trained for its current values.
    bool ready = false;
};

} // namespace data
} // namespace norva
