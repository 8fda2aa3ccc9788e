#include "numerics/solvers/linear_lms_solve.h"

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

template <class T>
void release_if_large(std::vector<T>& v) {
  if (v.capacity() > kKeptElements) std::vector<T>().swap(v);
}

}  // namespace

// What doubleMatrix qr(A); perm = qr.qrd(); x = doubleVector(b).pq(perm,
// qr).du(qr) computes, with the same kernels, on the thread's buffers.
doubleVector linear_LMS_solve(doubleSubMatrix const& A, doubleSubVector const& b) {
  const unsigned m = A.nRows();
  const unsigned n = A.nCols();
  if (m < n) throw std::domain_error("QR decomposition needs at least as many rows as columns.");
  if (b.size() != m)
    throw std::domain_error("Vector size does not match the number of matrix rows.");

  thread_local Workspace ws;
  const linalg::StridedMatrix src = linalg::Storage::of(A);
  ws.qr.resize(static_cast<std::size_t>(m) * n);
  for (unsigned i = 0; i < m; ++i) {
    const double* row = src.at(i, 0);
    double* out = ws.qr.data() + static_cast<std::size_t>(i) * n;
    for (unsigned j = 0; j < n; ++j) out[j] = row[j * src.colStride];
  }
  ws.perm.resize(m);
  ws.work.resize(n);
  const linalg::StridedMatrix qr{ws.qr.data(), m, n, static_cast<long>(n), 1};
  linalg::qr_factor(qr, ws.perm.data(), ws.work.data());

  // The permuted right-hand side.
  const linalg::StridedVector rhs = linalg::Storage::of(b);
  ws.rhs.resize(m);
  for (unsigned i = 0; i < m; ++i) ws.rhs[i] = rhs.base[ws.perm[i] * rhs.stride];
  const linalg::StridedVector x{ws.rhs.data(), m, 1};
  linalg::qr_reflect(qr, x);

  doubleVector result(n);
  linalg::back_substitute(qr, x, linalg::Storage::of(result).base);
  release_if_large(ws.qr);
  release_if_large(ws.rhs);
  release_if_large(ws.perm);
  return result;
}

}  // namespace math
}  // namespace norva
