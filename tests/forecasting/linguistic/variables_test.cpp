/*
 * Checks the predictor variables over a Serie: their signatures, the range of times at which each
 * can be read, what getValue and setValue return, and the exceptions they throw. It also checks
 * how a VariableArray joins its variables. Its range runs from the latest begin to the earliest
 * end, each time in that range gives one matrix row, and the output variable's column comes last.
 * Copies of an array hold the same variable objects, so binding data through one copy rebinds them
 * for every copy.
 */
#include "forecasting/linguistic/difference_var.h"
#include "forecasting/linguistic/value_var.h"
#include "forecasting/linguistic/variable_array.h"
#include "forecasting/series/serie.h"
#include "support/make_vector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using norva::data::DifferenceVar;
using norva::data::PredictorVariable;
using norva::data::Serie;
using norva::data::ValueVar;
using norva::data::VariableArray;
using VarPtr = yasper::ptr<PredictorVariable>;

// Wraps the values in a Serie that the variables can be bound to with setData.
Serie serie(const std::vector<double>& v) { return Serie(make_vector(v)); }

// Signature, begin and end over ten values, and getIndexOfTime.
TEST(PredictorVariables, SignaturesAndRanges)
{
    Serie s = serie({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    struct Case {
        VarPtr v;
        std::string signature;
        int begin, end, timeOfIndex5;
    };
    // getIndexOfTime(5) is 5 minus the time offset in every case, e.g. 5 - 12 = -7 for S(t+12). A
    // forward offset moves the end back: S(t+1) over ten values needs t + 1 <= 9, so it ends at 9.
    // S(t+12) has no time at all, so begin and end are both 0.
    const Case cases[] = {
        {VarPtr(new ValueVar(0)), "S(t)", 0, 10, 5},
        {VarPtr(new ValueVar(1)), "S(t+1)", 0, 9, 4},
        {VarPtr(new ValueVar(-2)), "S(t-2)", 2, 10, 7},
        {VarPtr(new ValueVar(12)), "S(t+12)", 0, 0, -7},
        {VarPtr(new DifferenceVar(-1, 1, 1)), "dS(t-1)", 2, 10, 6},
        {VarPtr(new DifferenceVar(-3, 2, 1)), "d2S(t-3)", 5, 10, 8},
        {VarPtr(new DifferenceVar(2, 1, 2)), "dS2(t+2)", 2, 8, 3},
        {VarPtr(new DifferenceVar(3, 1, 3)), "dS3(t+3)", 3, 7, 2},
    };
    for (const Case& c : cases) {
        c.v->setData(&s);
        EXPECT_EQ(c.v->signature(), c.signature);
        EXPECT_EQ(c.v->begin(), c.begin) << c.signature;
        EXPECT_EQ(c.v->end(), c.end) << c.signature;
        EXPECT_EQ(c.v->getIndexOfTime(5), c.timeOfIndex5) << c.signature;
    }
}

TEST(PredictorVariables, ValuesOfSquares)
{
    Serie s = serie({1, 4, 9, 16, 25});
    DifferenceVar d2(-2, 2, 1);
    d2.setData(&s);
    EXPECT_EQ(d2.begin(), 4);
    EXPECT_EQ(d2.end(), 5);
    // The second difference at t - 2 reads S(t-2), S(t-3) and S(t-4), so the only valid time is t
    // = 4, where it gives 5 - 3 = 2.
    EXPECT_DOUBLE_EQ(d2.getValue(4), (9 - 4) - (4 - 1));

    ValueVar next(1);
    next.setData(&s);
    EXPECT_DOUBLE_EQ(next.getValue(2), 16);
    // A value variable maps a forecast x to the series value x itself.
    EXPECT_DOUBLE_EQ(next.setValue(2, 7.5), 7.5);

    // A difference stands for its source's value one step back plus x.
    DifferenceVar d(1, 1, 1);
    d.setData(&s);
    // At t = 3 the difference is S(4) - S(3) = 9; setting it to 2.5 means S(4) = S(3) + 2.5 =
    // 18.5.
    EXPECT_DOUBLE_EQ(d.getValue(3), 25 - 16);
    EXPECT_DOUBLE_EQ(d.setValue(3, 2.5), 16 + 2.5);
    DifferenceVar d2ahead(1, 2, 1);
    d2ahead.setData(&s);
    // x at t = 3 stands for (S(4) - S(3)) - (S(3) - S(2)), so
    // S(4) = 2 S(3) - S(2) + x.
    EXPECT_DOUBLE_EQ(d2ahead.setValue(3, 1), 2 * 16 - 9 + 1);
    EXPECT_EQ(s.getValues().size(), 5u); // setValue changes nothing
}

TEST(PredictorVariables, ReadsOutsideTheRangeThrow)
{
    Serie s = serie({1, 4, 9, 16, 25});
    ValueVar back(-2);
    back.setData(&s);
    try {
        // S(t-2) over five values can be read only for t from 2 to 4, and the message names that
        // closed range.
        back.getValue(1);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Index 1 out of range <2, 4>");
    }
    EXPECT_THROW(back.getValue(5), std::out_of_range);

    // A difference reads its source at t and t - step; the first read that
    // falls outside the values names the index and range of that read.
    DifferenceVar d1(-1, 1, 1);
    DifferenceVar d2(-2, 2, 1);
    d1.setData(&s);
    d2.setData(&s);
    struct Case {
        DifferenceVar* v;
        int t;
        const char* message;
    };
    const Case cases[] = {
        {&d1, 1, "Index 0 out of range <1, 4>"},
        {&d1, 5, "Index 5 out of range <1, 4>"},
        {&d2, 3, "Index 1 out of range <2, 4>"},
        {&d2, 5, "Index 5 out of range <2, 4>"},
    };
    for (const Case& c : cases) {
        try {
            c.v->getValue(c.t);
            ADD_FAILURE() << "no exception at " << c.t;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message) << c.v->signature() << " at " << c.t;
        }
    }

    ValueVar unbound(0);
    // A variable that was never given data throws a logic_error when read, and a DifferenceVar
    // built with zero as its second argument is refused at construction.
    EXPECT_THROW(unbound.getValue(0), std::logic_error);
    EXPECT_THROW(DifferenceVar(0, 0, 1), std::invalid_argument);
}

TEST(VariableArray, RowsOfTheDataMatrix)
{
    Serie s = serie({10, 11, 13, 16, 20, 25, 31, 38, 46, 55});
    VariableArray a;
    a.addVariable(VarPtr(new ValueVar(0)));
    a.addVariable(VarPtr(new ValueVar(-1)));
    a.addVariable(VarPtr(new ValueVar(1)));
    a.setData(&s);
    // The array begins at 1, the begin of S(t-1), and ends at 9, the end of S(t+1); size is end -
    // begin = 8.
    EXPECT_EQ(a.begin(), 1);
    EXPECT_EQ(a.end(), 9);
    EXPECT_EQ(a.size(), 8);
    EXPECT_EQ(a.signature(), "S(t) & S(t-1) --> S(t+1)");
    const doubleMatrix m = a.getValues();
    ASSERT_EQ(m.nRows(), 8u);
    ASSERT_EQ(m.nCols(), 3u);
    const double v[] = {10, 11, 13, 16, 20, 25, 31, 38, 46, 55};
    for (unsigned r = 0; r < 8; ++r) {
        const unsigned t = r + 1;
        EXPECT_EQ(m[r][0], v[t]);
        EXPECT_EQ(m[r][1], v[t - 1]);
        EXPECT_EQ(m[r][2], v[t + 1]);
    }
    // getInputValues leaves out the output column: at t = 4 it gives S(4) = 20 and S(3) = 16.
    const doubleVector in = a.getInputValues(4);
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0], 20);
    EXPECT_EQ(in[1], 16);

    // A first difference one step back starts at t = 2: row t = 1 goes.
    VariableArray b;
    b.addVariable(a.getVariable(0));
    b.addVariable(a.getVariable(1));
    b.addVariable(VarPtr(new DifferenceVar(-1, 1, 1)));
    b.addVariable(a.getOutputVariable());
    // The first row is t = 2: dS(t-1) = S(1) - S(0) = 1, and the output S(3) = 16 moves to column
    // 3.
    b.setData(&s);
    EXPECT_EQ(b.begin(), 2);
    const doubleMatrix mb = b.getValues();
    ASSERT_EQ(mb.nRows(), 7u);
    EXPECT_EQ(mb[0][2], 11 - 10);
    EXPECT_EQ(mb[0][3], 16);
    EXPECT_EQ(b.signature(), "S(t) & S(t-1) & dS(t-1) --> S(t+1)");
}

TEST(VariableArray, CopiesShareTheVariables)
{
    Serie first = serie({1, 2, 3});
    Serie second = serie({7, 8, 9, 10});
    VariableArray a;
    a.addVariable(VarPtr(new ValueVar(0)));
    // The copy has its own list of variables, so adding to it leaves a with one, but the first
    // variable is the same object in both.
    VariableArray copy(a);
    copy.addVariable(VarPtr(new ValueVar(-1)));
    EXPECT_EQ(a.dimension(), 1u);
    EXPECT_EQ(copy.dimension(), 2u);
    EXPECT_TRUE(copy.getVariable(0) == a.getVariable(0));

    a.setData(&first);
    copy.setData(&second);
    EXPECT_EQ(a.getValues(0)[0], 7); // bound through the copy
    EXPECT_THROW(a.getVariable(1), std::out_of_range);
}

TEST(VariableArray, NoCommonTimeGivesNoRows)
{
    Serie s = serie({1, 2, 3});
    VariableArray a;
    a.addVariable(VarPtr(new DifferenceVar(-2, 1, 1))); // begin 3
    a.addVariable(VarPtr(new ValueVar(2)));             // end 1
    a.setData(&s);
    // Begin 3 and end 1 give size 1 - 3 = -2, and getValues returns an empty matrix rather than
    // throwing.
    EXPECT_LT(a.size(), 0);
    EXPECT_EQ(a.getValues().nRows(), 0u);

    // Without inputs the output variable also stands first.
    VariableArray outputOnly;
    outputOnly.addVariable(VarPtr(new ValueVar(1)));
    EXPECT_EQ(outputOnly.signature(), "S(t+1) --> S(t+1)");

    VariableArray empty;
    // An empty array has the range 0 to 0 and an empty signature, and it has no output variable to
    // return.
    EXPECT_EQ(empty.begin(), 0);
    EXPECT_EQ(empty.end(), 0);
    EXPECT_EQ(empty.signature(), "");
    EXPECT_THROW(empty.getOutputVariable(), std::out_of_range);
}

} // namespace
