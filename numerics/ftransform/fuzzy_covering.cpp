/*
 * Pairs a partition with a cover shape to give each node's membership at a point, by first finding
 * the part around the point.
 */
#include "numerics/ftransform/fuzzy_covering.h"

#include <utility>

namespace norva {
namespace data {

FuzzyCovering::FuzzyCovering(yasper::ptr<Partition> partition, yasper::ptr<FuzzyCover> cover)
    : m_partition(std::move(partition)), m_cover(std::move(cover))
{
}

unsigned FuzzyCovering::nCovers() const { return m_partition->nParts() + 1; }

unsigned FuzzyCovering::getPartIndexContaining(double x) const
{
    return m_partition->getPartIndexContaining(x, true);
}

// Only the two nodes of x's part can be nonzero: with part 1 = [2, 4] and x = 3, nodes 1 and 2
// each get 0.5.
double FuzzyCovering::getMembDeg(unsigned const& j, double x) const
{
    unsigned k = m_partition->getPartIndexContaining(x, true);
    Interval part = m_partition->getPart(k);
    if (j == k)
        return m_cover->getRightMembDeg(part, x);
    if (j == k + 1)
        return m_cover->getLeftMembDeg(part, x);
    return 0;
}

} // namespace data
} // namespace norva
