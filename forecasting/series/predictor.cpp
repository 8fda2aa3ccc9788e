/*
 * Trains lazily. predict and getDescription call checkReady, which runs getReady once and sets
 * ready. setValues and setValue clear ready, so the next request retrains on the new values.
 * Indices past the known values map to horizons.
 */
#include "forecasting/series/predictor.h"

#include <limits>

namespace norva {
namespace data {

Predictor::Predictor(const doubleVector& v) : Serie(v) { }

Predictor& Predictor::operator=(const Predictor& p)
{
    Serie::operator=(p);
    return *this;
}

void Predictor::setValues(const doubleVector& v)
{
    Serie::setValues(v);
    ready = false;
}

void Predictor::setValue(unsigned t, double x)
{
    Serie::setValue(t, x);
    ready = false;
}

double Predictor::operator[](unsigned t)
{
    // Known values go through the virtual getValue, so an override of it applies here too.
    if (t < size())
        return getValue(t);
    // Index size() becomes horizon 0, the value right after the last known one.
    return predict(t - size());
}

unsigned Predictor::end() const { return std::numeric_limits<unsigned>::max(); }

std::string Predictor::description() { return std::string(); }

void Predictor::checkReady()
{
    if (!ready) {
        getReady();
        // ready is set only after getReady returns, so a throwing training leaves the model
        // untrained.
        ready = true;
    }
}

double Predictor::predict(unsigned h)
{
    checkReady();
    return doPredict(h);
}

std::string Predictor::getDescription()
{
    checkReady();
    return description();
}

} // namespace data
} // namespace norva
