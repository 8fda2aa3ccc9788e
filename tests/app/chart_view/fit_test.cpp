// Fitting the view to curves: non-finite points are left out and every
// range gets a positive width.
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "app/chart/view/data_bounds.h"

namespace {

using norva::chart::DataBounds;
using norva::chart::PlotRect;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Adds each y at an x equal to its index, so the x bounds follow positions in the vector.
DataBounds bounds_of(const std::vector<double>& ys)
{
    DataBounds b;
    for (std::size_t i = 0; i < ys.size(); ++i)
        b.add(static_cast<double>(i), ys[i]);
    return b;
}

TEST(Fit, LeavesOutNonFinitePoints)
{
    // Only (0, 3) and (4, 7) are finite, so the rectangle is x 0..4 and y 3..7.
    DataBounds b = bounds_of({3, nan, inf, -inf, 7, nan});
    ASSERT_EQ(b.count(), 2u);
    EXPECT_EQ(b.rect().xmin, 0);
    EXPECT_EQ(b.rect().xmax, 4);
    EXPECT_EQ(b.rect().ymin, 3);
    EXPECT_EQ(b.rect().ymax, 7);

    b.add(inf, 5); // a non-finite x is left out as well
    b.add(nan, 5);
    EXPECT_EQ(b.count(), 2u);

    // A margin of 0.05 of each span: both spans are 4, so each side widens by 0.2.
    PlotRect fit = norva::chart::fit_rect(b, 0.05);
    EXPECT_DOUBLE_EQ(fit.ymin, 3 - 0.2);
    EXPECT_DOUBLE_EQ(fit.ymax, 7 + 0.2);
    EXPECT_DOUBLE_EQ(fit.xmin, -0.2);
    EXPECT_DOUBLE_EQ(fit.xmax, 4.2);
}

struct DegenerateCase {
    const char* name;
    std::vector<double> ys;
    double mustShow; // a y value the fitted view must hold (NaN: none)
};

void PrintTo(const DegenerateCase& c, std::ostream* out) { *out << c.name; }

class FitDegenerate : public ::testing::TestWithParam<DegenerateCase> { };

TEST_P(FitDegenerate, GivesAPositiveFiniteRange)
{
    const DegenerateCase& c = GetParam();
    // Uses fit_rect's default margin.
    PlotRect fit = norva::chart::fit_rect(bounds_of(c.ys));
    EXPECT_TRUE(fit.isValid()) << fit.xmin << " " << fit.xmax << " " << fit.ymin << " " << fit.ymax;
    EXPECT_GT(fit.width(), 0);
    EXPECT_GT(fit.height(), 0);
    // A NaN mustShow means only validity and positive size are checked.
    if (!std::isnan(c.mustShow)) {
        EXPECT_LE(fit.ymin, c.mustShow);
        EXPECT_GE(fit.ymax, c.mustShow);
        // A single point lies at x = 0, so the fitted x range must contain 0.
        if (c.ys.size() == 1) {
            EXPECT_LE(fit.xmin, 0);
            EXPECT_GE(fit.xmax, 0);
        }
    }
}

// Each case's name becomes its test name through the lambda.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitDegenerate,
    ::testing::Values(DegenerateCase{"empty", {}, nan},
                      DegenerateCase{"only_non_finite", {nan, inf, -inf}, nan},
                      DegenerateCase{"one_point", {5}, 5}, DegenerateCase{"one_zero", {0}, 0},
                      DegenerateCase{"constant", {2.5, 2.5, 2.5, nan, 2.5}, 2.5},
                      DegenerateCase{"constant_negative", {-1e6, -1e6}, -1e6},
                      DegenerateCase{"constant_tiny", {1e-300, 1e-300}, 1e-300},
                      DegenerateCase{"constant_huge", {1e300, 1e300}, 1e300},
                      DegenerateCase{"largest_doubles", {DBL_MAX, -DBL_MAX}, 0},
                      DegenerateCase{"spread_below_resolution", {1e15, 1e15 + 0.125}, 1e15}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

TEST(Fit, EmptyGivesTheUnitSquareAroundZero)
{
    // Empty bounds fit to -1..1 on both axes; PlotRect lists xmin, xmax, ymin, ymax.
    PlotRect fit = norva::chart::fit_rect(DataBounds{});
    EXPECT_EQ(fit, (PlotRect{-1, 1, -1, 1}));
}

TEST(Fit, MergedBoundsEqualBoundsOfAllPoints)
{
    // a holds (0, 1) and (1, 2), and b holds (-5, 10). Merged, x spans -5..1 and y spans 1..10,
    // over 3 points.
    DataBounds a = bounds_of({1, 2});
    DataBounds b;
    b.add(-5, 10);
    DataBounds empty;
    // Merging empty bounds leaves a unchanged.
    a.merge(empty);
    a.merge(b);
    EXPECT_EQ(a.rect(), (PlotRect{-5, 1, 1, 10}));
    EXPECT_EQ(a.count(), 3u);
    // Empty bounds merged with b take b's rectangle exactly.
    empty.merge(b);
    EXPECT_EQ(empty.rect(), b.rect());
}

} // namespace
