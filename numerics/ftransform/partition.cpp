/*
 * Maps points to parts of a one-dimensional domain in two ways: equal-width parts are found by
 * division, and sorted arbitrary nodes are searched part by part. When bounded is true, both clamp
 * a point outside the domain first, and both throw std::domain_error when no part can hold it.
 * getPartContaining turns either kind of index into its interval.
 */
#include "numerics/ftransform/partition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numerics/core/constants.h"

namespace norva {
namespace data {

namespace {
const char* const kIndexOutOfRange = "Index out of range.";
const char* const kValueOutOfDomain = "Value out of domain.";
} // namespace

// An error from either step passes through, including std::out_of_range from getPart.
Interval Partition::getPartContaining(double x, bool bounded) const
{
    return getPart(getPartIndexContaining(x, bounded));
}

// ---------------------------------------------------------------------------

EquidistantPartition::EquidistantPartition(Interval const& domain, unsigned n)
    : m_domain(domain), m_nParts(n), m_partWidth(domain.width() / n)
{
}

unsigned EquidistantPartition::nParts() const { return m_nParts; }

double EquidistantPartition::partWidth() const { return m_partWidth; }

Interval EquidistantPartition::getDomain() const { return m_domain; }

Interval EquidistantPartition::getPart(unsigned i) const
{
    if (i >= m_nParts)
        throw std::out_of_range(kIndexOutOfRange);
    // Example domain [0, 10] in 4 parts: the width is 2.5, so part 2 is [5, 7.5].
    double lo = m_domain.lo + i * m_partWidth;
    return Interval(lo, lo + m_partWidth);
}

unsigned EquidistantPartition::getPartIndexContaining(double x, bool bounded) const
{
    if (!bounded && !m_domain.contains(x))
        throw std::domain_error(kValueOutOfDomain);
    if (std::isnan(x))
        throw std::domain_error(kValueOutOfDomain);
    // With no parts it answers 0 without dividing by the width.
    if (m_nParts == 0)
        return 0;
    // Continuing the example, x = 5 gives q = 2, so the inner node starts part 2; x = 10 gives q =
    // 4, which is pulled back to part 3 below.
    double q = std::floor((m_domain.bound(x) - m_domain.lo) / m_partWidth);
    // A zero-width or unbounded domain makes the quotient NaN: no part holds x.
    if (std::isnan(q))
        throw std::domain_error(kValueOutOfDomain);
    if (q < 0)
        return 0;
    if (q >= m_nParts)
        return m_nParts - 1;
    return static_cast<unsigned>(q);
}

// ---------------------------------------------------------------------------

GeneralPartition::GeneralPartition(std::vector<double> nodes) : m_nodes(std::move(nodes))
{
    // Nodes may arrive in any order; equal nodes are kept and give zero-width parts.
    std::sort(m_nodes.begin(), m_nodes.end());
}

unsigned GeneralPartition::nParts() const
{
    // Fewer than two nodes make no part.
    return m_nodes.size() < 2 ? 0 : static_cast<unsigned>(m_nodes.size() - 1);
}

Interval GeneralPartition::getDomain() const
{
    // Without nodes there is no domain; a NaN interval contains nothing.
    if (m_nodes.empty())
        return Interval(norva::math::real_nan, norva::math::real_nan);
    return Interval(m_nodes.front(), m_nodes.back());
}

Interval GeneralPartition::getPart(unsigned i) const
{
    if (i >= nParts())
        throw std::out_of_range(kIndexOutOfRange);
    return Interval(m_nodes[i], m_nodes[i + 1]);
}

unsigned GeneralPartition::getPartIndexContaining(double x, bool bounded) const
{
    Interval domain = getDomain();
    if (!bounded && !domain.contains(x))
        throw std::domain_error(kValueOutOfDomain);
    double clamped = domain.bound(x);
    // The first part that contains the point wins, so a node shared by two parts goes to the lower
    // one.
    for (unsigned i = 0, n = nParts(); i < n; ++i)
        if (getPart(i).contains(clamped))
            return i;
    // Reached when there are no parts or when no part contains the point, as with NaN.
    throw std::domain_error(kValueOutOfDomain);
}

} // namespace data
} // namespace norva
