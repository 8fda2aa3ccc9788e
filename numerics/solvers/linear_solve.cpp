/*
 * Solves A·x = b by LU-factoring a copy of A, permuting and forward-substituting b, then
 * back-substituting.
 */
#include "numerics/solvers/linear_solve.h"

namespace norva {
namespace math {

doubleVector linear_solve(doubleSubMatrix const& A, doubleSubVector const& b)
{
    doubleMatrix lu(A);
    offsetVector perm = lu.lud();
    doubleVector x(b);
    x.pl(perm, lu);
    return x.du(lu);
}

} // namespace math
} // namespace norva
