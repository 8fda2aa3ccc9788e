#pragma once

#include <vector>

#include "numerics/core/yasper.h"
#include "numerics/ftransform/fuzzy_covering.h"
#include "numerics/ftransform/multi_array.h"
#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

namespace norva {
namespace data {

// The direct and inverse F-transform over the product of one or more fuzzy
// coverings. A data point holds one coordinate per covering, then the value.
class FTransform {
public:
    struct ArrayElement {
        double sum;    // Σ y·w
        double weight; // Σ w
        double value;  // the component
        bool valid;    // the component has data
    };

    typedef std::vector<yasper::ptr<FuzzyCovering>> Coverings;

    // All components zero.
    explicit FTransform(Coverings const& coverings);

    unsigned dimension() const;

    // A run of points: beginComputation, computeData / computeVectorData for
    // each point, endComputation.
    void beginComputation();
    // Throw std::range_error "Bad data dimension." unless the point holds
    // dimension() + 1 numbers; the components are then left as they were.
    void computeData(std::vector<double> const& point);
    void computeVectorData(doubleSubVector const& point);
    void endComputation();

    // The whole transform of a table with one point per row; throws
    // std::range_error "Bad data dimension." unless it has dimension() + 1
    // columns.
    void computeTableData(doubleSubMatrix const& data);

    // Σ over the nodes around the point of the valid components times the
    // product of the memberships. Reads the first dimension() numbers; throws
    // std::range_error "Bad data dimension." when there are fewer.
    double inverseTransform(std::vector<double> const& point) const;

    // The components, one extent per covering (its nCovers()).
    MultiArray<ArrayElement> const& getComponents() const;

private:
    // Calls f(nodes, w) for the 2^dimension nodes around the coordinates, in
    // odometer order with dimension 0 changing fastest.
    template <class F> void forEachNode(double const* coords, F f) const;
    void compute();

    unsigned m_dimension;
    Coverings m_coverings;
    MultiArray<ArrayElement> m_components;
    std::vector<double> m_point;
};

} // namespace data
} // namespace norva
