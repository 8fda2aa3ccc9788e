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

TEST(ComputationState, ClicksWithinTheDoubleClickTimeAfterStopDoNothing)
{
    using std::chrono::milliseconds;
    const ComputationState::Clock::time_point t0{};
    struct Case {
        int after; // ms after the click on Stop
        bool second;
    };
    const Case cases[] = {{0, true}, {150, true}, {399, true}, {400, false}, {2000, false}};
    ComputationState s;
    EXPECT_FALSE(s.secondClickOfStop(t0, milliseconds(400))); // Stop was never clicked
    s.start();
    s.stopClicked(t0);
    s.end();
    for (const Case& c : cases)
        EXPECT_EQ(s.secondClickOfStop(t0 + milliseconds(c.after), milliseconds(400)), c.second)
            << c.after << " ms after";
    // The time counts from the last click on Stop.
    s.stopClicked(t0 + milliseconds(1000));
    EXPECT_TRUE(s.secondClickOfStop(t0 + milliseconds(1300), milliseconds(400)));
}

TEST(ComputationState, DoubleClickTimeIs500MillisecondsWhereThePlatformGivesNone)
{
    EXPECT_EQ(palvex::app::double_click_time(400).count(), 400);
    EXPECT_EQ(palvex::app::double_click_time(-1).count(), 500);
    EXPECT_EQ(palvex::app::double_click_time(0).count(), 500);
}

} // namespace
