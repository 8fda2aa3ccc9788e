/*
 * Defines the shared Extents objects and the element count that MultiArray::resize allocates.
 */
#include "numerics/ftransform/multi_array.h"

namespace norva {
namespace data {

Extents ext;
Extents ind;

std::uint64_t global_size(std::vector<unsigned> const& extents)
{
    if (extents.empty())
        return 0;
    std::uint64_t n = 1;
    for (unsigned e : extents)
        n *= e;
    return n;
}

} // namespace data
} // namespace norva
