#pragma once

// The description of one dimension of the older F-transform.

// The basis-function shape. Plain numbers, so a value read from elsewhere
// may lie outside the four shapes; TFuzzyCover::Create answers such a value
// with no cover.
enum TCoveringType : int {
    ctTriangular = 0,
    ctQuadratic = 1,
    ctSinusoidal = 2,
    ctFuzzyNumber = 3,
};

struct TCoverInfo {
    double low;
    double high;
    // The number of nodes, at least 2.
    int nodes;
    TCoveringType type;
};
