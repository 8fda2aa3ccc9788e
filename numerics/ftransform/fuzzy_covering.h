#pragma once

#include "numerics/core/yasper.h"
#include "numerics/ftransform/fuzzy_cover.h"
#include "numerics/ftransform/partition.h"

namespace norva {
namespace data {

// A fuzzy partition: one basis function per node of the partition, shaped by
// the cover. Both are shared with the caller.
class FuzzyCovering {
public:
    FuzzyCovering(yasper::ptr<Partition> partition, yasper::ptr<FuzzyCover> cover);

    // One basis function per node: nParts() + 1.
    unsigned nCovers() const;
    // The part holding x, clamped into the domain.
    unsigned getPartIndexContaining(double x) const;
    // Membership degree of node j at x; 0 outside the domain.
    double getMembDeg(unsigned const& j, double x) const;

private:
    yasper::ptr<Partition> m_partition;
    yasper::ptr<FuzzyCover> m_cover;
};

} // namespace data
} // namespace norva
