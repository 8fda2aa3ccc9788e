#pragma once

// The loops of the factorisations and substitutions on raw strided storage.
// The members of doubleSubMatrix and doubleSubVector (qrd, pq, du, pl) and
// the least-squares solver all run these, so they compute the same numbers;
// the solver calls them on reused buffers instead of allocating views and
// copies for every solve.

#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

namespace norva {
namespace linalg {

// Element (i, j) at base + i * rowStride + j * colStride.
struct StridedMatrix {
    double* base;
    unsigned rows;
    unsigned cols;
    long rowStride;
    long colStride;

    double* at(unsigned i, unsigned j) const { return base + i * rowStride + j * colStride; }
};

// Element i at base + i * stride.
struct StridedVector {
    double* base;
    unsigned size;
    long stride;
};

// Raw storage of the views, for the kernels.
class Storage {
public:
    static StridedMatrix of(const doubleSubMatrix& m)
    {
        return StridedMatrix{m.base_, m.rows_, m.cols_, m.rowStride_, m.colStride_};
    }
    static StridedVector of(const doubleSubVector& v)
    {
        return StridedVector{v.base_, v.length_, v.stride_};
    }
};

// Householder QR with row pivoting in place, as doubleSubMatrix::qrd
// describes (rows >= cols is the caller's check). perm receives a.rows row
// indices; work holds a.cols doubles.
void qr_factor(const StridedMatrix& a, unsigned* perm, double* work);

// Applies the reflections stored by qr_factor to b (qr.rows values, already
// permuted), stopping at the first zero diagonal entry.
void qr_reflect(const StridedMatrix& qr, const StridedVector& b);

// Forward substitution with the unit lower triangle of lu on b (already
// permuted).
void forward_substitute(const StridedMatrix& lu, const StridedVector& b);

// Back substitution with the upper triangle of u, last row first: writes
// u.cols values to x (contiguous), 0 where no row reaches.
void back_substitute(const StridedMatrix& u, const StridedVector& b, double* x);

} // namespace linalg
} // namespace norva
