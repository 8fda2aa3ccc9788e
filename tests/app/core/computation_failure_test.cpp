#include "app/core/computation_failure.h"
#include "forecasting/analysis/variant_count.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

using palvex::app::run_computation;

TEST(ComputationFailure, WhatEndedTheComputationIsTold)
{
    EXPECT_EQ(run_computation([] {}), "");
    EXPECT_EQ(run_computation([] { throw norva::data::TooManyVariants("too many", 9, 8); }),
              "too many");
    EXPECT_EQ(run_computation([] { throw std::bad_alloc(); }),
              "The computation ran out of memory and was ended.");
    EXPECT_EQ(run_computation([] { throw std::out_of_range("Index 3 out of range <0, 2>"); }),
              "The computation was ended by an error: Index 3 out of range <0, 2>");
    EXPECT_EQ(run_computation([] { throw 3; }), "The computation was ended by an unknown error.");
}

} // namespace
