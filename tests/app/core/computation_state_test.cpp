#include "app/core/computation_state.h"

#include <gtest/gtest.h>

namespace {

using palvex::app::ComputationState;

TEST(ComputationState, CloseWaitsForTheRunningComputation)
{
    ComputationState s;
    EXPECT_FALSE(s.running());
    EXPECT_FALSE(s.hasRun());
    EXPECT_TRUE(s.requestClose()); // nothing runs: close at once

    s.start();
    EXPECT_TRUE(s.running());
    EXPECT_FALSE(s.requestClose());
    EXPECT_FALSE(s.requestClose()); // asked twice, still one pending close
    EXPECT_TRUE(s.closePending());
    EXPECT_TRUE(s.end()); // now the window closes
    EXPECT_FALSE(s.running());
    EXPECT_TRUE(s.hasRun());
    EXPECT_FALSE(s.closePending());

    s.start();
    EXPECT_FALSE(s.end()); // no close asked during this one
}

} // namespace
