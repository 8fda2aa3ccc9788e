/*
 * Keeps the elements in one flat buffer addressed through indexOf, plus an odometer of
 * per-dimension indices that initIterator resets and nextIterator advances; value with a null
 * index reads at the odometer, so initIterator must have run first.
 */
#include "numerics/legacy_ftransform/nd_array.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

TNDimArray::TNDimArray(int dims, int* extents)
    : m_dims(dims), m_count(1), m_extents(new int[dims > 0 ? dims : 0])
{
    // The product in 64 bits: each factor and the running product stay
    // within the int range, so it cannot wrap before it is refused.
    long long count = 1;
    for (int d = 0; d < dims; ++d) {
        m_extents[d] = extents[d];
        count *= extents[d];
        if (std::llabs(count) > INT_MAX)
            throw std::length_error("TNDimArray: more elements than an int index reaches");
    }
    m_count = static_cast<int>(count);
    // A product of 0 or below leaves the buffer unallocated.
    if (m_count >= 1)
        m_data.reset(new double[m_count]);
}

int TNDimArray::indexOf(int* idx) const
{
    int index = 0;
    // Horner form from the last dimension: extents (3, 4) and indices (2, 1) give 0 * 4 + 1 = 1,
    // then 1 * 3 + 2 = 5.
    for (int d = m_dims - 1; d >= 0; --d)
        index = index * m_extents[d] + idx[d];
    return index;
}

double TNDimArray::value(int* idx) const
{
    return m_data[indexOf(idx != nullptr ? idx : m_current.get())];
}

void TNDimArray::setValue(int* idx, double v) { m_data[indexOf(idx)] = v; }

void TNDimArray::setZeros()
{
    for (int i = 0; i < m_count; ++i)
        m_data[i] = 0;
}

void TNDimArray::initIterator()
{
    m_current.reset(new int[m_dims > 0 ? m_dims : 0]());
    m_finished = false;
}

void TNDimArray::nextIterator()
{
    for (int d = 0; d < m_dims; ++d) {
        if (++m_current[d] < m_extents[d])
            return;
        m_current[d] = 0;
    }
    m_finished = true;
}
