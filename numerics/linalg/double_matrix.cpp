#include "numerics/linalg/double_matrix.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <utility>

// ---- doubleSubMatrix ------------------------------------------------------

doubleSubMatrix::doubleSubMatrix(double* storage, unsigned offset, unsigned rows, unsigned cols,
                                 int rowStride, int colStride)
    : base_(storage + offset), rows_(rows), cols_(cols), rowStride_(rowStride), colStride_(colStride)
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
            *at(i, j) = values[i][j];
    return *this;
}

doubleSubVector doubleSubMatrix::operator[](unsigned i)
{
    return doubleSubVector(at(i, 0), 0, cols_, colStride_);
}

const doubleSubVector doubleSubMatrix::operator[](unsigned i) const
{
    return doubleSubVector(at(i, 0), 0, cols_, colStride_);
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
        std::swap(perm[k], perm[p]);
        // No singularity check: a zero pivot gives infinite or NaN values.
        const double pivot = *at(k, k);
        for (unsigned i = k + 1; i < n; ++i) {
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
    const unsigned m = rows_;
    const unsigned n = cols_;
    offsetVector perm(m);
    perm.ramp();
    for (unsigned q = 0; q < n; ++q) {
        unsigned p = q;
        double amax = std::fabs(*at(q, q));
        for (unsigned i = q + 1; i < m; ++i) {
            const double a = std::fabs(*at(i, q));
            if (a > amax) {
                amax = a;
                p = i;
            }
        }
        swapRows(q, p);
        std::swap(perm[q], perm[p]);
        // After the swap the diagonal entry is the largest, so the column has
        // zero norm exactly when it is 0; the zero diagonal also tells pq()
        // where the factorisation stopped.
        if (amax == 0.0)
            break;

        // Norm scaled by the largest entry, so it neither underflows nor
        // overflows.
        double ss = 0.0;
        for (unsigned i = q; i < m; ++i) {
            const double r = *at(i, q) / amax;
            ss += r * r;
        }
        const double norm = amax * std::sqrt(ss);
        const double diag = *at(q, q);
        const double alpha = diag >= 0.0 ? -norm : norm;
        const double v0 = diag - alpha; // |v0| = |diag| + norm > 0

        // Reflection vector v = (1, a[q+1][q] / v0, ...), stored below the
        // diagonal; H = I - 2 v v' / (v' v).
        double vv = 1.0;
        for (unsigned i = q + 1; i < m; ++i) {
            const double vi = *at(i, q) / v0;
            *at(i, q) = vi;
            vv += vi * vi;
        }
        *at(q, q) = alpha;
        for (unsigned j = q + 1; j < n; ++j) {
            double vb = *at(q, j);
            for (unsigned i = q + 1; i < m; ++i)
                vb += *at(i, q) * *at(i, j);
            const double f = 2.0 * vb / vv;
            *at(q, j) -= f;
            for (unsigned i = q + 1; i < m; ++i)
                *at(i, j) -= f * *at(i, q);
        }
    }
    return perm;
}

// ---- doubleMatrix ---------------------------------------------------------

doubleMatrix::doubleMatrix(unsigned rows, unsigned cols)
    : data_(static_cast<std::size_t>(rows) * cols, 0.0)
{
    sync(rows, cols);
}

doubleMatrix::doubleMatrix(const doubleMatrix& other) : doubleSubMatrix(), data_(other.data_)
{
    sync(other.nRows(), other.nCols());
}

doubleMatrix::doubleMatrix(const doubleSubMatrix& other)
    : data_(static_cast<std::size_t>(other.nRows()) * other.nCols())
{
    const unsigned rows = other.nRows();
    const unsigned cols = other.nCols();
    for (unsigned i = 0; i < rows; ++i) {
        const doubleSubVector row = other[i];
        for (unsigned j = 0; j < cols; ++j)
            data_[static_cast<std::size_t>(i) * cols + j] = row[j];
    }
    sync(rows, cols);
}

doubleMatrix::doubleMatrix(doubleMatrix&& other) noexcept
    : doubleSubMatrix(), data_(std::move(other.data_))
{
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
    if (&m == this)
        return;
    doubleMatrix copy(m);
    data_.swap(copy.data_);
    sync(copy.nRows(), copy.nCols());
}

std::ostream& operator<<(std::ostream& os, const doubleSubMatrix& m)
{
    const std::streamsize word = os.width();
    for (unsigned i = 0; i < m.nRows(); ++i) {
        os.width(word);
        os << m[i];
    }
    os.width(0);
    return os;
}
