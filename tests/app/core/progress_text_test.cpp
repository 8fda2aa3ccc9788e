/*
 * Checks the progress labels. predictors_text shows the zero-based current variant as one-based
 * over the total. time_text shows the elapsed whole seconds, a floored estimate of the total and a
 * memory figure, and search_time_text leaves out the estimate. working_set_bytes gives a size
 * counted in 4096-byte pages.
 */
#include "app/core/progress_text.h"

#include <gtest/gtest.h>

namespace {

using palvex::app::predictors_text;
using palvex::app::time_text;

TEST(ProgressText, ExampleAfterVariantNineOf1568)
{
    EXPECT_EQ(predictors_text(9, 1568), "10/1568");
    // The estimate uses whole seconds: 12 / (9 + 1) * 1568 = 1881.6, floored to 1881.
    EXPECT_EQ(time_text(12500, 9, 1568, 4096), "12s of 1881s (est.), Mem: 4096 ");
}

TEST(ProgressText, SecondsAndEstimate)
{
    struct Case {
        long ms;
        int current;
        int total;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, 1, "0s of 0s (est.), Mem: 7 "},
        {999, 0, 5, "0s of 0s (est.), Mem: 7 "}, // whole seconds only
        {1000, 0, 5, "1s of 5s (est.), Mem: 7 "},
        {3000, 1, 3, "3s of 4s (est.), Mem: 7 "}, // 3 / 2 * 3 = 4.5, floored
        {60000, 99, 100, "60s of 60s (est.), Mem: 7 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(time_text(c.ms, c.current, c.total, 7), c.expected) << c.ms << " " << c.current;
    EXPECT_EQ(predictors_text(0, 1), "1/1");
    EXPECT_EQ(predictors_text(1567, 1568), "1568/1568");
}

// The search for a stand-in runs at no pace that the evaluation tells:
// its label has the seconds and no estimate.
TEST(ProgressText, SearchHasNoEstimate)
{
    // 4999 ms shows as 4 s, because only whole seconds count here too.
    EXPECT_EQ(palvex::app::search_time_text(4999, 7), "4s (stand-in search), Mem: 7 ");
    EXPECT_EQ(palvex::app::search_time_text(0, 4096), "0s (stand-in search), Mem: 4096 ");
}

TEST(ProgressText, MemoryIsTheResidentSize)
{
    const unsigned long bytes = palvex::app::working_set_bytes();
    // A running test process holds more than 100000 bytes, and the figure is a whole number of
    // 4096-byte pages.
    EXPECT_GT(bytes, 100000UL);
    EXPECT_EQ(bytes % 4096, 0UL);
}

} // namespace
