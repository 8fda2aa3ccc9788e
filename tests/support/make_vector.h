#pragma once

// The numerics layer's vectors and matrices from lists of numbers, for
// tests: make_vector({1, 2.5}), make_matrix({{1, 2}, {3, 4}}), and back:
// std_vector(v).

#include <vector>

#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

inline doubleVector make_vector(const std::vector<double>& values)
{
    doubleVector v(static_cast<unsigned>(values.size()));
    for (unsigned i = 0; i < v.size(); ++i)
        v[i] = values[i];
    return v;
}

// Every row as long as the first; no rows make a 0 x 0 matrix.
inline doubleMatrix make_matrix(const std::vector<std::vector<double>>& rows)
{
    const unsigned cols = rows.empty() ? 0u : static_cast<unsigned>(rows[0].size());
    doubleMatrix m(static_cast<unsigned>(rows.size()), cols);
    for (unsigned r = 0; r < m.nRows(); ++r)
        for (unsigned c = 0; c < cols; ++c)
            m[r][c] = rows[r][c];
    return m;
}

inline std::vector<double> std_vector(const doubleSubVector& v)
{
    std::vector<double> r;
    for (unsigned i = 0; i < v.size(); ++i)
        r.push_back(v[i]);
    return r;
}
