/*
 * Reads indices past the known values as the line's forecasts: size() reads predict(0).
 */
#include "forecasting/models/linear_predictor.h"

namespace norva {
namespace data {

double LinearPredictor::getValue(unsigned t)
{
    if (t < size())
        return Serie::getValue(t);
    return predict(t - size());
}

} // namespace data
} // namespace norva
