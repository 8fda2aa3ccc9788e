// Evaluation, ranking, best variant and report lines of a variant list.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/analyse_info.h"
#include "forecasting/analysis/serie_analyzer.h"
#include "forecasting/series/serie.h"
#include "numerics/core/constants.h"
#include "numerics/text/decimal_point.h"

using namespace analysis_test;
using norva::data::AnalyseInfo;
using norva::data::Serie;
using norva::data::SerieAnalyzer;
using norva::math::real_inf;
using norva::math::real_nan;

namespace {

// The series 0.5, 1.5, ..., n - 0.5.
Serie halves(unsigned n)
{
    // Starting at 0.5 keeps every value away from zero. The relative errors below then stay
    // finite, and each one depends only on the factor between forecast and value.
    doubleVector v(n);
    for (unsigned i = 0; i < n; ++i)
        v[i] = i + 0.5;
    return Serie(v);
}

// Collects the variant names in the list's current order, so that a test can check the ranking
// after a sort.
std::vector<std::string> names(const SerieAnalyzer& a)
{
    std::vector<std::string> r;
    for (const AnalyseInfo& e : a.results)
        r.push_back(e.name);
    return r;
}

// A reference dynamic_cast throws std::bad_cast when the predictor is not an Oracle, so a variant
// of the wrong kind ends the test with an exception.
Oracle& oracle(const yasper::ptr<Predictor>& p) { return dynamic_cast<Oracle&>(*p); }

} // namespace

// The constructor takes the validation error and sets the testing error to infinity. Operator < is
// a strict order on the validation error alone: infinity ranks after every number, and NaN ranks
// after infinity and is never less than anything, itself included.
TEST(AnalyseInfo, StartsUnevaluatedAndComparesValidationErrorsWithNanLast)
{
    const AnalyseInfo a(make<Constant>(1.0), "a", 0.5);
    EXPECT_EQ(a.validationError, 0.5);
    EXPECT_EQ(a.testingError, real_inf);

    struct Case {
        double a, b;
        bool less;
    };
    // In each row, a and b are the validation errors of x and y, and less is the expected result
    // of x < y.
    const Case cases[] = {{0.5, 1, true},
                          {1, 0.5, false},
                          {1, 1, false},
                          {1, real_inf, true},
                          {real_inf, real_inf, false},
                          {real_inf, real_nan, true},
                          {real_nan, real_inf, false},
                          {real_nan, real_nan, false},
                          {real_nan, 0, false}};
    for (const Case& c : cases) {
        AnalyseInfo x(make<Constant>(0.0), "x", c.a), y(make<Constant>(0.0), "y", c.b);
        // x's testing error of 0 is below y's infinite one. If the testing error took part in the
        // comparison, the equal rows such as {1, 1} would turn true.
        x.testingError = 0; // only the validation error counts
        EXPECT_EQ(x < y, c.less) << c.a << " < " << c.b;
    }
}

// A copied analyzer gets its own results, so its errors change independently. The yasper::ptr
// handles in both copies still point to one predictor object.
TEST(SerieAnalyzer, AddedVariantsAreUnevaluatedAndCopiesShareThePredictors)
{
    SerieAnalyzer a;
    a.addPredictor(make<Constant>(1.0), "one");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a.results[0].validationError, real_inf);
    EXPECT_EQ(a.results[0].testingError, real_inf);

    SerieAnalyzer copy = a;
    copy.results[0].validationError = 2;
    EXPECT_EQ(a.results[0].validationError, real_inf);
    EXPECT_EQ(copy.results[0].predictor.get(), a.results[0].predictor.get());
}

// The expected errors fit |a - f| / ((|a| + |f|) / 2) with f = m * a. That gives 2|m - 1| / (m +
// 1): 1 for m = 3 and 2/3 for m = 2. With testingLength 0 no testing step runs, so every testing
// error stays infinite.
TEST(SerieAnalyzer, EvaluatesOnTheValidationPartAndSortsByValidationError)
{
    SerieAnalyzer a;
    a.addPredictor(make<Oracle>(3, 3, "x3"), "triple"); // error 1
    a.addPredictor(make<Broken>(), "broken");           // fails
    a.addPredictor(make<Oracle>(2, 2, "x2"), "double"); // error 2/3
    // The predictor is kept before analysis because the sort moves the entries.
    const yasper::ptr<Predictor> triple = a.results[0].predictor;
    RecordingSettings s;
    s.testingLength = 0;
    Serie serie = halves(60), whole = halves(60);

    testing::internal::CaptureStdout();
    a.analyzeSerie(serie, whole, 12, &s);
    // One '.' is printed for each evaluated variant, the broken one included.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "...");

    // Ranked ascending: 2/3 first, then 1, then the failed variant at infinity.
    EXPECT_EQ(names(a), (std::vector<std::string>{"double", "triple", "broken"}));
    EXPECT_NEAR(a.results[0].validationError, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(a.results[1].validationError, 1.0, 1e-12);
    EXPECT_EQ(a.results[2].validationError, real_inf);
    for (const AnalyseInfo& e : a.results)
        EXPECT_EQ(e.testingError, real_inf) << e.name;
    // Trained once, on the first 48 values.
    EXPECT_EQ(oracle(triple).trainedOn, std::vector<unsigned>{48});
    // One gauge pair per variant, counting the index up against the total of 3.
    EXPECT_EQ(s.gauges, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(s.watches, 3);
    // After the sort, the best predictor is the first entry.
    EXPECT_EQ(a.bestPredictor().get(), a.results[0].predictor.get());
}

// A validation length of 12 on 48 values trains first on 36. The testing step then retrains on all
// 48 values of serie and measures against whole. Factor 5/3 gives 2 * (2/3) / (8/3) = 0.5, and
// factor 3 gives 1.
TEST(SerieAnalyzer, TestingStepRetrainsOnAllValuesAndKeepsTheValidationErrorWhenItFails)
{
    SerieAnalyzer a;
    a.addPredictor(make<Oracle>(5.0 / 3.0, 3, "rising"), "rising"); // 0.5, then 1
    a.addPredictor(make<Oracle>(2, 2, "short", 40), "short");       // 2/3, then fails
    const yasper::ptr<Predictor> rising = a.results[0].predictor;
    const yasper::ptr<Predictor> shortOne = a.results[1].predictor;
    RecordingSettings s;
    s.testingLength = 12;
    Serie serie = halves(48), whole = halves(60);

    testing::internal::CaptureStdout();
    a.analyzeSerie(serie, whole, 12, &s);
    testing::internal::GetCapturedStdout();

    ASSERT_EQ(names(a), (std::vector<std::string>{"rising", "short"}));
    EXPECT_NEAR(a.results[0].validationError, 0.5, 1e-12);
    EXPECT_NEAR(a.results[0].testingError, 1.0, 1e-12);
    EXPECT_NEAR(a.results[1].validationError, 2.0 / 3.0, 1e-12);
    // The failed testing step leaves infinity there but keeps the validation error of 2/3, so the
    // variant still ranks second.
    EXPECT_EQ(a.results[1].testingError, real_inf);
    EXPECT_EQ(oracle(rising).trainedOn, (std::vector<unsigned>{36, 48}));
    EXPECT_EQ(oracle(shortOne).trainedOn, (std::vector<unsigned>{36, 48}));
    EXPECT_EQ(rising->size(), 48u);
}

// With stopAfter 2, only indices 0 to 2 are evaluated. The list is then left unsorted, so
// bestIndex has to scan the list instead of taking the first entry.
TEST(SerieAnalyzer, StopAfterTheThirdVariantLeavesTheListInBuildingOrder)
{
    SerieAnalyzer a;
    a.addPredictor(make<Oracle>(3, 3, "x3"), "v0");      // 1
    a.addPredictor(make<Oracle>(2, 2, "x2"), "v1");      // 2/3
    // Factor 0.5 gives |x - x/2| / (0.75 x) = 2/3, computed along a different path from v1's
    // value.
    a.addPredictor(make<Oracle>(0.5, 0.5, "x/2"), "v2"); // 2/3 as well
    a.addPredictor(make<Oracle>(1, 1, "exact"), "v3");   // would be 0
    a.addPredictor(make<Oracle>(1, 1, "exact"), "v4");
    RecordingSettings s;
    s.testingLength = 0;
    s.stopAfter = 2;
    Serie serie = halves(60), whole = halves(60);

    testing::internal::CaptureStdout();
    a.analyzeSerie(serie, whole, 12, &s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "...");

    EXPECT_EQ(names(a), (std::vector<std::string>{"v0", "v1", "v2", "v3", "v4"}));
    EXPECT_NEAR(a.results[0].validationError, 1.0, 1e-12);
    EXPECT_NEAR(a.results[1].validationError, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(a.results[2].validationError, 2.0 / 3.0, 1e-12);
    EXPECT_EQ(a.results[3].validationError, real_inf);
    EXPECT_EQ(a.results[4].validationError, real_inf);
    EXPECT_EQ(s.gauges.size(), 3u);
    // The first of the evaluated ones with the least error (v1 ties v2 only
    // up to rounding, so compare with whichever is smaller).
    const std::size_t expected
        = a.results[2].validationError < a.results[1].validationError ? 2 : 1;
    EXPECT_EQ(a.bestIndex(), expected);
    EXPECT_EQ(a.bestPredictor().get(), a.results[expected].predictor.get());
}

// Five values are fewer than the 12 passed, so no variant is trained. Nothing is printed, no gauge
// is recorded, and the error stays infinite.
TEST(SerieAnalyzer, SerieShorterThanTheValidationPartEvaluatesNothing)
{
    SerieAnalyzer a;
    a.addPredictor(make<Oracle>(2, 2, "x2"), "v0");
    RecordingSettings s;
    Serie serie = halves(5), whole = halves(5);

    testing::internal::CaptureStdout();
    a.analyzeSerie(serie, whole, 12, &s);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(a.results[0].validationError, real_inf);
    EXPECT_TRUE(s.gauges.empty());
}

// The sort keeps insertion order among equal errors: 0.5, then the two 1s, then both infinities.
// The three NaNs come last, the negative one included, in the order they were added.
TEST(SerieAnalyzer, SortIsStableAndRanksNanAfterInfinity)
{
    SerieAnalyzer a;
    const double errors[] = {real_nan, real_inf, 1, real_nan, 0.5, real_inf, 1, -real_nan};
    for (unsigned i = 0; i < 8; ++i) {
        a.addPredictor(make<Constant>(0.0), "e" + std::to_string(i));
        a.results.back().validationError = errors[i];
    }
    a.sortResults();
    EXPECT_EQ(names(a), (std::vector<std::string>{"e4", "e2", "e6", "e1", "e5", "e0", "e3", "e7"}));
    EXPECT_EQ(a.bestIndex(), 0u);
}

// bestIndex returns the first least non-NaN error in an unsorted list; infinity counts as a
// candidate. When every error is NaN, or the list is empty, it returns size(), and bestPredictor
// is then null.
TEST(SerieAnalyzer, BestVariantIsTheFirstLeastErrorAndNeverNan)
{
    struct Case {
        std::vector<double> errors;
        std::size_t best;
    };
    const Case cases[] = {
        {{2, 1, 1}, 1},
        {{real_inf, real_inf}, 0},
        {{real_nan, real_inf, 3}, 2},
        {{real_nan, real_inf}, 1},
        {{real_nan, real_nan}, 2}, // none
        {{}, 0},                   // none
    };
    for (const Case& c : cases) {
        SerieAnalyzer a;
        for (double e : c.errors) {
            a.addPredictor(make<Constant>(0.0), "v");
            a.results.back().validationError = e;
        }
        EXPECT_EQ(a.bestIndex(), c.best);
        if (c.best < a.size()) {
            EXPECT_EQ(a.bestPredictor().get(), a.results[c.best].predictor.get());
        } else {
            EXPECT_FALSE(a.bestPredictor());
        }
    }
}

// Equal NaNs keep their building order, so zero-a comes before zero-b. The failed variant's
// infinity ranks ahead of both.
TEST(SerieAnalyzer, SeriesOfZerosRanksItsNanVariantsLast)
{
    // A forecast of 0 against a value of 0 divides 0 by 0.
    SerieAnalyzer a;
    a.addPredictor(make<Constant>(0.0), "zero-a");
    a.addPredictor(make<Broken>(), "broken");
    a.addPredictor(make<Constant>(0.0), "zero-b");
    // The worked number in the trailing comment uses (|0| + |1|) / 2 = 0.5 as the divisor.
    a.addPredictor(make<Constant>(1.0), "one"); // |0 - 1| / 0.5 = 2
    RecordingSettings s;
    s.testingLength = 0;
    Serie serie(doubleVector(60, 0.0)), whole(doubleVector(60, 0.0));

    testing::internal::CaptureStdout();
    a.analyzeSerie(serie, whole, 12, &s);
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(names(a), (std::vector<std::string>{"one", "broken", "zero-a", "zero-b"}));
    EXPECT_DOUBLE_EQ(a.results[0].validationError, 2.0);
    EXPECT_TRUE(std::isnan(a.results[2].validationError));
    EXPECT_EQ(a.bestPredictor().get(), a.results[0].predictor.get());
}

// Each line joins the name and the predictor's description with no separator, as in
// "DoubleOracle[x2]". Errors print with six significant digits and infinity prints as "inf".
TEST(SerieAnalyzer, ReportWritesOneLinePerVariantWithItsDescription)
{
    SerieAnalyzer a;
    a.addPredictor(make<Oracle>(2, 2, "Oracle[x2]"), "Double");
    a.results[0].validationError = 2.0 / 3.0;
    a.results[0].testingError = 0.25;
    a.addPredictor(make<Broken>(), "Broken");
    a.results[1].validationError = real_inf;

    std::ostringstream os;
    os << norva::decimal_point(','); // the report writes '.' all the same
    a.report(os);
    EXPECT_EQ(os.str(),
              "validation error: 0.666667, testing error: 0.25, DoubleOracle[x2]\n"
              "validation error: inf, testing error: inf, Broken\n");
}
