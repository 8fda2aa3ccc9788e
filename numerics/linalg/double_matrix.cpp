/*
 * Implements value assignment and row swaps on the views, the two in-place factorisations, and the
 * owning matrix, whose base view sync re-points at its std::vector buffer after every change to
 * that buffer. lud eliminates inline, while qrd hands the raw storage to the shared QR kernel so
 * it yields the solver's numbers.
 */
#include "numerics/linalg/double_matrix.h"

#include "numerics/linalg/dense_kernels.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <utility>

// ---- doubleSubMatrix ------------------------------------------------------

doubleSubMatrix::doubleSubMatrix(double* storage, unsigned offset, unsigned rows, unsigned cols,
                                 int rowStride, int colStride)
    : base_(storage + offset), rows_(rows), cols_(cols), rowStride_(rowStride),
      colStride_(colStride)
{
}

doubleSubMatrix& doubleSubMatrix::operator=(const doubleSubMatrix& other)
{
    if (this == &other)
        return *this;
    if (rows_ != other.rows_ || cols_ != other.cols_)
        throw std::domain_error("Sizes of matrices have to be equal.");
    // Through a copy, so overlapping views copy correctly.
    const doubleMatrix values(other);
    for (unsigned i = 0; i < rows_; ++i)
        for (unsigned j = 0; j < cols_; ++j)
            *at(i, j) = *values.at(i, j);
    return *this;
}

void doubleSubMatrix::swapRows(unsigned a, unsigned b)
{
    if (a == b)
        return;
    for (unsigned j = 0; j < cols_; ++j)
        std::swap(*at(a, j), *at(b, j));
}

offsetVector doubleSubMatrix::lud()
{
    if (rows_ != cols_)
        throw std::domain_error("LU decomposition needs a square matrix.");
    const unsigned n = rows_;
    offsetVector perm(n);
    perm.ramp();
    for (unsigned k = 0; k < n; ++k) {
        unsigned p = k;
        double best = std::fabs(*at(k, k));
        for (unsigned i = k + 1; i < n; ++i) {
            const double a = std::fabs(*at(i, k));
            if (a > best) {
                best = a;
                p = i;
            }
        }
        swapRows(k, p);
        // perm[k] names the original row now at row k, the form pl reads to permute b the same
        // way.
        std::swap(perm[k], perm[p]);
        // No singularity check: a zero pivot gives infinite or NaN values.
        const double pivot = *at(k, k);
        for (unsigned i = k + 1; i < n; ++i) {
            // The multiplier replaces the entry it eliminates and the update touches only columns
            // right of k, so stored multipliers stay intact; pivot 4 and entry 2 store 0.5.
            const double l = *at(i, k) / pivot;
            *at(i, k) = l;
            for (unsigned j = k + 1; j < n; ++j)
                *at(i, j) -= l * *at(k, j);
        }
    }
    return perm;
}

offsetVector doubleSubMatrix::qrd()
{
    if (rows_ < cols_)
        throw std::domain_error("QR decomposition needs at least as many rows as columns.");
    offsetVector perm(rows_);
    std::vector<double> work(cols_);
    // &perm[0] is taken only when there are rows, so an empty matrix never indexes an empty
    // vector; work holds the cols_ doubles the kernel needs.
    norva::linalg::qr_factor(norva::linalg::Storage::of(*this), rows_ ? &perm[0] : nullptr,
                             work.data());
    return perm;
}

// ---- doubleMatrix ---------------------------------------------------------

doubleMatrix::doubleMatrix(unsigned rows, unsigned cols)
    : data_(static_cast<std::size_t>(rows) * cols, 0.0)
{
    sync(rows, cols);
}

// The base is default-built rather than copied, since a copied view would point into other's
// buffer; sync then binds this matrix's own.
doubleMatrix::doubleMatrix(const doubleMatrix& other) : doubleSubMatrix(), data_(other.data_)
{
    sync(other.nRows(), other.nCols());
}

doubleMatrix::doubleMatrix(const doubleSubMatrix& other)
{
    const unsigned rows = other.nRows();
    const unsigned cols = other.nCols();
    const norva::linalg::StridedMatrix src = norva::linalg::Storage::of(other);
    data_.reserve(static_cast<std::size_t>(rows) * cols);
    for (unsigned i = 0; i < rows; ++i) {
        const double* row = src.at(i, 0);
        if (src.colStride == 1) {
            data_.insert(data_.end(), row, row + cols);
        } else {
            for (unsigned j = 0; j < cols; ++j)
                data_.push_back(row[j * src.colStride]);
        }
    }
    sync(rows, cols);
}

doubleMatrix::doubleMatrix(doubleMatrix&& other) noexcept
    : doubleSubMatrix(), data_(std::move(other.data_))
{
    // other's shape is read before it is reset; rebinding other to 0 x 0 leaves it without a view
    // onto the buffer this matrix now owns.
    sync(other.nRows(), other.nCols());
    other.data_.clear();
    other.sync(0, 0);
}

doubleMatrix& doubleMatrix::operator=(const doubleMatrix& other)
{
    doubleSubMatrix::operator=(other);
    return *this;
}

doubleMatrix& doubleMatrix::operator=(const doubleSubMatrix& other)
{
    doubleSubMatrix::operator=(other);
    return *this;
}

void doubleMatrix::resize(unsigned rows, unsigned cols)
{
    data_.assign(static_cast<std::size_t>(rows) * cols, 0.0);
    sync(rows, cols);
}

void doubleMatrix::resize(const doubleSubMatrix& m)
{
    // The copy is taken before the swap, so m may be a view into this matrix's own storage.
    if (&m == this)
        return;
    doubleMatrix copy(m);
    data_.swap(copy.data_);
    sync(copy.nRows(), copy.nCols());
}

std::ostream& operator<<(std::ostream& os, const doubleSubMatrix& m)
{
    // The vector writer resets the width to 0, so the word is read once here and set again before
    // each row.
    const std::streamsize word = os.width();
    for (unsigned i = 0; i < m.nRows(); ++i) {
        os.width(word);
        os << m[i];
    }
    os.width(0);
    return os;
}
