/*
 * Builds doubleVector and doubleMatrix values from brace lists, so tests can write their data
 * inline.
 */
#pragma once

#include <initializer_list>

#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

inline doubleVector make_vector(std::initializer_list<double> values)
{
    doubleVector v(static_cast<unsigned>(values.size()));
    unsigned i = 0;
    for (double x : values)
        v[i++] = x;
    return v;
}

inline doubleMatrix make_matrix(std::initializer_list<std::initializer_list<double>> rows)
{
    /* The column count comes from the first row. An empty list gives a 0 × 0 matrix. */
    unsigned cols = rows.size() ? static_cast<unsigned>(rows.begin()->size()) : 0;
    doubleMatrix m(static_cast<unsigned>(rows.size()), cols);
    unsigned i = 0;
    for (auto const& row : rows) {
        unsigned j = 0;
        for (double x : row)
            m[i][j++] = x;
        ++i;
    }
    return m;
}
