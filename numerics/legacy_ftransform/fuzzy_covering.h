#pragma once

// The basis functions of one dimension of the older F-transform: `nodes`
// equidistant nodes on [low, high], each carrying the same shape of
// half-width one part.

#include "numerics/legacy_ftransform/cover_info.h"
#include "numerics/legacy_ftransform/fuzzy_cover.h"
#include "numerics/legacy_ftransform/partition.h"

#include <memory>

class TFuzzyCovering {
public:
    // Throws std::domain_error "Unknown covering type." for a type outside
    // the four shapes and "A covering needs at least two nodes." for fewer
    // than two nodes.
    explicit TFuzzyCovering(TCoverInfo* info);
    // Owns its partition and its cover, so it is not copied.
    TFuzzyCovering(const TFuzzyCovering&) = delete;
    TFuzzyCovering& operator=(const TFuzzyCovering&) = delete;

    // The degree of x in the basis function of `node`; 0 for a node outside
    // 0 ... nodes - 1.
    double getMembDeg(int node, double x);
    double getNodeValue(int node);
    void initialize(double low, double high, int nodes);

    const TPartition& partition() const { return *m_partition; }
    TFuzzyCover& cover() { return *m_cover; }
    int nodes() const { return m_nodes; }

private:
    std::unique_ptr<TPartition> m_partition;
    // Centred on 0; every node shifts it.
    std::unique_ptr<TFuzzyCover> m_cover;
    int m_nodes;
};
