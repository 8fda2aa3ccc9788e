#pragma once

#include "numerics/core/interval.h"

namespace norva {
namespace data {

using norva::math::Interval;

// The shape of a basis function: its rising half over the part left of its
// node and its falling half over the part right of it.
class FuzzyCover {
public:
    virtual ~FuzzyCover() = default;
    virtual double getLeftMembDeg(Interval const& part, double x) const = 0;
    virtual double getRightMembDeg(Interval const& part, double x) const = 0;
    // Membership at x of the basis function with node b and neighbours a, c;
    // x = b takes the falling half.
    virtual double getMembDeg(double a, double b, double c, double x) const;
    virtual const char* type() const = 0;
};

// Linear halves: 0 at the neighbouring node, 1 at the own node.
class FuzzyTriangCover : public FuzzyCover {
public:
    double getLeftMembDeg(Interval const& part, double x) const override;
    double getRightMembDeg(Interval const& part, double x) const override;
    const char* type() const override;
};

} // namespace data
} // namespace norva
