#include "numerics/solvers/linear_lms_solve.h"
#include "numerics/solvers/linear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "support/make_vector.h"

using norva::math::linear_LMS_solve;
using norva::math::linear_solve;

TEST(LinearSolve, SolvesASystemThatNeedsPivotingAndKeepsTheMatrix)
{
    // A zero in the top-left corner fails without row exchanges.
    doubleMatrix A = make_matrix({{0, 2, 1}, {1, 1, 1}, {2, 1, 3}});
    doubleVector b = make_vector({5, 6, 11}); // x = (3, 2, 1)
    doubleMatrix before(A);

    doubleVector x = linear_solve(A, b);
    ASSERT_EQ(x.size(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        double row = A[i][0] * x[0] + A[i][1] * x[1] + A[i][2] * x[2];
        EXPECT_NEAR(row, b[i], 1e-12) << "row " << i;
        for (unsigned j = 0; j < 3; ++j)
            EXPECT_EQ(A[i][j], before[i][j]);
    }
    EXPECT_NEAR(x[0], 3, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(x[2], 1, 1e-12);
}

TEST(LinearLMSSolve, FitsALineByLeastSquares)
{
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
        for (unsigned j = 0; j < 2; ++j)
            EXPECT_EQ(A[i][j], before[i][j]);
}

TEST(LinearLMSSolve, ReproducesAnExactSolution)
{
    doubleMatrix A = make_matrix({{2, 1}, {1, 3}, {0, 1}, {4, 0}});
    doubleVector y = make_vector({2 * 1.5 + 1 * -2, 1.5 + 3 * -2, -2, 4 * 1.5});
    doubleVector x = linear_LMS_solve(A, y);
    EXPECT_NEAR(x[0], 1.5, 1e-12);
    EXPECT_NEAR(x[1], -2, 1e-12);
}

TEST(Solvers, RejectBadShapes)
{
    doubleMatrix tall = make_matrix({{1, 0}, {0, 1}, {1, 1}});
    EXPECT_THROW(linear_solve(tall, make_vector({1, 2, 3})), std::domain_error);
    doubleMatrix wide = make_matrix({{1, 0, 1}, {0, 1, 1}});
    EXPECT_THROW(linear_LMS_solve(wide, make_vector({1, 2})), std::domain_error);
    EXPECT_THROW(linear_LMS_solve(tall, make_vector({1, 2})), std::domain_error);
}

namespace {

// The least-squares solution by the matrix members, step by step.
doubleVector member_solution(doubleSubMatrix const& A, doubleSubVector const& b)
{
    doubleMatrix qr(A);
    offsetVector perm = qr.qrd();
    doubleVector x(b);
    x.pq(perm, qr);
    return x.du(qr);
}

// Same bits, or both NaN.
void expect_same_numbers(doubleVector const& x, doubleVector const& y, const char* what)
{
    ASSERT_EQ(x.size(), y.size()) << what;
    for (unsigned i = 0; i < x.size(); ++i) {
        if (std::isnan(x[i]) && std::isnan(y[i]))
            continue;
        double a = x[i], b = y[i];
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
            << what << ", element " << i << ": " << a << " vs " << b;
    }
}

doubleMatrix seasonal_matrix(unsigned rows, unsigned cols)
{
    doubleMatrix A(rows, cols);
    for (unsigned i = 0; i < rows; ++i)
        for (unsigned j = 0; j < cols; ++j)
            A[i][j] = std::sin(0.5 * (i + 12 * j)) + 0.01 * ((i * 7 + j) % 5);
    return A;
}

doubleVector ramp_vector(unsigned n)
{
    doubleVector y(n);
    for (unsigned i = 0; i < n; ++i)
        y[i] = std::cos(0.3 * i) + 0.1 * i;
    return y;
}

} // namespace

TEST(LinearLMSSolve, GivesTheNumbersOfTheMatrixMembers)
{
    // The solver reuses its buffers from one system to the next; systems of
    // changing shapes must not see what an earlier one left behind.
    const unsigned shapes[][2] = {{60, 4}, {5, 2}, {36, 3}, {60, 1}, {13, 12}, {60, 4}, {2, 2}};
    for (auto const& shape : shapes) {
        doubleMatrix A = seasonal_matrix(shape[0], shape[1]);
        doubleVector y = ramp_vector(shape[0]);
        expect_same_numbers(linear_LMS_solve(A, y), member_solution(A, y), "seasonal");
    }

    // Rank-deficient systems: a zero column stops the factorisation, two equal
    // columns leave a tiny or zero pivot.
    doubleMatrix zero = seasonal_matrix(20, 3);
    for (unsigned i = 0; i < 20; ++i)
        zero[i][1] = 0;
    expect_same_numbers(linear_LMS_solve(zero, ramp_vector(20)),
                        member_solution(zero, ramp_vector(20)), "zero column");
    doubleMatrix twice = seasonal_matrix(20, 3);
    for (unsigned i = 0; i < 20; ++i)
        twice[i][2] = twice[i][0];
    expect_same_numbers(linear_LMS_solve(twice, ramp_vector(20)),
                        member_solution(twice, ramp_vector(20)), "equal columns");

    // Strided views: every second column of a wider table and every second
    // value of a longer vector.
    std::vector<double> table(20 * 6), values(40);
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = std::sin(1.0 + i * i * 0.37);
    for (unsigned i = 0; i < values.size(); ++i)
        values[i] = std::cos(i * 0.9);
    doubleSubMatrix columns(table.data(), 1, 20, 3, 6, 2);
    doubleSubVector every_second(values.data(), 0, 20, 2);
    expect_same_numbers(linear_LMS_solve(columns, every_second),
                        member_solution(columns, every_second), "views");
}
