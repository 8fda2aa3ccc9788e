#pragma once

#include "fuzzy/sets/universe.h"

// The crisp set of the points whose degree reaches a level: a union of
// m_intervalsN boxes of m_dim intervals each. A cut is a value: copies are
// deep.
class CAlphaCut {
public:
    CAlphaCut(); // one empty box of one dimension
    CAlphaCut(double low, double high);
    explicit CAlphaCut(double v);
    CAlphaCut(int intervalsN, int dim); // every interval empty
    CAlphaCut(const CAlphaCut& other);
    CAlphaCut& operator=(const CAlphaCut& other);
    ~CAlphaCut();

    // Sets both counts and allocates the boxes (bounds not set).
    void init(int intervalsN, int dim);
    int isIn(const double* x) const;
    int isEmpty() const;
    int isConvex() const;
    // Box and dimension counted from 1.
    TInterval* intervalBounds(int box, int dim) { return &m_intervals[box - 1][dim - 1]; }
    const TInterval* intervalBounds(int box, int dim) const
    {
        return &m_intervals[box - 1][dim - 1];
    }

    int m_dim;
    int m_intervalsN;
    TInterval** m_intervals; // owned: m_intervalsN boxes of m_dim intervals

private:
    void release();
};

// Interval arithmetic on the first interval of the first box of one-box
// cuts; each result is a new one-box, one-dimensional cut.
CAlphaCut operator+(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
CAlphaCut operator-(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
CAlphaCut operator*(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
CAlphaCut operator/(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
int subsetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
int supersetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
double haussdorffMetric(const CAlphaCut& aCut1, const CAlphaCut& aCut2);
