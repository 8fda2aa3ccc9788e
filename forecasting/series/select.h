#pragma once

// Range copies out of a vector, a series or a shared predictor. Through a
// predictor, indices past its known values give its forecasts; through a
// plain series they throw std::out_of_range.

#include "numerics/linalg/double_vector.h"

#include <cstdint>
#include <stdexcept>

namespace norva {
namespace data {

// s[from], s[from + step], ... for every such index below to, read with
// T's own operator[]. from >= to gives an empty vector; step 0 throws
// std::domain_error.
template <class T> doubleVector select(T& s, unsigned from, unsigned to, unsigned step)
{
    if (step == 0)
        throw std::domain_error("Selection step must be positive.");
    if (from >= to)
        return doubleVector();
    const std::uint64_t count = (static_cast<std::uint64_t>(to - from) + step - 1) / step;
    doubleVector r(static_cast<unsigned>(count));
    std::uint64_t index = from;
    for (unsigned k = 0; k < r.size(); ++k, index += step)
        r[k] = s[static_cast<unsigned>(index)];
    return r;
}

// The same through a shared pointer, held by value so the pointee stays
// alive during the copy; an empty pointer throws std::logic_error.
template <class T> doubleVector select_ptr(T p, unsigned from, unsigned to, unsigned step)
{
    return select(*p, from, to, step);
}

// All known values of a series.
template <class T> doubleVector vectorize(T& s) { return select(s, 0, s.size(), 1); }

} // namespace data
} // namespace norva
