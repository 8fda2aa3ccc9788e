#pragma once

#include <vector>

#include "numerics/core/interval.h"
#include "numerics/linalg/double_vector.h"

namespace norva {
namespace math {

// A box of intervals, one per dimension.
class DomainBox {
public:
    void addDimension(Interval const& interval);
    unsigned dimension() const;

    // The next two throw std::domain_error "Vector has different dimension."
    // when v's size is not dimension().
    bool containsVector(doubleSubVector const& v) const;
    doubleVector bound(doubleSubVector const& v) const;

    // One random point of each interval, drawn in index order.
    doubleVector randomVector() const;

private:
    void checkDimension(doubleSubVector const& v) const;

    std::vector<Interval> m_intervals;
};

} // namespace math
} // namespace norva
