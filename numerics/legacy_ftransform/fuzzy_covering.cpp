/*
 * Validates a TCoverInfo, splits [low, high] into nodes - 1 equal parts and builds one shape on
 * [-w, w], w being one part, which getMembDeg shifts onto each node.
 */
#include "numerics/legacy_ftransform/fuzzy_covering.h"

#include <stdexcept>

namespace {
TCoverInfo const& checked(TCoverInfo* info)
{
    if (info->type < ctTriangular || info->type > ctFuzzyNumber)
        throw std::domain_error("Unknown covering type.");
    if (info->nodes < 2)
        throw std::domain_error("A covering needs at least two nodes.");
    return *info;
}
} // namespace

TFuzzyCovering::TFuzzyCovering(TCoverInfo* info)
    : m_partition(new TPartition(checked(info).low, info->high, info->nodes - 1)),
      m_nodes(info->nodes)
{
    const double w = m_partition->partWidth();
    m_cover.reset(TFuzzyCover::Create(info->type, -w, w));
}

double TFuzzyCovering::getMembDeg(int node, double x)
{
    if (node < 0 || node >= m_nodes)
        return 0;
    const double w = m_partition->partWidth();
    // Node k sits at low + k w; with low 0, w 2 and node 2, x = 5 is read at 1 on the shape.
    return m_cover->getMebDeg((x - m_partition->low()) - w * node);
}

double TFuzzyCovering::getNodeValue(int node)
{
    return m_partition->low() + (m_partition->high() - m_partition->low()) * node / (m_nodes - 1);
}

void TFuzzyCovering::initialize(double, double, int) { }
