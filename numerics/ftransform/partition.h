#pragma once

#include <vector>

#include "numerics/core/interval.h"

namespace norva {
namespace data {

using norva::math::Interval;

// A crisp partition of a domain into consecutive parts; the part ends are
// the nodes.
class Partition {
public:
    virtual ~Partition() = default;
    virtual unsigned nParts() const = 0;
    // Part i; throws std::out_of_range "Index out of range." past the last part.
    virtual Interval getPart(unsigned i) const = 0;
    // The part that holds x. With bounded false a point outside the domain
    // throws std::domain_error "Value out of domain."; with bounded true it is
    // clamped into the domain first.
    virtual unsigned getPartIndexContaining(double x, bool bounded) const = 0;
    virtual Interval getPartContaining(double x, bool bounded) const;
    virtual Interval getDomain() const = 0;
};

// n parts of equal width. An inner node belongs to the part that starts at it;
// the upper end of the domain belongs to the last part.
class EquidistantPartition : public Partition {
public:
    EquidistantPartition(Interval const& domain, unsigned n);

    unsigned nParts() const override;
    Interval getPart(unsigned i) const override;
    unsigned getPartIndexContaining(double x, bool bounded) const override;
    Interval getDomain() const override;
    virtual double partWidth() const;

private:
    Interval m_domain;
    unsigned m_nParts;
    double m_partWidth;
};

// Parts between arbitrary nodes (sorted ascending on construction). An inner
// node belongs to the part that ends at it.
class GeneralPartition : public Partition {
public:
    explicit GeneralPartition(std::vector<double> nodes);

    unsigned nParts() const override;
    Interval getPart(unsigned i) const override;
    unsigned getPartIndexContaining(double x, bool bounded) const override;
    Interval getDomain() const override;

private:
    std::vector<double> m_nodes;
};

} // namespace data
} // namespace norva
