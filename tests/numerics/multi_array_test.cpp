/*
 * Tests MultiArray. It lays elements out row-major with zero-filled cells and keeps the flat
 * contents when the shape changes. Iterators take indices one at a time, and reads with the wrong
 * number of indices throw domain_error. Indices past the extents throw out_of_range, and iterators
 * from different arrays compare unequal.
 */
#include "numerics/ftransform/multi_array.h"

#include <gtest/gtest.h>

#include "thrown_message.h"

#include <stdexcept>
#include <string>

using norva::data::global_size;
using norva::data::MultiArray;

TEST(MultiArrayTest, RowMajorLayout)
{
    MultiArray<int> a;
    EXPECT_EQ(a.size(), 0u);
    a.resize({2, 3});
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a.getValue({0, 0}), 0); // value-initialised

    int n = 0;
    for (auto it = a.begin(); it != a.end(); ++it)
        *it = n++;
    EXPECT_EQ(n, 6);
    // Row-major order: 1 * 3 + 2 = 5.
    EXPECT_EQ(a.getIterator({1, 2}).getGlobalIndex(), 5u);
    EXPECT_EQ(a.getValue({1, 2}), 5);
    EXPECT_EQ(a.getValue({1, 0}), 3);
    EXPECT_EQ(a.getValue({0, 2}), 2);

    a.getValue({1, 1}) = 40;
    EXPECT_EQ(*a.getIterator({1, 1}), 40);

    a.fill(9);
    EXPECT_EQ(a.getValue({0, 1}), 9);
}

TEST(MultiArrayTest, ResizeKeepsElementsAndCountsTheProduct)
{
    MultiArray<double> a;
    a.resize({3});
    a.getValue({1}) = 2.5;
    a.resize({2, 4});
    EXPECT_EQ(a.size(), 8u);
    // A resize keeps the flat order, so the old index 1 now reads as (0, 1).
    EXPECT_EQ(a.getValue({0, 1}), 2.5); // global index 1 kept its value
    EXPECT_EQ(a.getValue({1, 3}), 0);
    // An empty shape counts 0 elements, not the empty product 1.
    EXPECT_EQ(global_size({}), 0u);
    EXPECT_EQ(global_size({2, 3, 4}), 24u);
    EXPECT_EQ(global_size({5, 0}), 0u);
}

TEST(MultiArrayTest, WrongNumberOfIndicesIsRejected)
{
    MultiArray<int> a;
    a.resize({2, 3});
    const char* expected = "Incorectly specified indexes.";
    EXPECT_EQ(thrown_domain_error([&] { a.getIterator({1}); }), expected);
    EXPECT_EQ(thrown_domain_error([&] { a.getValue({1, 1, 1}); }), expected);
    // A partly indexed iterator cannot be read, nor indexed past its dimensions.
    auto it = a.begin();
    // Each [] adds one index. After two, the iterator is complete and can be read. A third index
    // throws.
    it[1];
    EXPECT_EQ(thrown_domain_error([&] { *it; }), expected);
    it[2];
    EXPECT_EQ(*it, 0);
    EXPECT_EQ(thrown_domain_error([&] { it[0]; }), expected);
}

TEST(MultiArrayTest, IndicesOutsideTheExtentsThrowOutOfRange)
{
    MultiArray<int> a;
    a.resize({2, 3});
    EXPECT_THROW(a.getValue({0, 3}), std::out_of_range); // would alias (1, 0)
    EXPECT_THROW(a.getValue({2, 0}), std::out_of_range);
    EXPECT_THROW(*a.end(), std::out_of_range);
    auto it = a.getIterator({1, 2});
    // Stepping past the last cell gives the end iterator, which cannot be read.
    ++it;
    EXPECT_TRUE(it == a.end());
    EXPECT_THROW(*it, std::out_of_range);

    MultiArray<int> empty;
    EXPECT_THROW(*empty.begin(), std::out_of_range);
    EXPECT_THROW(empty.getValue({}), std::out_of_range);
    EXPECT_TRUE(empty.begin() == empty.end());
}

TEST(MultiArrayTest, IteratorsOfDifferentArraysDiffer)
{
    MultiArray<int> a, b;
    a.resize({2});
    b.resize({2});
    EXPECT_TRUE(a.begin() != b.begin());
    EXPECT_TRUE(a.begin() == a.getIterator({0})); // the level is not compared
}
