#pragma once

#include <memory>

#include "numerics/ftransform/f_transform.h"
#include "numerics/linalg/double_vector.h"

namespace norva {
namespace data {

// The one-dimensional F-transform of a series whose points are its indices:
// triangular basis functions at the nodes origin + j·period/2.
class FTransformVector {
public:
    FTransformVector(unsigned period, double origin);

    // period / 2 as a real number.
    double halfPeriod() const;

    // The transform of the points (i, v[i]) over an equidistant partition of
    // [origin, origin + h·k] into k = ⌈n / h⌉ parts, h = halfPeriod(). Throws
    // std::domain_error "Period has to be positive." for the period 0.
    std::unique_ptr<FTransform> getFTransform(doubleSubVector const& v) const;

    // Records v's length and returns the k + 1 components in node order
    // (0 for a node without data).
    doubleVector computeFT(doubleSubVector const& v);

    // The interpolated value at x between the neighbouring components; past
    // the first or the last node the nearest segment's line is continued.
    // Throws std::out_of_range "Value out of range" when x is below 0 or above
    // the recorded length, or when no components have been computed.
    double inverse(double x) const;

protected:
    unsigned m_period;
    unsigned m_length;
    doubleVector m_components;
    double m_origin;
};

} // namespace data
} // namespace norva
