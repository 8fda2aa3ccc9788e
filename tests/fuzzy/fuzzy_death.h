#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Expects statement to stop the process with the engine assertion that
// names condition and source.
#define EXPECT_FUZZY_ASSERT(statement, condition, source)                                          \
    EXPECT_DEATH(statement,                                                                        \
                 ::testing::AllOf(::testing::HasSubstr(condition), ::testing::HasSubstr(source)))
