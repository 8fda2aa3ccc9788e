#include "numerics/linalg/dense_kernels.h"

#include <cmath>
#include <utility>

namespace norva {
namespace linalg {

namespace {

void swap_rows(const StridedMatrix& a, unsigned r, unsigned s)
{
    if (r == s)
        return;
    double* x = a.at(r, 0);
    double* y = a.at(s, 0);
    for (unsigned j = 0; j < a.cols; ++j)
        std::swap(x[j * a.colStride], y[j * a.colStride]);
}

// Widths of the trailing columns below which the row passes keep their sums
// and factors in registers (the residual model fits a handful of columns).
const unsigned kUnrolled = 8;

// Below the diagonal entry d (count rows, stride rs): stores the reflection
// vector v_i = a_i / v0 and, for the rest columns right of d, sums
// f_j = a[q][j] + v_i a_i[j] in row order. Returns v'v = 1 + v_i².
// R is the number of columns when known, 0 when given by rest.
template <unsigned R>
double reflection_vector(double* d, unsigned count, long rs, long cs, double v0, double* f,
                         unsigned rest)
{
    const unsigned w = R ? R : rest;
    double local[R ? R : 1];
    double* const acc = R ? local : f;
    for (unsigned j = 0; j < w; ++j)
        acc[j] = d[(j + 1) * cs];
    double vv = 1.0;
    double* row = d;
    for (unsigned i = 0; i < count; ++i) {
        row += rs;
        const double vi = *row / v0;
        *row = vi;
        vv += vi * vi;
        for (unsigned j = 0; j < w; ++j)
            acc[j] += vi * row[(j + 1) * cs];
    }
    if (R)
        for (unsigned j = 0; j < w; ++j)
            f[j] = acc[j];
    return vv;
}

// Below the diagonal entry d (count >= 1 rows): a_i[j] -= f_j v_i for the
// rest columns right of d, and the first row with the largest |entry| in the
// column next to d, as its row offset below d and its |entry|.
template <unsigned R>
void reflect_columns(double* d, unsigned count, long rs, long cs, const double* f, unsigned rest,
                     unsigned& pivot, double& amax)
{
    const unsigned w = R ? R : rest;
    double local[R ? R : 1];
    const double* fr = f;
    if (R) {
        for (unsigned j = 0; j < w; ++j)
            local[j] = f[j];
        fr = local;
    }
    double* row = d;
    for (unsigned i = 0; i < count; ++i) {
        row += rs;
        const double vi = *row;
        for (unsigned j = 0; j < w; ++j)
            row[(j + 1) * cs] -= fr[j] * vi;
        const double x = std::fabs(row[cs]);
        if (i == 0 || x > amax) {
            amax = x;
            pivot = i + 1;
        }
    }
}

template <unsigned R>
double dispatch_reflection_vector(double* d, unsigned count, long rs, long cs, double v0, double* f,
                                  unsigned rest)
{
    if constexpr (R < kUnrolled) {
        if (rest == R)
            return reflection_vector<R>(d, count, rs, cs, v0, f, rest);
        return dispatch_reflection_vector<R + 1>(d, count, rs, cs, v0, f, rest);
    } else {
        return reflection_vector<0>(d, count, rs, cs, v0, f, rest);
    }
}

template <unsigned R>
void dispatch_reflect_columns(double* d, unsigned count, long rs, long cs, const double* f,
                              unsigned rest, unsigned& pivot, double& amax)
{
    if constexpr (R < kUnrolled) {
        if (rest == R)
            return reflect_columns<R>(d, count, rs, cs, f, rest, pivot, amax);
        return dispatch_reflect_columns<R + 1>(d, count, rs, cs, f, rest, pivot, amax);
    } else {
        return reflect_columns<0>(d, count, rs, cs, f, rest, pivot, amax);
    }
}

} // namespace

// Column q: swap up the first row with the largest |entry| at or below the
// diagonal, stop at a zero column, reflect the column onto the diagonal and
// the columns right of it with H = I - 2 v v' / (v' v). The passes over the
// rows are fused (the reflection vector with the products v'a_j, the update
// of the columns with the pivot search of the next one), but every sum still
// runs in row order, so the numbers are those of one column at a time.
void qr_factor(const StridedMatrix& a, unsigned* perm, double* f)
{
    const unsigned m = a.rows;
    const unsigned n = a.cols;
    const long rs = a.rowStride;
    const long cs = a.colStride;
    for (unsigned i = 0; i < m; ++i)
        perm[i] = i;
    if (n == 0)
        return;

    unsigned p = 0;
    double amax = std::fabs(*a.at(0, 0));
    for (unsigned i = 1; i < m; ++i) {
        const double x = std::fabs(*a.at(i, 0));
        if (x > amax) {
            amax = x;
            p = i;
        }
    }

    for (unsigned q = 0; q < n; ++q) {
        swap_rows(a, q, p);
        std::swap(perm[q], perm[p]);
        // After the swap the diagonal entry is the largest, so the column has
        // zero norm exactly when it is 0; the zero diagonal also tells the
        // reflection step where the factorisation stopped.
        if (amax == 0.0)
            break;

        // Norm scaled by the largest entry, so it neither underflows nor
        // overflows.
        double* const d = a.at(q, q);
        double ss = 0.0;
        for (unsigned i = q; i < m; ++i) {
            const double r = d[(i - q) * rs] / amax;
            ss += r * r;
        }
        const double norm = amax * std::sqrt(ss);
        const double diag = *d;
        const double alpha = diag >= 0.0 ? -norm : norm;
        const double v0 = diag - alpha; // |v0| = |diag| + norm > 0

        // v = (1, a[q+1][q] / v0, ...) stored below the diagonal, with
        // f_j = v'a_j for the columns right of q.
        const unsigned rest = n - q - 1;
        const double vv = dispatch_reflection_vector<0>(d, m - q - 1, rs, cs, v0, f, rest);
        *d = alpha;
        if (rest == 0)
            break;

        // a_j -= (2 f_j / v'v) v, and the pivot of column q + 1 among the
        // rows below q (q + 1 < n <= m, so there is at least one).
        for (unsigned j = 0; j < rest; ++j) {
            f[j] = 2.0 * f[j] / vv;
            d[(j + 1) * cs] -= f[j];
        }
        unsigned below = 1;
        dispatch_reflect_columns<0>(d, m - q - 1, rs, cs, f, rest, below, amax);
        p = q + below;
    }
}

// Reflection q: v = (1, QR[q+1][q], ..., QR[m-1][q]), b -= (2 v'b / v'v) v.
// The update for reflection q and the sums for reflection q + 1 share one
// pass over the rows; each sum still runs in row order.
void qr_reflect(const StridedMatrix& qr, const StridedVector& bv)
{
    const unsigned m = qr.rows;
    const unsigned n = qr.cols < m ? qr.cols : m;
    const long rs = qr.rowStride;
    const long s = bv.stride;
    double* const b = bv.base;
    if (n == 0 || *qr.at(0, 0) == 0.0)
        return;

    double vv = 1.0;
    double vb = b[0];
    for (unsigned i = 1; i < m; ++i) {
        const double vi = *qr.at(i, 0);
        vv += vi * vi;
        vb += vi * b[i * s];
    }
    for (unsigned q = 0;; ++q) {
        const double f = 2.0 * vb / vv;
        b[q * s] -= f;
        const double* const col = qr.at(q, q);
        // A zero diagonal marks the column where the factorisation stopped.
        const bool next = q + 1 < n && *qr.at(q + 1, q + 1) != 0.0;
        if (!next) {
            for (unsigned i = q + 1; i < m; ++i)
                b[i * s] -= f * col[(i - q) * rs];
            return;
        }
        const double* const ncol = qr.at(q + 1, q + 1);
        b[(q + 1) * s] -= f * col[rs];
        vv = 1.0;
        vb = b[(q + 1) * s];
        for (unsigned i = q + 2; i < m; ++i) {
            b[i * s] -= f * col[(i - q) * rs];
            const double vi = ncol[(i - q - 1) * rs];
            vv += vi * vi;
            vb += vi * b[i * s];
        }
    }
}

void forward_substitute(const StridedMatrix& lu, const StridedVector& bv)
{
    const long s = bv.stride;
    const long cs = lu.colStride;
    double* const b = bv.base;
    for (unsigned i = 1; i < bv.size; ++i) {
        const double* const row = lu.at(i, 0);
        double v = b[i * s];
        for (unsigned j = 0; j < i && j < lu.cols; ++j)
            v -= row[j * cs] * b[j * s];
        b[i * s] = v;
    }
}

void back_substitute(const StridedMatrix& u, const StridedVector& bv, double* x)
{
    const unsigned n = u.cols;
    const unsigned k = u.rows < n ? u.rows : n;
    const long s = bv.stride;
    const long cs = u.colStride;
    for (unsigned j = k; j < n; ++j)
        x[j] = 0.0;
    for (unsigned i = k; i-- > 0;) {
        const double* const row = u.at(i, 0);
        double v = bv.base[i * s];
        for (unsigned j = i + 1; j < n; ++j)
            v -= row[j * cs] * x[j];
        x[i] = v / row[i * cs];
    }
}

} // namespace linalg
} // namespace norva
