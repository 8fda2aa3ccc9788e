#include "forecasting/trends/f_transform_serie.h"

namespace norva {
namespace data {

FTransformSerie::FTransformSerie(unsigned period) : FTransformVector(period, -0.5) { }

} // namespace data
} // namespace norva
