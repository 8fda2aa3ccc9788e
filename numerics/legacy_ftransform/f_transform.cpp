/*
 * Runs the older multi-dimensional F-transform over per-dimension coverings and four arrays of one
 * shape. computeData accumulates into sums and weights, endComputation turns them into components
 * and valid flags, and inverseTransform reads those back. Both directions share walkNodes, which
 * borrows the caller's point through m_point for one call. saveToFile writes the coverings and the
 * valid components as text.
 */
#include "numerics/legacy_ftransform/f_transform.h"

#include <cstdio>

#include "numerics/text/c_locale.h"
#include "numerics/text/replacing_file.h"

// A dims of 0 or less gives empty index buffers and no coverings.
TFTransform::TFTransform(int dims, TCoverInfo* infos)
    : m_dims(dims), m_node(new int[dims > 0 ? dims : 0]()),
      m_firstNode(new int[dims > 0 ? dims : 0]())
{
    std::vector<int> extents(dims > 0 ? dims : 0);
    for (int d = 0; d < dims; ++d) {
        m_coverings.emplace_back(new TFuzzyCovering(&infos[d]));
        // Each dimension's extent is its node count, so every array holds one cell per node
        // combination.
        extents[d] = infos[d].nodes;
    }
    m_sums.reset(new TNDimArray(dims, extents.data()));
    m_weights.reset(new TNDimArray(dims, extents.data()));
    m_components.reset(new TNDimArray(dims, extents.data()));
    m_valid.reset(new TNDimArray(dims, extents.data()));
}

void TFTransform::beginComputation()
{
    // Components are left as they are, because endComputation overwrites every one of them.
    m_sums->setZeros();
    m_weights->setZeros();
    m_valid->setZeros();
}

template <class Visit> void TFTransform::walkNodes(Visit visit)
{
    for (int d = 0; d < m_dims; ++d) {
        m_firstNode[d] = m_coverings[d]->partition().getPart(m_point[d]);
        m_node[d] = m_firstNode[d];
    }
    m_finished = false;
    // Works as an odometer over offsets 0 and 1 per dimension, with dimension 0 turning fastest; a
    // dimension whose next node would reach its node count stays at its first node. Example with
    // two dimensions, first nodes (3, 5) and enough nodes: (3, 5), (4, 5), (3, 6), (4, 6).
    while (!m_finished) {
        double w = 1;
        for (int d = 0; d < m_dims; ++d)
            w *= m_coverings[d]->getMembDeg(m_node[d], m_point[d]);
        visit(m_node.get(), w);
        int d = 0;
        for (; d < m_dims; ++d) {
            ++m_node[d];
            if (m_node[d] <= m_firstNode[d] + 1 && m_node[d] < m_coverings[d]->nodes())
                break;
            m_node[d] = m_firstNode[d];
        }
        // Every dimension has wrapped, so all combinations have been visited.
        if (d == m_dims)
            m_finished = true;
    }
}

void TFTransform::computeData(double* values)
{
    m_point = values;
    // The value follows the dims coordinates in the same buffer.
    const double y = values[m_dims];
    walkNodes([this, y](int* node, double w) {
        const int i = m_sums->indexOf(node);
        m_sums->data()[i] += y * w;
        m_weights->data()[i] += w;
    });
    m_point = nullptr;
}

void TFTransform::endComputation()
{
    for (int i = 0; i < m_components->count(); ++i) {
        const double weight = m_weights->data()[i];
        // A NaN weight also counts as data, which gives a NaN component marked valid.
        const bool withData = weight != 0;
        m_components->data()[i] = withData ? m_sums->data()[i] / weight : 0;
        m_valid->data()[i] = withData ? 1 : 0;
    }
}

double TFTransform::inverseTransform(double* values)
{
    m_point = values;
    double result = 0;
    walkNodes([this, &result](int* node, double w) {
        const int i = m_components->indexOf(node);
        // Nodes without data add nothing and the weights are not renormalised, so the result falls
        // toward 0 near such nodes.
        result += w * (m_valid->data()[i] > 0 ? m_components->data()[i] : 0);
    });
    m_point = nullptr;
    return result;
}

double TFTransform::getNodeValueOfCover(int dim, int node)
{
    return m_coverings[dim]->getNodeValue(node);
}

int TFTransform::saveToFile(const char* path)
{
    // Written beside the old dump and renamed over it once complete.
    if (path == nullptr)
        return 0;
    ReplacingFile file(path);
    std::FILE* f = file.stream();
    if (f == nullptr)
        return 0;
    // Numbers in the C locale, whatever the process locale is.
    const norva::ThreadCLocale cLocale;
    std::fprintf(f, "dimensions: %d\n\n", m_dims);
    for (int d = 0; d < m_dims; ++d) {
        TFuzzyCovering& covering = *m_coverings[d];
        std::fprintf(f, "dim %d:\n", d);
        std::fprintf(f, "  low: %g\n", covering.partition().low());
        std::fprintf(f, "  high: %g\n", covering.partition().high());
        std::fprintf(f, "  nodes: %d\n", covering.nodes());
        std::fprintf(f, "  type: %s\n\n", covering.cover().type());
    }
    m_components->initIterator();
    while (!m_components->finished()) {
        int* idx = m_components->current();
        // Only components marked valid are listed, one line each: the node indices tab-separated,
        // then the value to 18 decimals.
        if (!(m_valid->value(idx) < 1)) {
            for (int d = 0; d < m_dims; ++d)
                std::fprintf(f, "%d\t", idx[d]);
            std::fprintf(f, "%.18f\n", m_components->value(idx));
        }
        m_components->nextIterator();
    }
    std::fprintf(f, "\n");
    return file.finish() ? 1 : 0;
}
