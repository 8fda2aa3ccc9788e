/*
 * Tests of the pointer array and the value array, which share one growth policy seen through the
 * capacity field m_nMaxSize. They check that grown slots fill with null or zero, that removal
 * shifts later elements down and keeps capacity, and how insertion works, including insertion past
 * the end and of an array into itself. Further tests cover append, copy and trimming, the typed
 * pointer view, and the assertions guarding indices and counts.
 */
#include <vector>

#include "fuzzy/base/array.h"
#include "fuzzy_death.h"

namespace {

// Supplies eight distinct addresses to store; the cells themselves are never read.
int cells[8];
void* ptr(int i) { return &cells[i]; }

std::vector<void*> contents(const CPtrArray& a)
{
    std::vector<void*> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a.GetAt(i));
    return v;
}

TEST(PtrArray, NewArrayHasNoBuffer)
{
    CPtrArray a;
    EXPECT_EQ(a.m_pData, nullptr);
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.m_nMaxSize, 0);
    EXPECT_EQ(a.m_nGrowBy, 0);
}

TEST(PtrArray, AddGrowsExactlyFirstThenByStepsOfSizeOverEight)
{
    CPtrArray a;
    std::vector<int> capacities;
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(a.Add(ptr(i % 8)), i);
        // Records each capacity change as the array grows.
        if (capacities.empty() || capacities.back() != a.m_nMaxSize)
            capacities.push_back(a.m_nMaxSize);
    }
    // Step 4 while the size is below 32, then size / 8.
    EXPECT_EQ(capacities,
              (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46, 51, 57, 64}));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(a[i], ptr(i % 8));
}

TEST(PtrArray, GrowthStepIsCappedAndGrowByOverrides)
{
    CPtrArray big;
    big.SetSize(9000, -1);
    EXPECT_EQ(big.m_nMaxSize, 9000);
    big.Add(ptr(0));
    // At size 9000 the step would be 9000 / 8 = 1125, which is capped at 1024.
    EXPECT_EQ(big.m_nMaxSize, 9000 + 1024);

    CPtrArray stepped;
    stepped.SetSize(3, 10);
    EXPECT_EQ(stepped.m_nGrowBy, 10);
    stepped.Add(ptr(0));
    // With a grow-by of 10, the Add on a full capacity of 3 grows it to 13.
    EXPECT_EQ(stepped.m_nMaxSize, 13);
    stepped.SetSize(20, -1); // the larger of 20 and capacity + step
    EXPECT_EQ(stepped.m_nMaxSize, 23);
}

TEST(PtrArray, SetAtGrowPastTheEndFillsWithNull)
{
    CPtrArray a;
    // Slots 0 to 4 did not exist before and are filled with null.
    a.SetAtGrow(5, ptr(1));
    ASSERT_EQ(a.GetSize(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], nullptr);
    EXPECT_EQ(a[5], ptr(1));
}

TEST(PtrArray, RemoveAtKeepsCapacityAndRemoveAllFreesBuffer)
{
    CPtrArray a;
    a.Add(ptr(0));
    a.Add(ptr(1));
    a.Add(ptr(2));
    int capacity = a.m_nMaxSize;
    // Later elements shift down while the buffer keeps its capacity; RemoveAll then frees it.
    a.RemoveAt(0, 1);
    EXPECT_EQ(contents(a), (std::vector<void*>{ptr(1), ptr(2)}));
    EXPECT_EQ(a.m_nMaxSize, capacity);
    a.RemoveAll();
    EXPECT_EQ(a.m_pData, nullptr);
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_EQ(a.m_nMaxSize, 0);
}

TEST(PtrArray, ShrinkThenGrowGivesNullSlots)
{
    CPtrArray a;
    for (int i = 0; i < 4; ++i)
        a.Add(ptr(i));
    a.SetSize(1, -1);
    a.SetSize(3, -1);
    // Slots 1 and 2 held ptr(1) and ptr(2) before the shrink, but growing back gives them null.
    EXPECT_EQ(contents(a), (std::vector<void*>{ptr(0), nullptr, nullptr}));
}

TEST(PtrArray, InsertInsideAndPastTheEnd)
{
    CPtrArray a;
    a.Add(ptr(0));
    a.Add(ptr(1));
    a.InsertAt(1, ptr(5), 2);
    EXPECT_EQ(contents(a), (std::vector<void*>{ptr(0), ptr(5), ptr(5), ptr(1)}));
    // Inserting at 6 into a size of 4 pads slots 4 and 5 with null.
    a.InsertAt(6, ptr(6), 1);
    EXPECT_EQ(contents(a),
              (std::vector<void*>{ptr(0), ptr(5), ptr(5), ptr(1), nullptr, nullptr, ptr(6)}));
}

TEST(PtrArray, InsertWholeArrayKeepsOrderAlsoIntoItself)
{
    CPtrArray a, b;
    a.Add(ptr(0));
    a.Add(ptr(1));
    b.Add(ptr(2));
    b.Add(ptr(3));
    a.InsertAt(1, &b);
    EXPECT_EQ(contents(a), (std::vector<void*>{ptr(0), ptr(2), ptr(3), ptr(1)}));
    CPtrArray empty;
    a.InsertAt(0, &empty);
    EXPECT_EQ(a.GetSize(), 4);

    CPtrArray self;
    self.Add(ptr(0));
    self.Add(ptr(1));
    // The two original elements are inserted as they were before the call, so {0, 1} becomes {0,
    // 0, 1, 1}.
    self.InsertAt(1, &self);
    EXPECT_EQ(contents(self), (std::vector<void*>{ptr(0), ptr(0), ptr(1), ptr(1)}));
}

TEST(PtrArray, AppendCopyAndFreeExtra)
{
    CPtrArray a, b;
    a.Add(ptr(0));
    b.Add(ptr(1));
    b.Add(ptr(2));
    // Append returns the index of the first appended element, which is the old size 1.
    EXPECT_EQ(a.Append(b), 1);
    EXPECT_EQ(contents(a), (std::vector<void*>{ptr(0), ptr(1), ptr(2)}));
    b.Copy(a);
    EXPECT_EQ(contents(b), contents(a));
    a.FreeExtra();
    // FreeExtra trims the capacity to the size; on an empty array it frees the buffer.
    EXPECT_EQ(a.m_nMaxSize, 3);
    EXPECT_EQ(contents(a), contents(b));
    a.RemoveAt(0, 3);
    a.FreeExtra();
    EXPECT_EQ(a.m_pData, nullptr);
    EXPECT_EQ(a.m_nMaxSize, 0);
}

TEST(PtrArray, TypedViewReadsAndWritesElements)
{
    struct Item {
        int v;
    };
    Item x{1}, y{2};
    CTypedPtrArray<CPtrArray, Item*> items;
    items.Add(&x);
    items.Add(nullptr);
    // The typed view's operator[] gives a writable Item* slot.
    items[1] = &y;
    EXPECT_EQ(items[0]->v, 1);
    EXPECT_EQ(items[1]->v, 2);
    const CTypedPtrArray<CPtrArray, Item*>& view = items;
    EXPECT_EQ(view[1], &y);
}

TEST(ValueArray, NewElementsAreZeroAndRemovalShifts)
{
    CArray<int, int> a;
    a.Add(7);
    // Value-array slots made by growing are zero.
    a.SetAtGrow(3, 9);
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a[2], 0);
    EXPECT_EQ(a[3], 9);
    a.RemoveAt(0, 2);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 9);
    a[0] = 4;
    a.SetSize(1, -1);
    a.SetSize(3, -1);
    EXPECT_EQ(a[0], 4);
    // Slots cut off by the shrink come back as 0, not as their old values.
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a[2], 0);
    a.RemoveAll();
    EXPECT_EQ(a.m_pData, nullptr);
}

TEST(ValueArray, GrowsLikeThePointerArray)
{
    CArray<int, int> a;
    std::vector<int> capacities;
    for (int i = 0; i < 12; ++i) {
        a.Add(i);
        if (capacities.empty() || capacities.back() != a.m_nMaxSize)
            capacities.push_back(a.m_nMaxSize);
    }
    // Steps of 4 from the first single slot give 1, 5, 9, 13, the same as the pointer array.
    EXPECT_EQ(capacities, (std::vector<int>{1, 5, 9, 13}));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(a[i], i);
}

// An element of the array itself, passed by reference while the array is
// full: growing frees the buffer the argument points into.
TEST(ValueArray, AddsItsOwnElementWhileGrowing)
{
    CArray<int, const int&> a;
    a.Add(7);
    // Capacity and size are both 1, so the next Add must reallocate while its argument refers to
    // a[0].
    ASSERT_EQ(a.m_nMaxSize, a.GetSize());
    a.Add(a[0]);
    for (int i = 2; i < 5; ++i)
        a.Add(i);
    ASSERT_EQ(a.m_nMaxSize, a.GetSize());
    // Capacity is full at 5, so growing to size 9 reallocates while the argument refers to a[1].
    a.SetAtGrow(8, a[1]);
    ASSERT_EQ(a.GetSize(), 9);
    EXPECT_EQ(a[1], 7);
    EXPECT_EQ(a[8], 7);
    EXPECT_EQ(a[4], 4);
}

TEST(ArrayDeathTest, IndexAndCountPreconditions)
{
    CPtrArray a;
    a.Add(ptr(0));
    EXPECT_FUZZY_ASSERT(a.GetAt(a.GetSize()), "nIndex >= 0 && nIndex < m_nSize", "fuzzy/array");
    EXPECT_FUZZY_ASSERT(a[-1], "nIndex >= 0 && nIndex < m_nSize", "fuzzy/array");
    EXPECT_FUZZY_ASSERT(a.SetAtGrow(-1, nullptr), "nIndex >= 0", "fuzzy/array");
    EXPECT_FUZZY_ASSERT(a.RemoveAt(0, 2), "nIndex + nCount <= m_nSize", "fuzzy/array");
    EXPECT_FUZZY_ASSERT(a.InsertAt(0, nullptr, 0), "nCount > 0", "fuzzy/array");
    // Appending an array to itself asserts, although InsertAt of the array into itself is allowed.
    EXPECT_FUZZY_ASSERT(a.Append(a), "this != &src", "fuzzy/array");
    EXPECT_FUZZY_ASSERT(a.SetSize(-1, -1), "nNewSize >= 0", "fuzzy/array");

    CArray<int, int> v;
    v.Add(1);
    // The value array checks indices with the same assertions as the pointer array.
    EXPECT_FUZZY_ASSERT(v[1], "nIndex >= 0 && nIndex < m_nSize", "fuzzy/array");
    EXPECT_FUZZY_ASSERT(v.RemoveAt(-1, 1), "nIndex >= 0", "fuzzy/array");
}

} // namespace
