#include "numerics/legacy_ftransform/partition.h"

#include <cmath>

TPartition::TPartition(double const& low, double const& high, int const& parts)
    : m_low(low), m_high(high), m_parts(parts)
{
}

double TPartition::bound(double x) const
{
    if (m_low > x)
        return m_low;
    if (x > m_high)
        return m_high;
    return x;
}

double TPartition::partWidth() const { return (m_high - m_low) / m_parts; }

namespace {
// A NaN position (a NaN x, or an empty domain) has no part; it takes part 0
// rather than an undefined conversion to int.
int toIndex(double position) { return position >= 0 ? static_cast<int>(position) : 0; }
} // namespace

int TPartition::getPart(double x) const
{
    x = bound(x);
    return toIndex(std::floor(m_parts * (x - m_low) / (m_high - m_low)));
}

int TPartition::getNode(double x) const
{
    x = bound(x);
    return toIndex(std::floor(m_parts * (x - m_low) / (m_high - m_low) + 0.5));
}

double TPartition::getValue(int i) const { return m_low + (m_high - m_low) * i / m_parts; }
