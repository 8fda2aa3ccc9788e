#pragma once

// The older multi-dimensional F-transform: one covering per dimension, the
// components at every node combination, and a text dump of them.
//
// Direct transform: beginComputation(), computeData() once per data point,
// endComputation(). A point touches, in each dimension d, the node
// k = getPart(x_d) and node k + 1 when there is one; its weight at a node
// combination is the product of the coverings' degrees.

#include "numerics/legacy_ftransform/cover_info.h"
#include "numerics/legacy_ftransform/fuzzy_covering.h"
#include "numerics/legacy_ftransform/nd_array.h"

#include <memory>
#include <vector>

class TFTransform {
public:
    // infos holds dims descriptions; throws std::domain_error as
    // TFuzzyCovering does for a bad one, std::length_error as TNDimArray
    // does for node counts whose product an int index does not reach.
    TFTransform(int dims, TCoverInfo* infos);
    // Owns its coverings and arrays, so it is not copied.
    TFTransform(const TFTransform&) = delete;
    TFTransform& operator=(const TFTransform&) = delete;
    virtual ~TFTransform() = default;

    // Clears the sums, the weights and the valid flags.
    virtual void beginComputation();
    // values: the dims coordinates of a point, then its value y.
    virtual void computeData(double* values);
    // component = sum / weight where the weight is not 0 (valid flag 1),
    // otherwise 0 (valid flag 0).
    virtual void endComputation();

    // The sum over the nodes around the point (values: dims coordinates) of
    // weight times the valid component, not normalised by the weights.
    double inverseTransform(double* values);
    double getNodeValueOfCover(int dim, int node);

    // Writes the text dump beside path and renames it over path once
    // complete: 1 when every write, the close and the rename succeeded; 0
    // when the file cannot be made or a write failed, path then keeping what
    // it held. Numbers never depend on the locale.
    int saveToFile(const char* path);

    int dims() const { return m_dims; }
    TNDimArray& components() { return *m_components; }
    TNDimArray& valid() { return *m_valid; }
    TNDimArray& weights() { return *m_weights; }

private:
    // Calls visit(nodes, weight) for every node combination around m_point.
    template <class Visit> void walkNodes(Visit visit);

    int m_dims;
    std::vector<std::unique_ptr<TFuzzyCovering>> m_coverings;
    std::unique_ptr<TNDimArray> m_sums;
    std::unique_ptr<TNDimArray> m_weights;
    std::unique_ptr<TNDimArray> m_components;
    std::unique_ptr<TNDimArray> m_valid;
    bool m_finished = false;
    // The caller's point, kept only during a call.
    double* m_point = nullptr;
    std::unique_ptr<int[]> m_node;
    std::unique_ptr<int[]> m_firstNode;
};
