/*
 * Accumulates, for each node of the product grid of coverings, the membership-weighted sum of data
 * values and the sum of weights, then divides one by the other to get the components. Each point
 * reaches the 2^dimension nodes around it through forEachNode, which the inverse transform uses
 * too. A run calls beginComputation to zero the array, then computeData or computeVectorData once
 * per point, then endComputation; computeTableData does all three.
 */
#include "numerics/ftransform/f_transform.h"

#include <stdexcept>

namespace norva {
namespace data {

namespace {
const char* const kBadDimension = "Bad data dimension.";
} // namespace

FTransform::FTransform(Coverings const& coverings)
    : m_dimension(static_cast<unsigned>(coverings.size())), m_coverings(coverings)
{
    std::vector<unsigned> extents;
    for (auto const& c : m_coverings)
        extents.push_back(c->nCovers());
    // There is one extent per covering, so a node is addressed by one part index per dimension.
    m_components.resize(extents);
}

unsigned FTransform::dimension() const { return m_dimension; }

MultiArray<FTransform::ArrayElement> const& FTransform::getComponents() const
{
    return m_components;
}

void FTransform::beginComputation() { m_components.fill(ArrayElement{0, 0, 0, false}); }

void FTransform::endComputation()
{
    for (auto it = m_components.begin(), end = m_components.end(); it != end; ++it) {
        ArrayElement& e = *it;
        // A node that no point reached keeps valid false, and inverseTransform counts it as 0.
        if (e.weight != 0) { // a NaN weight counts too
            e.value = e.sum / e.weight;
            e.valid = true;
        }
    }
}

template <class F> void FTransform::forEachNode(double const* coords, F f) const
{
    std::vector<unsigned> first(m_dimension), nodes(m_dimension);
    // Each dimension starts at the part containing its coordinate, so the nodes visited are
    // first[d] and first[d] + 1.
    for (unsigned d = 0; d < m_dimension; ++d)
        nodes[d] = first[d] = m_coverings[d]->getPartIndexContaining(coords[d]);
    for (;;) {
        double w = 1;
        for (unsigned d = 0; d < m_dimension; ++d)
            w *= m_coverings[d]->getMembDeg(nodes[d], coords[d]);
        f(nodes, w);
        // Odometer step with dimension 0 changing fastest. With first = (3, 5) the order is (3,5),
        // (4,5), (3,6), (4,6); the loop stops once every digit has wrapped.
        unsigned d = 0;
        for (; d < m_dimension; ++d) {
            if (++nodes[d] <= first[d] + 1)
                break;
            nodes[d] = first[d];
        }
        if (d == m_dimension)
            return;
    }
}

void FTransform::compute()
{
    // The value is the number stored after the dimension() coordinates.
    double y = m_point[m_dimension];
    forEachNode(m_point.data(), [&](std::vector<unsigned> const& nodes, double w) {
        ArrayElement& e = m_components.getValue(nodes);
        e.sum += y * w;
        e.weight += w;
    });
}

void FTransform::computeData(std::vector<double> const& point)
{
    if (point.size() != m_dimension + 1)
        throw std::range_error(kBadDimension);
    m_point = point;
    compute();
}

void FTransform::computeVectorData(doubleSubVector const& point)
{
    if (point.size() != m_dimension + 1)
        throw std::range_error(kBadDimension);
    m_point.resize(point.size());
    for (unsigned i = 0; i < point.size(); ++i)
        m_point[i] = point[i];
    compute();
}

void FTransform::computeTableData(doubleSubMatrix const& data)
{
    if (data.nCols() != m_dimension + 1)
        throw std::range_error(kBadDimension);
    beginComputation();
    for (unsigned r = 0; r < data.nRows(); ++r)
        computeVectorData(doubleVector(data[r]));
    endComputation();
}

double FTransform::inverseTransform(std::vector<double> const& point) const
{
    if (point.size() < m_dimension)
        throw std::range_error(kBadDimension);
    double s = 0;
    forEachNode(point.data(), [&](std::vector<unsigned> const& nodes, double w) {
        ArrayElement const& e = m_components.getValue(nodes);
        s += (e.valid ? e.value : 0) * w;
    });
    return s;
}

} // namespace data
} // namespace norva
