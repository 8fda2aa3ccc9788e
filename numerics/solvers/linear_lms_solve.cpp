#include "numerics/solvers/linear_lms_solve.h"

namespace norva {
namespace math {

doubleVector linear_LMS_solve(doubleSubMatrix const& A, doubleSubVector const& b) {
  doubleMatrix qr(A);
  offsetVector perm = qr.qrd();
  doubleVector x(b);
  x.pq(perm, qr);
  return x.du(qr);
}

}  // namespace math
}  // namespace norva
