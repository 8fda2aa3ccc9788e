#ifndef PALVEX_FORECASTING_TRENDS_F_TRANSFORM_SERIE_H
#define PALVEX_FORECASTING_TRENDS_F_TRANSFORM_SERIE_H

// The F-transform of a series with its nodes half a step before the
// indices: origin -0.5, so the first node lies just before the first value.

#include "numerics/ftransform/f_transform_vector.h"

namespace norva {
namespace data {

class FTransformSerie : public FTransformVector {
public:
    explicit FTransformSerie(unsigned period);
};

} // namespace data
} // namespace norva

#endif
