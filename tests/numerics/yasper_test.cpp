/*
 * Checks that yasper::ptr throws std::logic_error when an empty or reset pointer is dereferenced,
 * and that copies converted from derived to base share one count and delete the object once,
 * counted by Derived's destructor.
 */
#include "numerics/core/yasper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Base {
    virtual ~Base() = default;
    virtual int id() const { return 1; }
};

struct Derived : Base {
    explicit Derived(int* deletions) : deletions_(deletions) { }
    ~Derived() override { ++*deletions_; }
    int id() const override { return 2; }
    int* deletions_;
};

TEST(YasperPtr, EmptyPointerThrowsOnDereference)
{
    yasper::ptr<Base> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(*empty, std::logic_error);
    EXPECT_THROW(empty.operator->(), std::logic_error);

    yasper::ptr<Base> reset(new Base);
    reset.reset();
    EXPECT_THROW(reset.operator->(), std::logic_error);
}

TEST(YasperPtr, DerivedToBaseSharesOwnershipAndDeletesOnce)
{
    int deletions = 0;
    {
        yasper::ptr<Derived> d(new Derived(&deletions));
        yasper::ptr<Base> b = d;
        yasper::ptr<Base> c;
        c = b;
        EXPECT_EQ(b->id(), 2);
        EXPECT_EQ((*c).id(), 2);
        EXPECT_TRUE(b == d);
        // d, b and c are expected to share a single count, so it reads 3.
        EXPECT_EQ(d.use_count(), 3);
        d.reset();
        b.reset();
        // c still holds the object, so it is deleted only when c leaves the scope.
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);
}

} // namespace
