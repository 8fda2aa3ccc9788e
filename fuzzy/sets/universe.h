#pragma once

// The closed interval [low, high]; low > high is empty, written [1, -1].
struct TInterval {
    double low;
    double high;
};

// The domain of a fuzzy set: a box of m_dim closed intervals, dimension 0
// first. A universe is a value: copies are deep. Bounds are not validated.
class CUniverse {
public:
    CUniverse() : m_dim(0), m_bounds(nullptr) { } // no bounds yet; see init
    CUniverse(double low, double high, int dim);
    CUniverse(const TInterval& interval, int dim);
    CUniverse(const TInterval* bounds, int dim);
    CUniverse(const CUniverse& other);
    CUniverse& operator=(const CUniverse& other);
    ~CUniverse();

    // Sets m_dim dimensions of [low, high]; only on a universe without bounds.
    void init(double low, double high, int dim);
    TInterval* getUniverseBounds(int i) { return m_bounds + i; }
    const TInterval* getUniverseBounds(int i) const { return m_bounds + i; }
    // Same dimension and bitwise equal bounds (-0.0 differs from 0.0).
    bool operator==(const CUniverse& other) const;
    bool operator!=(const CUniverse& other) const { return !(*this == other); }

    int m_dim;
    TInterval* m_bounds; // owned, m_dim entries
};

// True when inference on a grid of points over [low, high] stays finite: it
// multiplies the width by grid positions up to 2 (points - 1), the sum of two
// positions for the middle of a peak's kernel. A wider context would answer
// infinities and NaNs.
bool gridArithmeticFits(double low, double high, int points);
