#include "numerics/solvers/linear_lms_solve.h"
#include "numerics/solvers/linear_solve.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "make_vector.h"

using norva::math::linear_LMS_solve;
using norva::math::linear_solve;

TEST(LinearSolve, SolvesASystemThatNeedsPivotingAndKeepsTheMatrix) {
  // A zero in the top-left corner fails without row exchanges.
  doubleMatrix A = make_matrix({{0, 2, 1}, {1, 1, 1}, {2, 1, 3}});
  doubleVector b = make_vector({5, 6, 11});  // x = (3, 2, 1)
  doubleMatrix before(A);

  doubleVector x = linear_solve(A, b);
  ASSERT_EQ(x.size(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    double row = A[i][0] * x[0] + A[i][1] * x[1] + A[i][2] * x[2];
    EXPECT_NEAR(row, b[i], 1e-12) << "row " << i;
    for (unsigned j = 0; j < 3; ++j) EXPECT_EQ(A[i][j], before[i][j]);
  }
  EXPECT_NEAR(x[0], 3, 1e-12);
  EXPECT_NEAR(x[1], 2, 1e-12);
  EXPECT_NEAR(x[2], 1, 1e-12);
}

TEST(LinearLMSSolve, FitsALineByLeastSquares) {
  // y = 1 + 2t at t = 0..3 with the last point lifted by 4, fitted over the
  // columns (1, t).
  doubleMatrix A = make_matrix({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
  doubleVector y = make_vector({1, 3, 5, 11});
  doubleMatrix before(A);

  doubleVector x = linear_LMS_solve(A, y);
  ASSERT_EQ(x.size(), 2u);
  // Normal equations: [4 6; 6 14] x = [20, 46] -> x = (0.2, 3.2).
  EXPECT_NEAR(x[0], 0.2, 1e-12);
  EXPECT_NEAR(x[1], 3.2, 1e-12);
  for (unsigned i = 0; i < 4; ++i)
    for (unsigned j = 0; j < 2; ++j) EXPECT_EQ(A[i][j], before[i][j]);
}

TEST(LinearLMSSolve, ReproducesAnExactSolution) {
  doubleMatrix A = make_matrix({{2, 1}, {1, 3}, {0, 1}, {4, 0}});
  doubleVector y = make_vector({2 * 1.5 + 1 * -2, 1.5 + 3 * -2, -2, 4 * 1.5});
  doubleVector x = linear_LMS_solve(A, y);
  EXPECT_NEAR(x[0], 1.5, 1e-12);
  EXPECT_NEAR(x[1], -2, 1e-12);
}

TEST(Solvers, RejectBadShapes) {
  doubleMatrix tall = make_matrix({{1, 0}, {0, 1}, {1, 1}});
  EXPECT_THROW(linear_solve(tall, make_vector({1, 2, 3})), std::domain_error);
  doubleMatrix wide = make_matrix({{1, 0, 1}, {0, 1, 1}});
  EXPECT_THROW(linear_LMS_solve(wide, make_vector({1, 2})), std::domain_error);
  EXPECT_THROW(linear_LMS_solve(tall, make_vector({1, 2})), std::domain_error);
}
