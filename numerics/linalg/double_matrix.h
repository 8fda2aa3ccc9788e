#pragma once

// Dense row-major matrices of doubles: views and owning matrices, with the
// in-place LU and Householder QR factorisations used by the solvers.
//
// Solving A x = b:
//     doubleMatrix lu(A);
//     offsetVector p = lu.lud();
//     doubleVector x = doubleVector(b).pl(p, lu).du(lu);
// Least squares min |A x - b| (rows >= columns):
//     doubleMatrix qr(A);
//     offsetVector p = qr.qrd();
//     doubleVector x = doubleVector(b).pq(p, qr).du(qr);
// Neither checks for singularity: a zero pivot gives infinite or NaN values.

#include "numerics/linalg/double_vector.h"

#include <iosfwd>
#include <vector>

// View of rows x cols doubles: element (i, j) at
// storage + offset + i * rowStride + j * colStride. Copying a view makes
// another view; assigning to a view copies values (sizes must match).
class doubleSubMatrix {
public:
    doubleSubMatrix(double* storage, unsigned offset, unsigned rows, unsigned cols, int rowStride,
                    int colStride = 1);
    doubleSubMatrix(const doubleSubMatrix&) = default;
    virtual ~doubleSubMatrix() = default;

    // Copies values; throws std::domain_error when the shapes differ.
    doubleSubMatrix& operator=(const doubleSubMatrix& other);

    unsigned nRows() const { return rows_; }
    unsigned nCols() const { return cols_; }

    // Row i as a view (unchecked).
    doubleSubVector operator[](unsigned i)
    {
        return doubleSubVector(at(i, 0), 0, cols_, colStride_);
    }
    const doubleSubVector operator[](unsigned i) const
    {
        return doubleSubVector(at(i, 0), 0, cols_, colStride_);
    }

    // LU factorisation in place of a square matrix, column by column with
    // partial pivoting (the first row with the largest |entry| in the column
    // at or below the diagonal is swapped up). Afterwards the strict lower
    // triangle holds the multipliers of the unit lower triangle L and the
    // rest holds U. Returns the row permutation. Throws std::domain_error
    // when the matrix is not square.
    offsetVector lud();

    // Householder QR in place of an m x n matrix, m >= n: before column q the
    // first row with the largest |entry| at or below the diagonal is swapped
    // up; factoring stops at a column of zero norm. Afterwards the upper
    // triangle holds R and the part below the diagonal the reflection vectors
    // (scaled so their leading component is 1). Returns the row permutation.
    // Throws std::domain_error when m < n.
    offsetVector qrd();

protected:
    doubleSubMatrix() = default;
    void rebind(double* base, unsigned rows, unsigned cols, int rowStride, int colStride)
    {
        base_ = base;
        rows_ = rows;
        cols_ = cols;
        rowStride_ = rowStride;
        colStride_ = colStride;
    }

private:
    // The factorisation kernels work on the storage directly rather than
    // through a view per element.
    friend class norva::linalg::Storage;

    double* at(unsigned i, unsigned j) const
    {
        return base_ + static_cast<long>(i) * rowStride_ + static_cast<long>(j) * colStride_;
    }
    void swapRows(unsigned a, unsigned b);

    double* base_ = nullptr;
    unsigned rows_ = 0;
    unsigned cols_ = 0;
    int rowStride_ = 0;
    int colStride_ = 1;
};

// A matrix that owns its doubles, row-major. New elements read as 0.
class doubleMatrix : public doubleSubMatrix {
public:
    doubleMatrix() { sync(0, 0); }
    doubleMatrix(unsigned rows, unsigned cols);
    doubleMatrix(const doubleMatrix& other);
    doubleMatrix(const doubleSubMatrix& other);
    doubleMatrix(doubleMatrix&& other) noexcept;

    // Copies values; never resizes; throws std::domain_error when the shapes
    // differ. Use resize(m) to take m's shape and values.
    doubleMatrix& operator=(const doubleMatrix& other);
    doubleMatrix& operator=(const doubleSubMatrix& other);

    // Drops the contents and holds rows x cols values.
    void resize(unsigned rows, unsigned cols);
    // Takes m's shape and values.
    void resize(const doubleSubMatrix& m);

private:
    void sync(unsigned rows, unsigned cols)
    {
        rebind(data_.data(), rows, cols, static_cast<int>(cols), 1);
    }
    std::vector<double> data_;
};

// Writes each row in the vector text form, with the stream's width word
// (read once, applied to every row).
std::ostream& operator<<(std::ostream& os, const doubleSubMatrix& m);
