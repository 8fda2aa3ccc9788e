/*
 * Tests the Winters smoothing model through setValues, predict and getDescription, whose text
 * names the chosen alpha and the fitted S and S2.
 */
#include "forecasting/models/winters.h"
#include "model_stubs.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace norva::data;

TEST(WintersTest, ConstantSeriesForecastsTheConstant)
{
    Winters w;
    w.setValues(doubleVector(10, 5));
    for (unsigned h = 0; h < 24; ++h)
        EXPECT_NEAR(w.predict(h), 5, 1e-9) << h;
}

// Every trial has the sum 0, so the first alpha stays.
TEST(WintersTest, EqualSumsKeepTheSmallestAlpha)
{
    Winters w;
    w.setValues(doubleVector(8, 0));
    EXPECT_EQ(w.getDescription(), "Winters[alpha: 0.7, S: 0, S2: 0]");
}

// On 5, 6, 5, 6, ... the sums fall with alpha: the last trial, 0.98, wins.
TEST(WintersTest, SearchEndsAtTheLastTrial)
{
    Winters w;
    w.setValues(make_vector({5, 6, 5, 6, 5, 6}));
    // rfind at position 0 checks only the prefix, since S depends on the fit.
    EXPECT_EQ(w.getDescription().rfind("Winters[alpha: 0.98, S: ", 0), 0u) << w.getDescription();
}

TEST(WintersTest, NaNSumsNeverReplaceTheFirstTrial)
{
    Winters w;
    // A NaN at index 6 must not let a later alpha be chosen.
    w.setValues(make_vector({5, 6, 5, 6, 5, 6, std::numeric_limits<double>::quiet_NaN(), 6}));
    EXPECT_EQ(w.getDescription().rfind("Winters[alpha: 0.7, S: ", 0), 0u) << w.getDescription();
}

// Started from the exact line, the smoothing follows it.
TEST(WintersTest, ContinuesAStraightLine)
{
    std::vector<double> line;
    for (int t = 0; t < 12; ++t)
        line.push_back(3 + 2 * t);
    Winters w;
    w.setValues(make_vector(line));
    for (unsigned h = 0; h < 12; ++h)
        EXPECT_NEAR(w.predict(h), 3 + 2.0 * (12 + h), 1e-8) << h;
}

TEST(WintersTest, FewerThanSixValuesFailTraining)
{
    Winters w;
    w.setValues(make_vector({1, 2, 3, 4, 5}));
    EXPECT_THROW(w.predict(0), std::logic_error);
    EXPECT_THROW(w.getDescription(), std::logic_error);
    // An empty series also fails, and six values afterwards train normally, so a failed training
    // leaves nothing that blocks the next one.
    w.setValues(doubleVector());
    EXPECT_THROW(w.predict(0), std::logic_error);
    w.setValues(doubleVector(6, 2));
    EXPECT_NEAR(w.predict(0), 2, 1e-9);
}
