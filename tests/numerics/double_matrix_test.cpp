#include "numerics/linalg/double_matrix.h"

#include "support/make_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

doubleVector lu_solve(const doubleMatrix& a, const doubleVector& b)
{
    doubleMatrix lu(a);
    const offsetVector perm = lu.lud();
    return doubleVector(b).pl(perm, lu).du(lu);
}

doubleVector qr_solve(const doubleMatrix& a, const doubleVector& b)
{
    doubleMatrix qr(a);
    const offsetVector perm = qr.qrd();
    return doubleVector(b).pq(perm, qr).du(qr);
}

void expect_near(const doubleVector& x, std::initializer_list<double> expected)
{
    ASSERT_EQ(x.size(), expected.size());
    unsigned i = 0;
    for (double e : expected) {
        EXPECT_NEAR(x[i], e, 1e-12) << "element " << i;
        ++i;
    }
}

bool all_finite(const doubleVector& x)
{
    for (unsigned i = 0; i < x.size(); ++i)
        if (!std::isfinite(x[i]))
            return false;
    return true;
}

// The zero in the corner needs the row swap.
const doubleMatrix pivoting_system = make_matrix({{0, 2, 1}, {1, 1, 1}, {2, 1, 0}});
const doubleVector pivoting_rhs = make_vector({7, 6, 4}); // x = (1, 2, 3)

TEST(DoubleMatrix, LuWithPartialPivotingSolvesKnownSystem)
{
    doubleMatrix lu(pivoting_system);
    const offsetVector perm = lu.lud();
    ASSERT_EQ(perm.size(), 3u);
    EXPECT_EQ(perm[0], 2u); // the row with the largest |entry| in column 0
    expect_near(lu_solve(pivoting_system, pivoting_rhs), {1, 2, 3});
    expect_near(lu_solve(make_matrix({{4, 3}, {6, 3}}), make_vector({10, 12})), {1, 2});
}

TEST(DoubleMatrix, QrSolvesSquareAndLeastSquaresSystems)
{
    expect_near(qr_solve(pivoting_system, pivoting_rhs), {1, 2, 3});
    // Line through (0,1), (1,3), (2,5), (3,7): exact fit 1 + 2x.
    const doubleMatrix line = make_matrix({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    expect_near(qr_solve(line, make_vector({1, 3, 5, 7})), {1, 2});
    // Points (0,0), (1,1), (2,1), (3,2): least-squares line 0.1 + 0.6x.
    expect_near(qr_solve(line, make_vector({0, 1, 1, 2})), {0.1, 0.6});
}

TEST(DoubleMatrix, SingularMatricesGiveNonFiniteValuesWithoutThrowing)
{
    // Any exception fails the test.
    EXPECT_FALSE(all_finite(lu_solve(make_matrix({{1, 2}, {2, 4}}), make_vector({1, 1}))));
    EXPECT_FALSE(all_finite(lu_solve(doubleMatrix(2, 2), make_vector({1, 1}))));
    // A zero column stops the QR factorisation.
    EXPECT_FALSE(
        all_finite(qr_solve(make_matrix({{1, 0}, {1, 0}, {1, 0}}), make_vector({1, 2, 3}))));
}

TEST(DoubleMatrix, ShapeErrorsThrow)
{
    doubleMatrix wide(2, 3);
    EXPECT_THROW(wide.lud(), std::domain_error);
    EXPECT_THROW(wide.qrd(), std::domain_error);
    doubleMatrix sq = make_matrix({{1, 0}, {0, 1}});
    const offsetVector perm = sq.lud();
    doubleVector b = make_vector({1, 2, 3});
    EXPECT_THROW(b.pl(perm, sq), std::domain_error);
    EXPECT_THROW(b.du(sq), std::domain_error);
    doubleMatrix other(3, 2);
    EXPECT_THROW(other = sq, std::domain_error);
}

TEST(DoubleMatrix, QrPivotsEachColumnOnItsReflectedEntries)
{
    // Column 0 already has its largest entry on top, and its reflection only
    // flips row 0; column 1 then holds 1, 3, 3 below the diagonal, so the
    // first of the two 3s is swapped up.
    doubleMatrix qr = make_matrix({{2, 0}, {0, 1}, {0, 3}, {0, 3}});
    const offsetVector perm = qr.qrd();
    ASSERT_EQ(perm.size(), 4u);
    EXPECT_EQ(perm[0], 0u);
    EXPECT_EQ(perm[1], 2u);
    EXPECT_EQ(perm[2], 1u);
    EXPECT_EQ(perm[3], 3u);
    EXPECT_NEAR(std::fabs(qr[0][0]), 2, 1e-12);
    EXPECT_NEAR(std::fabs(qr[1][1]), std::sqrt(19.0), 1e-12);
}

TEST(DoubleMatrix, QrReflectionsTurnEveryColumnIntoItsColumnOfR)
{
    // Q'·P·A = R: reflecting column j of A gives R's column j, zero below the
    // diagonal. Widths from 1 to 12 columns, rows permuted by the pivoting.
    for (unsigned n : {1u, 2u, 3u, 4u, 5u, 9u, 12u}) {
        const unsigned m = n + 7;
        doubleMatrix a(m, n);
        for (unsigned i = 0; i < m; ++i)
            for (unsigned j = 0; j < n; ++j)
                a[i][j] = std::sin(1.0 + 3.7 * i + 11.3 * j * j) * (1 + i % 3);
        doubleMatrix qr(a);
        const offsetVector perm = qr.qrd();
        for (unsigned j = 0; j < n; ++j) {
            doubleVector column(m);
            for (unsigned i = 0; i < m; ++i)
                column[i] = a[i][j];
            column.pq(perm, qr);
            for (unsigned i = 0; i < m; ++i) {
                const double r = i <= j ? qr[i][j] : 0.0;
                EXPECT_NEAR(column[i], r, 1e-12 * (1 + std::fabs(r)))
                    << n << " columns, element " << i << ", " << j;
            }
        }
    }
}

TEST(DoubleMatrix, RowsAreWritableViewsAndTextUsesTheWidthWordPerRow)
{
    doubleMatrix m(2, 3);
    m[0].ramp();
    m[1] = make_vector({3, 4, 5});
    m[1][2] = 6;
    EXPECT_THROW(m[0] = make_vector({1, 2}), std::domain_error);
    std::ostringstream os;
    os << setw(1, 100) << m;
    EXPECT_EQ(os.str(), "0 1 2\n3 4 6\n");

    doubleMatrix copy(m);
    copy[0][0] = 9;
    EXPECT_EQ(m[0][0], 0);
}

} // namespace
