/*
 * Keeps the box as a list of intervals in dimension order. Membership tests and clamping work one
 * coordinate at a time, after checkDimension has rejected any vector of another size.
 */
#include "numerics/core/domain_box.h"

#include <stdexcept>

namespace norva {
namespace math {

void DomainBox::addDimension(Interval const& interval) { m_intervals.push_back(interval); }

unsigned DomainBox::dimension() const { return static_cast<unsigned>(m_intervals.size()); }

void DomainBox::checkDimension(doubleSubVector const& v) const
{
    if (v.size() != dimension())
        throw std::domain_error("Vector has different dimension.");
}

bool DomainBox::containsVector(doubleSubVector const& v) const
{
    checkDimension(v);
    for (unsigned i = 0; i < dimension(); ++i)
        if (!m_intervals[i].contains(v[i]))
            return false;
    return true;
}

doubleVector DomainBox::bound(doubleSubVector const& v) const
{
    checkDimension(v);
    // r starts as a copy of v, so it already has v's size; each coordinate is then replaced by its
    // clamped value. For example, with the interval [0, 1] a coordinate of 1.5 becomes 1.
    doubleVector r(v);
    for (unsigned i = 0; i < dimension(); ++i)
        r[i] = m_intervals[i].bound(v[i]);
    return r;
}

doubleVector DomainBox::randomVector() const
{
    doubleVector r(dimension());
    for (unsigned i = 0; i < dimension(); ++i)
        r[i] = m_intervals[i].randomValue();
    return r;
}

} // namespace math
} // namespace norva
