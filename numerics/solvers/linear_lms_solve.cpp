#include "numerics/solvers/linear_lms_solve.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "numerics/linalg/dense_kernels.h"

namespace norva {
namespace math {

namespace {

// Buffers reused by the solves of one thread: the residual model solves
// thousands of small systems per analysis, and fresh copies of the matrix
// and the right-hand side for each of them cost more than the arithmetic.
struct Workspace {
    std::vector<double> qr;
    std::vector<double> rhs;
    std::vector<double> work;
    std::vector<unsigned> perm;
};

// Buffers beyond this many doubles are given back after the solve.
const std::size_t kKeptElements = 1 << 16;

// At least n elements of v; a buffer never shrinks, so reusing it does not
// fill it again.
template <class T> T* buffer(std::vector<T>& v, std::size_t n)
{
    if (v.size() < n)
        v.resize(n);
    return v.data();
}

template <class T> void release_if_large(std::vector<T>& v)
{
    if (v.capacity() > kKeptElements)
        std::vector<T>().swap(v);
}

} // namespace

// What doubleMatrix qr(A); perm = qr.qrd(); x = doubleVector(b).pq(perm,
// qr).du(qr) computes, with the same kernels, on the thread's buffers.
doubleVector linear_LMS_solve(doubleSubMatrix const& A, doubleSubVector const& b)
{
    const unsigned m = A.nRows();
    const unsigned n = A.nCols();
    if (m < n)
        throw std::domain_error("QR decomposition needs at least as many rows as columns.");
    if (b.size() != m)
        throw std::domain_error("Vector size does not match the number of matrix rows.");

    thread_local Workspace ws;
    const linalg::StridedMatrix src = linalg::Storage::of(A);
    double* const a = buffer(ws.qr, static_cast<std::size_t>(m) * n);
    for (unsigned i = 0; i < m; ++i) {
        const double* row = src.at(i, 0);
        double* out = a + static_cast<std::size_t>(i) * n;
        if (src.colStride == 1)
            std::copy(row, row + n, out);
        else
            for (unsigned j = 0; j < n; ++j)
                out[j] = row[j * src.colStride];
    }
    unsigned* const perm = buffer(ws.perm, m);
    const linalg::StridedMatrix qr{a, m, n, static_cast<long>(n), 1};
    linalg::qr_factor(qr, perm, buffer(ws.work, n));

    // The permuted right-hand side.
    const linalg::StridedVector rhs = linalg::Storage::of(b);
    double* const y = buffer(ws.rhs, m);
    for (unsigned i = 0; i < m; ++i)
        y[i] = rhs.base[perm[i] * rhs.stride];
    const linalg::StridedVector x{y, m, 1};
    linalg::qr_reflect(qr, x);

    doubleVector result(n);
    linalg::back_substitute(qr, x, linalg::Storage::of(result).base);
    release_if_large(ws.qr);
    release_if_large(ws.rhs);
    release_if_large(ws.perm);
    return result;
}

} // namespace math
} // namespace norva
