/*
 * Tests the legacy fuzzy transform from its smallest pieces up. It first checks the membership
 * shapes on [-1, 1], their factory, equal-width partitions and the coverings that pair a partition
 * with a shape. It then checks the column-major N-dimensional array with its iterator and its
 * overflow checks. Last, it feeds points to a transform between beginComputation and
 * endComputation and reads back weights, components, validity flags, the inverse transform and the
 * text dump, including how the dump behaves when a write fails.
 */
#include "numerics/legacy_ftransform/f_transform.h"
#include "numerics/legacy_ftransform/fuzzy_cover.h"
#include "numerics/legacy_ftransform/fuzzy_covering.h"
#include "numerics/legacy_ftransform/nd_array.h"
#include "numerics/legacy_ftransform/partition.h"

#include <gtest/gtest.h>

#include "support/comma_locale.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The expected values make triangular 1 - |x| inside the interval. Quadratic fits 1 - 2x² up to
// |x| = 0.5 and 2(1 - |x|)² beyond it, so 0.75 gives 0.125. The fuzzy number is flat at 1 up to
// |x| = 0.2 and falls to 0 at 0.8. Every shape is 0 outside [-1, 1].
TEST(LegacyCover, ValueTableOnMinusOneToOne)
{
    struct Case {
        TCoveringType type;
        double x;
        double degree;
    };
    const Case cases[] = {
        {ctTriangular, -1, 0},        {ctTriangular, -0.5, 0.5},   {ctTriangular, 0, 1},
        {ctTriangular, 0.75, 0.25},   {ctTriangular, 1, 0},        {ctTriangular, 1.5, 0},
        {ctQuadratic, -1, 0},         {ctQuadratic, -0.75, 0.125}, {ctQuadratic, -0.5, 0.5},
        {ctQuadratic, 0, 1},          {ctQuadratic, 0.25, 0.875},  {ctQuadratic, 0.5, 0.5},
        {ctQuadratic, 1, 0},          {ctQuadratic, -2, 0},        {ctSinusoidal, -1, 0},
        {ctSinusoidal, -0.5, 0.5},    {ctSinusoidal, 0, 1},        {ctSinusoidal, 0.5, 0.5},
        {ctSinusoidal, 1, 0},         {ctSinusoidal, 3, 0},        {ctFuzzyNumber, -0.19, 1},
        {ctFuzzyNumber, 0, 1},        {ctFuzzyNumber, 0.2, 1},     {ctFuzzyNumber, 0.35, 0.875},
        {ctFuzzyNumber, -0.5, 0.5},   {ctFuzzyNumber, 0.5, 0.5},   {ctFuzzyNumber, -0.65, 0.125},
        {ctFuzzyNumber, 0.65, 0.125}, {ctFuzzyNumber, 0.8, 0},     {ctFuzzyNumber, -0.9, 0},
        {ctFuzzyNumber, 2, 0},
    };
    for (const Case& c : cases) {
        // Create hands back a raw pointer the caller owns, so unique_ptr frees each cover before
        // the next case.
        std::unique_ptr<TFuzzyCover> cover(TFuzzyCover::Create(c.type, -1, 1));
        ASSERT_NE(cover, nullptr);
        // The tolerance absorbs rounding in the sinusoidal shape. The message names the failing
        // shape through type().
        EXPECT_NEAR(cover->getMebDeg(c.x), c.degree, 1e-12) << cover->type() << " at " << c.x;
    }
}

TEST(LegacyCover, CreateNamesEachShapeAndNoneOutsideThem)
{
    const char* names[] = {"triangular", "quadratic", "sinusoidal", "fuzzynumber"};
    // The enum values 0 to 3 map in order to the four names.
    for (int t = 0; t < 4; ++t) {
        std::unique_ptr<TFuzzyCover> cover(TFuzzyCover::Create(TCoveringType(t), 0, 1));
        ASSERT_NE(cover, nullptr);
        EXPECT_STREQ(cover->type(), names[t]);
    }
    // Values outside 0 to 3 give nullptr rather than an exception.
    EXPECT_EQ(TFuzzyCover::Create(TCoveringType(4), 0, 1), nullptr);
    EXPECT_EQ(TFuzzyCover::Create(TCoveringType(-1), 0, 1), nullptr);
}

TEST(LegacyCover, FuzzyNumberConstants)
{
    TFuzzyNumberCover cover(-1, 1);
    // a and c match the fuzzy-number table above: the degree is still 1 at 0.2 and already 0 at
    // 0.8.
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::a, 0.2);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::b, 0.5);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::c, 0.8);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::K1, 0.18);
    EXPECT_DOUBLE_EQ(TFuzzyNumberCover::K2, 0.18);
}

TEST(LegacyPartition, PartsNodesAndClamping)
{
    // Two parts of width 5 over [0, 10] put the nodes at 0, 5 and 10.
    TPartition p(0, 10, 2);
    EXPECT_EQ(p.partWidth(), 5);
    struct Case {
        double x;
        int part;
        int node;
    };
    // getPart takes the part x falls in and clamps it, so the upper end 10 reports part 2, one
    // past the last real part. getNode picks the nearest node: 2.4 gives node 0, 2.5 gives node 1,
    // and 8 gives node 2. Values outside the range clamp to the end nodes.
    const Case cases[] = {{-3, 0, 0}, {0, 0, 0}, {2.4, 0, 0}, {2.5, 0, 1},
                          {7, 1, 1},  {8, 1, 2}, {10, 2, 2},  {12, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(p.getPart(c.x), c.part) << c.x;
        EXPECT_EQ(p.getNode(c.x), c.node) << c.x;
    }
    EXPECT_EQ(p.getValue(1), 5);
    EXPECT_EQ(p.getValue(2), 10);
}

TEST(LegacyCovering, TriangularOnZeroToTenWithThreeNodes)
{
    // Fields in order: low, high, node count, shape. Three nodes give the same 5-wide parts as the
    // partition above.
    TCoverInfo info{0, 10, 3, ctTriangular};
    TFuzzyCovering covering(&info);
    EXPECT_EQ(covering.nodes(), 3);
    EXPECT_EQ(covering.partition().partWidth(), 5);
    // Node 1 sits at 5 and has width 5, so x = 7 is 2 away and gets 1 - 2/5 = 0.6. x = 2 is 3 away
    // and gets 0.4.
    EXPECT_DOUBLE_EQ(covering.getMembDeg(1, 7), 0.6);
    EXPECT_DOUBLE_EQ(covering.getMembDeg(1, 2), 0.4);
    EXPECT_DOUBLE_EQ(covering.getMembDeg(2, 10), 1);
    // Node indices outside 0 to 2 give 0 instead of throwing.
    EXPECT_EQ(covering.getMembDeg(-1, 0), 0);
    EXPECT_EQ(covering.getMembDeg(3, 10), 0);
    EXPECT_EQ(covering.getNodeValue(1), 5);
    EXPECT_EQ(covering.getNodeValue(2), 10);
}

TEST(LegacyCovering, UnknownTypeOrTooFewNodesThrow)
{
    struct Case {
        TCoverInfo info;
        const char* message;
    };
    const Case cases[] = {
        {{0, 1, 3, TCoveringType(4)}, "Unknown covering type."},
        {{0, 1, 3, TCoveringType(-1)}, "Unknown covering type."},
        {{0, 1, 1, ctTriangular}, "A covering needs at least two nodes."},
        {{0, 1, 0, ctSinusoidal}, "A covering needs at least two nodes."},
    };
    for (Case c : cases) {
        try {
            TFuzzyCovering covering(&c.info);
            // Reached only when the constructor returned normally.
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (std::domain_error const& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A bad second dimension: the first covering is released again (the
    // sanitizer build checks for the leak).
    TCoverInfo infos[] = {{0, 1, 3, ctTriangular}, {0, 1, 1, ctTriangular}};
    // The transform builds one covering per dimension. The second has one node and throws after
    // the first was built.
    EXPECT_THROW(TFTransform(2, infos), std::domain_error);
}

TEST(LegacyNDimArray, ColumnMajorIndexAndIteratorOrder)
{
    int extents[] = {2, 3};
    TNDimArray a(2, extents);
    EXPECT_EQ(a.count(), 6);
    int idx[] = {1, 2};
    // Column-major order: i0 + extents[0] * i1 = 1 + 2 * 2 = 5.
    EXPECT_EQ(a.indexOf(idx), 5);
    a.setZeros();
    a.setValue(idx, 7.5);
    EXPECT_EQ(a.data()[5], 7.5);

    std::vector<std::pair<int, int>> visited;
    // The iterator runs the first index fastest, the same order as the flat data.
    a.initIterator();
    while (!a.finished()) {
        visited.emplace_back(a.current()[0], a.current()[1]);
        a.nextIterator();
    }
    const std::vector<std::pair<int, int>> expected
        = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(visited, expected);
    // The iterator restarts, and value(nullptr) reads at its indices.
    a.initIterator();
    // Five steps from (0, 0) reach (1, 2), which is flat index 5, where 7.5 was stored.
    a.nextIterator();
    a.nextIterator();
    a.nextIterator();
    a.nextIterator();
    a.nextIterator();
    EXPECT_EQ(a.value(nullptr), 7.5);
}

TEST(LegacyNDimArray, ElementCountsPastTheIntRangeThrowBeforeAllocating)
{
    // Each product is past what an int index reaches; in int arithmetic
    // 65537^2 = 2^32 + 131073 would wrap to a small count.
    const std::vector<std::vector<int>> tooLarge
        = {{65537, 65537}, {65536, 32768}, {46341, 46341}, std::vector<int>(31, 2)};
    // 65536 * 32768 and 2^31 are both 2147483648, and 46341² is 2147488281. Each is one past
    // INT_MAX or more.
    for (std::vector<int> extents : tooLarge)
        EXPECT_THROW(TNDimArray(static_cast<int>(extents.size()), extents.data()),
                     std::length_error)
            << extents.size() << " dimensions, " << extents[0] << " first";
    // Two dimensions of 65537 nodes need 65537² cells per array, so the transform throws before
    // allocating them.
    TCoverInfo infos[] = {{0, 1, 65537, ctTriangular}, {0, 1, 65537, ctTriangular}};
    EXPECT_THROW(TFTransform(2, infos), std::length_error);
}

// The points (0, 2) and (10, 4) over [0, 10] with three triangular nodes:
// each point lies on a node, and the middle node's basis function is 0 at
// both, so it gets no data.
class ThreeNodeTransform : public ::testing::Test {
protected:
    // info is declared before ft, so it is already set up when the constructor takes its address.
    ThreeNodeTransform() : ft(1, &info)
    {
        // computeData is called only between beginComputation and endComputation. Each point lists
        // its coordinates first and its value last, so {0, 2} is x = 0 with value 2.
        ft.beginComputation();
        double p0[] = {0, 2};
        double p1[] = {10, 4};
        ft.computeData(p0);
        ft.computeData(p1);
        ft.endComputation();
    }
    TCoverInfo info{0, 10, 3, ctTriangular};
    TFTransform ft;
    testsupport::ScratchDir dir{"legacy_ft"};
};

TEST_F(ThreeNodeTransform, ComponentsFlagsAndInverse)
{
    // Node 1 has degree 0 at both points, so it gathers no weight: its component stays 0 and its
    // flag 0.
    const double components[] = {2, 0, 4};
    const double flags[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ft.components().data()[i], components[i]) << i;
        EXPECT_EQ(ft.valid().data()[i], flags[i]) << i;
    }
    double at5[] = {5};
    double at0[] = {0};
    double at10[] = {10};
    double at7[] = {7};
    // At x = 5 only node 1 has degree 1, and its component is 0. At 0 and 10 the end nodes give
    // back 2 and 4.
    EXPECT_EQ(ft.inverseTransform(at5), 0);
    EXPECT_EQ(ft.inverseTransform(at0), 2);
    EXPECT_EQ(ft.inverseTransform(at10), 4);
    // Not normalised: node 1 counts 0, node 2 counts 0.4 * 4.
    EXPECT_DOUBLE_EQ(ft.inverseTransform(at7), 1.6);
    // Arguments are the dimension and then the node. It returns the node's position, here 5.
    EXPECT_EQ(ft.getNodeValueOfCover(0, 1), 5);
}

TEST_F(ThreeNodeTransform, DumpLeavesOutTheNodeWithoutData)
{
    const std::string path = (dir.path() / "ft.txt").string();
    // saveToFile returns 1 on success and 0 on failure.
    EXPECT_EQ(ft.saveToFile(path.c_str()), 1);
    // A header block per dimension, then one line per valid node: its index, a tab and the
    // component with 18 decimals. Node 1 is left out because its flag is 0.
    EXPECT_EQ(dir.read("ft.txt"),
              "dimensions: 1\n"
              "\n"
              "dim 0:\n"
              "  low: 0\n"
              "  high: 10\n"
              "  nodes: 3\n"
              "  type: triangular\n"
              "\n"
              "0\t2.000000000000000000\n"
              "2\t4.000000000000000000\n"
              "\n");
}

// The dump's numbers do not follow the process locale, and the thread's
// locale is given back afterwards.
TEST_F(ThreeNodeTransform, DumpIsTheSameInACommaLocale)
{
    const std::string path = (dir.path() / "ft.txt").string();
    ASSERT_EQ(ft.saveToFile(path.c_str()), 1);
    // The dump written under the current locale is the reference text.
    const std::string plain = dir.read("ft.txt");
    ASSERT_NE(plain.find("2.000000000000000000"), std::string::npos);
    testsupport::CommaNumericLocale comma;
    // Systems without an installed decimal-comma locale skip the check.
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma";
    ASSERT_EQ(ft.saveToFile(path.c_str()), 1);
    EXPECT_EQ(dir.read("ft.txt"), plain);
    EXPECT_TRUE(comma.active());
}

TEST_F(ThreeNodeTransform, UnwritableDumpPathGivesZeroAndWritesNothing)
{
    // The parent folder does not exist. The call must fail without creating it.
    const std::string missing = (dir.path() / "no such folder" / "ft.txt").string();
    EXPECT_EQ(ft.saveToFile(missing.c_str()), 0);
    EXPECT_FALSE(dir.exists("no such folder"));
    // A path that names a folder also gives 0.
    EXPECT_EQ(ft.saveToFile(dir.path().string().c_str()), 0);
}

TEST_F(ThreeNodeTransform, FailedWriteGivesZeroAndKeepsTheOldDump)
{
    // Every write to /dev/full fails for lack of space.
    EXPECT_EQ(ft.saveToFile("/dev/full"), 0);
    const std::string path = dir.write("ft.txt", "kept\n");
    {
        // The dump's header alone is longer than 16 bytes.
        testsupport::FileSizeLimit limit(16); // the dump fails part-way
        EXPECT_EQ(ft.saveToFile(path.c_str()), 0);
    }
    EXPECT_EQ(dir.read("ft.txt"), "kept\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left
}

// One point (7, 0.25) with value 8 over [0, 10] x [0, 1], three triangular
// nodes and two quadratic ones. Its weights: 0.6 and 0.4 at nodes 1 and 2
// of dimension 0, 0.875 and 0.125 at nodes 0 and 1 of dimension 1.
TEST(LegacyFTransform, TwoDimensionsWeightsDumpOrderAndInverse)
{
    TCoverInfo infos[] = {{0, 10, 3, ctTriangular}, {0, 1, 2, ctQuadratic}};
    TFTransform ft(2, infos);
    ft.beginComputation();
    double point[] = {7, 0.25, 8};
    ft.computeData(point);
    ft.endComputation();

    struct Case {
        int i0, i1;
        double weight;
    };
    // Each weight is the product of the point's degrees in the two dimensions: 0.6 * 0.875 =
    // 0.525, 0.4 * 0.875 = 0.35, 0.6 * 0.125 = 0.075 and 0.4 * 0.125 = 0.05. With a single point
    // every touched component is its value, 8.
    const Case touched[] = {{1, 0, 0.525}, {2, 0, 0.35}, {1, 1, 0.075}, {2, 1, 0.05}};
    for (const Case& c : touched) {
        int idx[] = {c.i0, c.i1};
        EXPECT_DOUBLE_EQ(ft.weights().value(idx), c.weight) << c.i0 << "," << c.i1;
        EXPECT_DOUBLE_EQ(ft.components().value(idx), 8);
    }
    int untouched[] = {0, 0};
    // Node 0 of dimension 0 has degree 0 at x = 7, so cell (0, 0) stays invalid.
    EXPECT_EQ(ft.valid().value(untouched), 0);
    // The four products add to 1, so the inverse at the point returns exactly 8.
    EXPECT_DOUBLE_EQ(ft.inverseTransform(point), 8);

    testsupport::ScratchDir dir("legacy_ft2");
    const std::string path = (dir.path() / "ft2.txt").string();
    ASSERT_EQ(ft.saveToFile(path.c_str()), 1);
    // Data lines follow the column-major order, first index fastest.
    EXPECT_EQ(dir.read("ft2.txt"),
              "dimensions: 2\n"
              "\n"
              "dim 0:\n"
              "  low: 0\n"
              "  high: 10\n"
              "  nodes: 3\n"
              "  type: triangular\n"
              "\n"
              "dim 1:\n"
              "  low: 0\n"
              "  high: 1\n"
              "  nodes: 2\n"
              "  type: quadratic\n"
              "\n"
              "1\t0\t8.000000000000000000\n"
              "2\t0\t8.000000000000000000\n"
              "1\t1\t8.000000000000000000\n"
              "2\t1\t8.000000000000000000\n"
              "\n");
}

} // namespace
