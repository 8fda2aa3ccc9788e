#pragma once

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
