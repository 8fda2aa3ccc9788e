/*
 * Manages the heap array of per-dimension bounds that makes a universe a deep-copied value. Each
 * constructor starts from an empty universe and builds the array either through init or by copying
 * elements. Assignment builds the new array before it deletes the old one, so a failed allocation
 * leaves the target unchanged.
 */
#include "fuzzy/sets/universe.h"

#include <cmath>
#include <cstring>

CUniverse::CUniverse(double low, double high, int dim) : m_dim(0), m_bounds(nullptr)
{
    init(low, high, dim);
}

CUniverse::CUniverse(const TInterval& interval, int dim) : m_dim(0), m_bounds(nullptr)
{
    init(interval.low, interval.high, dim);
}

CUniverse::CUniverse(const TInterval* bounds, int dim)
    : m_dim(dim), m_bounds(dim > 0 ? new TInterval[dim] : nullptr)
{
    for (int i = 0; i < dim; ++i)
        m_bounds[i] = bounds[i];
}

CUniverse::CUniverse(const CUniverse& other) : CUniverse(other.m_bounds, other.m_dim) { }

CUniverse& CUniverse::operator=(const CUniverse& other)
{
    if (this == &other)
        return *this;
    TInterval* bounds = other.m_dim > 0 ? new TInterval[other.m_dim] : nullptr;
    for (int i = 0; i < other.m_dim; ++i)
        bounds[i] = other.m_bounds[i];
    delete[] m_bounds;
    m_bounds = bounds;
    m_dim = other.m_dim;
    return *this;
}

CUniverse::~CUniverse() { delete[] m_bounds; }

void CUniverse::init(double low, double high, int dim)
{
    delete[] m_bounds;
    m_dim = dim;
    m_bounds = dim > 0 ? new TInterval[dim] : nullptr;
    for (int i = 0; i < dim; ++i)
        m_bounds[i] = TInterval{low, high};
}

bool CUniverse::operator==(const CUniverse& other) const
{
    if (m_dim != other.m_dim)
        return false;
    if (m_dim <= 0)
        return true;
    // memcmp compares bit patterns, so a NaN bound counts as equal to itself here.
    return std::memcmp(m_bounds, other.m_bounds, static_cast<size_t>(m_dim) * sizeof(TInterval))
        == 0;
}

bool gridArithmeticFits(double low, double high, int points)
{
    // Example: low 0, high 10 and 5 points check 10 * 8 = 80. Overflow to infinity, or a NaN
    // bound, makes the result false.
    return std::isfinite((high - low) * (2.0 * (points - 1)));
}
