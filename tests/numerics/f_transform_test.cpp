#include "numerics/ftransform/f_transform.h"
#include "numerics/ftransform/f_transform_vector.h"
#include "numerics/ftransform/inverse_f_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/make_vector.h"

using namespace norva::data;
using norva::math::Interval;

namespace {

yasper::ptr<FuzzyCovering> equidistant(double lo, double hi, unsigned parts)
{
    return yasper::ptr<FuzzyCovering>(
        new FuzzyCovering(yasper::ptr<Partition>(new EquidistantPartition(Interval(lo, hi), parts)),
                          yasper::ptr<FuzzyCover>(new FuzzyTriangCover)));
}

void expect_vector(doubleVector const& v, std::vector<double> const& expected)
{
    ASSERT_EQ(v.size(), expected.size());
    for (unsigned i = 0; i < v.size(); ++i)
        EXPECT_NEAR(v[i], expected[i], 1e-12) << "at " << i;
}

template <class E, class F> std::string thrown(F f)
{
    try {
        f();
    } catch (E const& e) {
        return e.what();
    }
    return "not thrown";
}

} // namespace

TEST(FTransformVectorTest, PeriodTwelveOnTwelveEqualValues)
{
    FTransformVector ft(12, 0);
    EXPECT_EQ(ft.halfPeriod(), 6);
    expect_vector(ft.computeFT(doubleVector(12, 7.5)), {7.5, 7.5, 7.5});
}

TEST(FTransformVectorTest, PeriodTwelveOnThirteenValuesLeavesTheLastNodeEmpty)
{
    FTransformVector ft(12, 0);
    std::unique_ptr<FTransform> t = ft.getFTransform(doubleVector(13, 4));
    ASSERT_EQ(t->getComponents().size(), 4u);
    FTransform::ArrayElement last = t->getComponents().getValue({3});
    EXPECT_FALSE(last.valid);
    EXPECT_EQ(last.value, 0);
    EXPECT_TRUE(t->getComponents().getValue({2}).valid);

    expect_vector(ft.computeFT(doubleVector(13, 4)), {4, 4, 4, 0});
}

TEST(FTransformVectorTest, OriginMinusHalfPutsDataAroundEveryNode)
{
    FTransformVector ft(12, -0.5);
    std::unique_ptr<FTransform> t = ft.getFTransform(doubleVector(12, 2));
    ASSERT_EQ(t->getComponents().size(), 3u);
    for (unsigned j = 0; j < 3; ++j)
        EXPECT_TRUE(t->getComponents().getValue({j}).valid);
    expect_vector(ft.computeFT(doubleVector(12, 2)), {2, 2, 2});
}

TEST(FTransformVectorTest, ComponentsAreWeightedMeansNearTheNodes)
{
    // Every index on a node: the components are the values themselves.
    expect_vector(FTransformVector(2, 0).computeFT(make_vector({0, 2, 4})), {0, 2, 4, 0});

    // Period 4, h = 2, values 0..4 on nodes 0, 2, 4 (k = 3, last node 6 empty):
    // c0 = (1·0 + 0.5·1) / 1.5, c1 = (0.5·1 + 2 + 0.5·3) / 2, c2 = (0.5·3 + 4) / 1.5.
    expect_vector(FTransformVector(4, 0).computeFT(make_vector({0, 1, 2, 3, 4})),
                  {0.5 / 1.5, 2, 5.5 / 1.5, 0});

    // No values: one empty component.
    expect_vector(FTransformVector(12, 0).computeFT(doubleVector()), {0});
}

TEST(FTransformVectorTest, ComponentsAreThoseOfTheGenericTransform)
{
    // computeFT runs its own one-dimensional loop; it must give the numbers of
    // the FTransform that getFTransform builds, node for node.
    struct Case {
        unsigned period;
        double origin;
        unsigned n;
    };
    const Case cases[] = {
        {12, -0.5, 468},              // the trend's transform of a long series
        {12, 0, 13},                  // last node without data
        {12, 0, 144},    {1, 0, 9},   // h = 0.5: every other node sits between two indices
        {3, 0, 10},                   // h = 1.5
        {5, -0.5, 23},   {4, 0.5, 4}, // index 0 lies left of the domain
        {7, 3, 20},                   // several indices left of the domain
        {24, -4, 30},    {4, -2, 7},  // the last index on the upper end of the domain
        {2, 0, 0},                    // no values: one empty component
    };
    for (Case const& c : cases) {
        doubleVector v(c.n);
        for (unsigned i = 0; i < c.n; ++i)
            v[i] = 300 + 10 * std::sin(0.52 * i) + 0.1 * i;
        FTransformVector ft(c.period, c.origin);
        std::unique_ptr<FTransform> generic = ft.getFTransform(v);
        doubleVector fast = ft.computeFT(v);
        auto const& components = generic->getComponents();
        ASSERT_EQ(fast.size(), components.size()) << c.period << ", " << c.origin << ", " << c.n;
        for (unsigned j = 0; j < fast.size(); ++j)
            EXPECT_EQ(fast[j], components.getValue({j}).value)
                << c.period << ", " << c.origin << ", " << c.n << ", node " << j;
    }

    // Infinite and NaN values spread into the components they touch, alike.
    doubleVector odd = make_vector({1, 2, INFINITY, 4, 5, NAN, 7, 8, 9, 10, 11});
    FTransformVector ft(4, 0);
    std::unique_ptr<FTransform> generic = ft.getFTransform(odd);
    doubleVector fast = ft.computeFT(odd);
    ASSERT_EQ(fast.size(), generic->getComponents().size());
    for (unsigned j = 0; j < fast.size(); ++j) {
        double g = generic->getComponents().getValue({j}).value;
        if (std::isnan(g))
            EXPECT_TRUE(std::isnan(fast[j])) << "node " << j;
        else
            EXPECT_EQ(fast[j], g) << "node " << j;
    }
}

TEST(FTransformVectorTest, AnOriginWithoutPartsFailsLikeTheGenericTransform)
{
    for (double origin : {double(NAN), double(INFINITY), 1e300}) {
        FTransformVector ft(12, origin);
        doubleVector v(5, 1.0);
        EXPECT_EQ(thrown<std::domain_error>([&] { ft.getFTransform(v); }), "Value out of domain.");
        EXPECT_EQ(thrown<std::domain_error>([&] { ft.computeFT(v); }), "Value out of domain.");
        EXPECT_THROW(ft.inverse(0), std::out_of_range); // nothing was recorded
    }
}

TEST(FTransformVectorTest, ZeroPeriodIsRejected)
{
    FTransformVector ft(0, 0);
    EXPECT_THROW(ft.computeFT(doubleVector(3, 1)), std::domain_error);
}

TEST(FTransformVectorTest, InverseInterpolatesWithinTheRecordedLength)
{
    FTransformVector ft(2, 0);
    ft.computeFT(make_vector({0, 2, 4})); // components (0, 2, 4, 0) at 0, 1, 2, 3
    EXPECT_DOUBLE_EQ(ft.inverse(0.5), 1);
    EXPECT_DOUBLE_EQ(ft.inverse(2), 4);
    EXPECT_DOUBLE_EQ(ft.inverse(2.5), 2);
    EXPECT_DOUBLE_EQ(ft.inverse(3), 0); // the last node: no read past the components
    EXPECT_EQ(thrown<std::out_of_range>([&] { ft.inverse(3.01); }), "Value out of range");
    EXPECT_EQ(thrown<std::out_of_range>([&] { ft.inverse(-0.01); }), "Value out of range");
    EXPECT_THROW(ft.inverse(NAN), std::out_of_range);

    EXPECT_THROW(FTransformVector(2, 0).inverse(0), std::out_of_range); // nothing computed
}

TEST(FTransformVectorTest, InversePastTheLastNodeContinuesTheLastSegment)
{
    // Origin -0.5: nodes -0.5, 5.5, 11.5 for 12 values, but x may reach 12.
    FTransformVector ft(12, -0.5);
    doubleVector v(12);
    for (unsigned i = 0; i < 12; ++i)
        v[i] = i;
    doubleVector c = ft.computeFT(v);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(ft.inverse(11.5), c[2], 1e-12);
    EXPECT_NEAR(ft.inverse(12), c[2] + (c[2] - c[1]) * 0.5 / 6, 1e-12);
    // Right of the origin by a positive offset: the first segment is continued.
    FTransformVector shifted(4, 0.5);
    doubleVector d = shifted.computeFT(make_vector({1, 1, 1, 1}));
    EXPECT_NEAR(shifted.inverse(0), d[0] - (d[1] - d[0]) * 0.5 / 2, 1e-12);
}

TEST(InverseFTransform, InterpolatesBetweenNeighbouringComponents)
{
    doubleVector c = make_vector({1, 3});
    EXPECT_DOUBLE_EQ(inverse_f_transform(c, 2, 0.25, 0), 1.5);
    EXPECT_DOUBLE_EQ(inverse_f_transform(c, 2, 0, 0), 1);

    // Origin -0.5, period 12, x = 5.7: k = 1, l = 5.5, between c1 and c2.
    doubleVector d = make_vector({10, 20, 80});
    EXPECT_DOUBLE_EQ(inverse_f_transform(d, 12, 5.7, -0.5), (5.8 * 20 + 0.2 * 80) / 6);
}

namespace {
// Records the order of reads, as a predictor would be asked for components.
struct RecordingSource {
    std::vector<unsigned> reads;
    double operator[](unsigned i)
    {
        reads.push_back(i);
        return 10.0 * i;
    }
};
} // namespace

TEST(InverseFTransform, ReadsBothComponentsOnANodeInOrder)
{
    RecordingSource s;
    EXPECT_DOUBLE_EQ(inverse_f_transform(s, 12, 24, 0), 40);
    EXPECT_EQ(s.reads, (std::vector<unsigned>{4, 5})); // the right one with weight 0
}

TEST(InverseFTransform, RejectsPointsLeftOfTheOriginAndNonPositivePeriods)
{
    RecordingSource s;
    EXPECT_EQ(thrown<std::out_of_range>([&] { inverse_f_transform(s, 2, -0.5, 0); }),
              "Value out of range");
    EXPECT_THROW(inverse_f_transform(s, 2, NAN, 0), std::out_of_range);
    EXPECT_THROW(inverse_f_transform(s, 2, INFINITY, 0), std::out_of_range);
    EXPECT_THROW(inverse_f_transform(s, 0, 1, 0), std::domain_error);
    EXPECT_TRUE(s.reads.empty());
}

TEST(FTransformTest, BilinearTableIsReproduced)
{
    // f(x, y) = 1 + 2x − y + 0.5xy sampled at the nodes of [0, 2] × [0, 3]
    // with 2 × 3 parts: every point sits on one node, so the components are
    // the node values and the inverse is the bilinear interpolation, exact
    // for a bilinear f.
    auto f = [](double x, double y) { return 1 + 2 * x - y + 0.5 * x * y; };
    FTransform ft({equidistant(0, 2, 2), equidistant(0, 3, 3)});
    ASSERT_EQ(ft.dimension(), 2u);
    ASSERT_EQ(ft.getComponents().size(), 12u);

    doubleMatrix table(12, 3);
    unsigned r = 0;
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j, ++r) {
            table[r][0] = i;
            table[r][1] = j;
            table[r][2] = f(i, j);
        }
    ft.computeTableData(table);

    for (unsigned i = 0; i <= 2; ++i)
        for (unsigned j = 0; j <= 3; ++j) {
            FTransform::ArrayElement e = ft.getComponents().getValue({i, j});
            EXPECT_TRUE(e.valid);
            EXPECT_NEAR(e.value, f(i, j), 1e-12) << i << ", " << j;
            EXPECT_NEAR(ft.inverseTransform({double(i), double(j)}), f(i, j), 1e-12)
                << i << ", " << j;
        }
    EXPECT_NEAR(ft.inverseTransform({0.5, 2.25}), f(0.5, 2.25), 1e-12);
    EXPECT_NEAR(ft.inverseTransform({1.75, 0.1, 99}), f(1.75, 0.1), 1e-12); // extra numbers ignored
}

TEST(FTransformTest, WrongDimensionsThrowAndLeaveTheComponents)
{
    FTransform ft({equidistant(0, 2, 2)});
    ft.beginComputation();
    ft.computeData({1, 5});
    const char* expected = "Bad data dimension.";
    EXPECT_EQ(thrown<std::range_error>([&] { ft.computeData({1}); }), expected);
    EXPECT_EQ(thrown<std::range_error>([&] { ft.computeData({1, 5, 5}); }), expected);
    EXPECT_EQ(thrown<std::range_error>([&] {
                  ft.computeVectorData(make_vector({1, 2, 3}));
              }),
              expected);
    EXPECT_EQ(thrown<std::range_error>([&] { ft.computeTableData(doubleMatrix(2, 3)); }), expected);
    ft.endComputation();
    EXPECT_EQ(ft.getComponents().getValue({1}).value, 5);
    EXPECT_EQ(ft.getComponents().getValue({1}).weight, 1);
    EXPECT_FALSE(ft.getComponents().getValue({0}).valid);

    FTransform two({equidistant(0, 2, 2), equidistant(0, 2, 2)});
    EXPECT_EQ(thrown<std::range_error>([&] { two.inverseTransform({1}); }), expected);
}

TEST(FTransformTest, PointsOutsideTheDomainAddNoWeight)
{
    FTransform ft({equidistant(0, 2, 2)});
    ft.beginComputation();
    ft.computeVectorData(make_vector({5, 100}));
    ft.computeVectorData(make_vector({-1, 100}));
    ft.endComputation();
    for (unsigned j = 0; j < 3; ++j)
        EXPECT_FALSE(ft.getComponents().getValue({j}).valid);
    EXPECT_EQ(ft.inverseTransform({1}), 0);

    // A NaN coordinate has no part: an error, not an index.
    EXPECT_THROW(ft.computeData({NAN, 1}), std::domain_error);
}
