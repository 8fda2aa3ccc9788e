/*
 * Checks the text that run_computation returns for each way a computation can end. A normal return
 * gives an empty string, and TooManyVariants gives its own message. bad_alloc and unknown throws
 * get fixed sentences. Standard exceptions and engine errors thrown as pointers get a prefixed
 * message.
 */
#include "app/core/computation_failure.h"
#include "forecasting/analysis/variant_count.h"
#include "fuzzy/base/errors.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

using palvex::app::run_computation;

TEST(ComputationFailure, WhatEndedTheComputationIsTold)
{
    // An empty result means the callable returned without throwing.
    EXPECT_EQ(run_computation([] {}), "");
    // The message passes through with no prefix, and the two counts do not appear in it.
    EXPECT_EQ(run_computation([] { throw norva::data::TooManyVariants("too many", 9, 8); }),
              "too many");
    EXPECT_EQ(run_computation([] { throw std::bad_alloc(); }),
              "The computation ran out of memory and was ended.");
    EXPECT_EQ(run_computation([] { throw std::out_of_range("Index 3 out of range <0, 2>"); }),
              "The computation was ended by an error: Index 3 out of range <0, 2>");
    // An int is no exception type that run_computation names, so it gets the catch-all sentence.
    EXPECT_EQ(run_computation([] { throw 3; }), "The computation was ended by an unknown error.");
}

// The engine throws pointers to new error objects: the message is shown and
// the object deleted (the sanitizer build sees a leak otherwise).
TEST(ComputationFailure, EngineErrorsThrownAsPointersAreToldAndDeleted)
{
    // The message and the quoted expression are joined by " in ", and the position 3 is not shown.
    EXPECT_EQ(run_computation([] { throw new ESyntax("unknown hedge", 3, "ve xx"); }),
              "The computation was ended by an error: unknown hedge in \"ve xx\"");
    // With a null message and a null expression, a fixed description takes their place.
    EXPECT_EQ(run_computation([] { throw new ESyntax(nullptr, 0, nullptr); }),
              "The computation was ended by an error: a rule expression is malformed");
    EXPECT_EQ(run_computation([] {
                  throw new ESyntaxRB(nullptr, new char[2]{1, 0}, nullptr, 1, 2, 0);
              }),
              "The computation was ended by an error: a rule base holds expressions that cannot "
              "be evaluated");
}

} // namespace
