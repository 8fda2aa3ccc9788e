#include "numerics/ftransform/f_transform_vector.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "numerics/ftransform/inverse_f_transform.h"

namespace norva {
namespace data {

FTransformVector::FTransformVector(unsigned period, double origin)
    : m_period(period), m_length(0), m_origin(origin)
{
}

double FTransformVector::halfPeriod() const { return m_period / 2.0; }

namespace {

// Checks the period and returns k = ⌈n / h⌉, the number of parts over n
// points.
int part_count(unsigned n, double h)
{
    if (!(h > 0))
        throw std::domain_error("Period has to be positive.");
    double parts = std::ceil(n / h);
    if (!(parts < INT_MAX))
        throw std::domain_error("Period has to be positive.");
    return static_cast<int>(parts);
}

} // namespace

std::unique_ptr<FTransform> FTransformVector::getFTransform(doubleSubVector const& v) const
{
    unsigned n = v.size();
    double h = halfPeriod();
    int k = part_count(n, h);

    yasper::ptr<Partition> partition(
        new EquidistantPartition(Interval(m_origin, m_origin + h * k), static_cast<unsigned>(k)));
    yasper::ptr<FuzzyCover> cover(new FuzzyTriangCover());
    FTransform::Coverings coverings;
    coverings.push_back(yasper::ptr<FuzzyCovering>(new FuzzyCovering(partition, cover)));

    std::unique_ptr<FTransform> ft(new FTransform(coverings));
    ft->beginComputation();
    std::vector<double> point(2);
    for (unsigned i = 0; i < n; ++i) {
        point[0] = i;
        point[1] = v[i];
        ft->computeData(point);
    }
    ft->endComputation();
    return ft;
}

doubleVector FTransformVector::computeFT(doubleSubVector const& v)
{
    // The transform of getFTransform computed directly: the same partition
    // geometry and the same operations in the same order as the equidistant
    // partition, the triangular cover and the one-dimensional FTransform, so
    // the components are the same numbers, without the generic machinery.
    const unsigned n = v.size();
    const double h = halfPeriod();
    const int k = part_count(n, h);
    const unsigned parts = static_cast<unsigned>(k);
    const double lo = m_origin;
    const double hi = m_origin + h * k;
    const double width = (hi - lo) / parts;

    doubleVector c(parts + 1); // 0 for a node without data
    // The part of point i never decreases with i, so node j has all its data
    // once a point lies past its right-hand part: only the two nodes of the
    // current part are open, with their Σ y·w and Σ w.
    unsigned open = 0;
    double sum0 = 0, weight0 = 0, sum1 = 0, weight1 = 0;
    auto close = [&c](unsigned j, double sum, double weight) {
        if (weight != 0)
            c[j] = sum / weight; // a NaN weight counts too
    };
    for (unsigned i = 0; i < n; ++i) {
        const double x = i;
        const double y = v[i];
        // The part holding x after clamping into the domain.
        const double xc = lo > x ? lo : (x > hi ? hi : x);
        const double q = std::floor((xc - lo) / width);
        // A NaN or infinite origin, or a domain too narrow to split, leaves no
        // part for x.
        if (std::isnan(q))
            throw std::domain_error("Value out of domain.");
        const unsigned p = q < 0 ? 0 : (q >= parts ? parts - 1 : static_cast<unsigned>(q));
        for (; open < p; ++open) {
            close(open, sum0, weight0);
            sum0 = sum1;
            weight0 = weight1;
            sum1 = weight1 = 0;
        }
        const double plo = lo + p * width;
        const double phi = plo + width;
        // The falling half of node p and the rising half of node p + 1; a point
        // outside the part (clamped from outside the domain) weighs 0 for both.
        double right = 0.0, left = 0.0;
        if (plo <= x && x <= phi) {
            const double rel = (x - plo) / (phi - plo);
            right = 1.0 - rel;
            left = rel;
        }
        sum0 += y * right;
        weight0 += right;
        sum1 += y * left;
        weight1 += left;
    }
    if (n > 0) {
        close(open, sum0, weight0);
        close(open + 1, sum1, weight1);
    }

    m_components.resize(c);
    m_length = n;
    return c;
}

double FTransformVector::inverse(double x) const
{
    if (x < 0 || x > m_length || std::isnan(x) || m_components.size() == 0)
        throw std::out_of_range("Value out of range");
    unsigned last = m_components.size() - 1;
    if (last == 0)
        return m_components[0];
    double h = halfPeriod();
    double q = std::floor((x - m_origin) / h);
    if (q >= 0 && q < last)
        return inverse_f_transform(m_components, m_period, x, m_origin);
    // Left of the first or at/after the last node: continue the nearest segment
    // instead of reading past the components.
    unsigned k = q < 0 ? 0 : last - 1;
    double l = k * h + m_origin;
    return ((l + h) - x) * m_components[k] / h + (x - l) * m_components[k + 1] / h;
}

} // namespace data
} // namespace norva
