/*
 * Tests of the series type, the caching predictor built on it, the plain predictor and the helpers
 * that copy an index range. CountingPredictor derives from CachedPredictor and records each
 * training and each computed horizon. This lets the tests check that training happens once until
 * the values change, and that horizons are computed in increasing order and then served from the
 * store. Its forecast reads the previous point through the series' own index operator, so each
 * horizon depends on the one before it. The tests also check how failed training and failed
 * forecasts leave the predictor, and how range copies reach past the known values into forecasts.
 */
#include "forecasting/series/cached_predictor.h"
#include "forecasting/series/select.h"
#include "forecasting/series/serie.h"
#include "numerics/core/yasper.h"
#include "support/make_vector.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using norva::data::CachedPredictor;
using norva::data::Predictor;
using norva::data::Serie;

// Returns the what() text of the std::out_of_range thrown by getValue, or "no exception" when the
// call returns; other exception types pass through to the test.
std::string out_of_range_text(Serie& s, unsigned t)
{
    try {
        s.getValue(t);
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "no exception";
}

// Forecasts the last known value plus h + 1, reading the previous horizon
// through its own continuation; counts trainings and computed horizons.
class CountingPredictor : public CachedPredictor {
public:
    explicit CountingPredictor(const doubleVector& v) : CachedPredictor(v) { }

    int trainings = 0;
    // Counts down once per throwing training, so 1 makes the first training throw and the next one
    // succeed.
    int failingTrainings = 0;                               // the next trainings that throw
    // Reset to the maximum after throwing, so asking for the same horizon again succeeds; the
    // maximum stands for no failing horizon.
    unsigned failAt = std::numeric_limits<unsigned>::max(); // horizon that throws once
    std::vector<unsigned> computed;

    void getReady() override
    {
        ++trainings;
        if (failingTrainings > 0) {
            --failingTrainings;
            throw std::runtime_error("training failed");
        }
    }
    double computePrediction(unsigned j) override
    {
        if (j == failAt) {
            failAt = std::numeric_limits<unsigned>::max();
            throw std::runtime_error("forecast failed");
        }
        computed.push_back(j);
        // For j = 0 this reads index size() - 1, the last known value; for j > 0 it reads horizon
        // j - 1. With values {1, 2, 10}, horizon 0 gives 10 + 1 = 11 and horizon 1 gives 11 + 1 =
        // 12.
        return (*this)[size() + j - 1] + 1;
    }
    std::string description() override { return "counting"; }
};

TEST(Serie, IndexMessagesUseUnsigned32BitNumbers)
{
    Serie empty;
    // The upper bound is size - 1 in unsigned 32-bit arithmetic, so an empty series shows 0 - 1
    // wrapped to 4294967295.
    EXPECT_EQ(out_of_range_text(empty, 0), "Index 0 out of range <0, 4294967295>");
    Serie five(make_vector({1, 2, 3, 4, 5}));
    EXPECT_EQ(out_of_range_text(five, 5), "Index 5 out of range <0, 4>");
    EXPECT_EQ(out_of_range_text(five, 4294967295u), "Index 4294967295 out of range <0, 4>");
    EXPECT_THROW(five.setValue(5, 1), std::out_of_range);
    EXPECT_THROW(five[7], std::out_of_range);
    EXPECT_EQ(five[4], 5);
    // A plain series ends at its size, because it has no forecasts past its values.
    EXPECT_EQ(five.end(), 5u);
}

TEST(Serie, AssignmentReplacesValuesAndUntrainsPredictors)
{
    Serie s(make_vector({1, 2, 3}));
    // Self-assignment must keep the values, not clear them before copying.
    s = s;
    EXPECT_EQ(std_vector(s.getValues()), (std::vector<double>{1, 2, 3}));

    CountingPredictor p(make_vector({5, 6}));
    p.predict(1);
    ASSERT_EQ(p.trainings, 1);
    // Afterwards predict(0) trains on {1, 2, 3} and returns 3 + 1 = 4, so the earlier training on
    // {5, 6} no longer counts.
    static_cast<Serie&>(p) = s; // a series assigned to a trained predictor
    EXPECT_EQ(p.size(), 3u);
    EXPECT_EQ(p.end(), 3u); // the store is emptied too
    EXPECT_EQ(p.predict(0), 4);
    EXPECT_EQ(p.trainings, 2);

    CountingPredictor q(make_vector({10}));
    q.predict(2);
    // p holds a stored horizon 0 from the predict above, yet q ends at 3. Only the values come
    // across, and q trains a second time.
    static_cast<CachedPredictor&>(q) = p; // values only: untrained, empty store
    EXPECT_EQ(q.end(), 3u);
    EXPECT_EQ(q.predict(0), 4);
    EXPECT_EQ(q.trainings, 2);
}

TEST(Serie, TextForm)
{
    // Reading stops at the token "x", which is not a number, so the 4 after it is never read.
    std::istringstream in("1 2 3 x 4");
    Serie s;
    in >> s;
    EXPECT_EQ(std_vector(s.getValues()), (std::vector<double>{1, 2, 3}));
    std::ostringstream out;
    out << s;
    EXPECT_EQ(out.str(), "1 2 3\n");
}

TEST(CachedPredictor, TrainsOnceAndCachesHorizonsInIncreasingOrder)
{
    CountingPredictor p(make_vector({1, 2, 10}));
    // Before any prediction, end() is the count of known values.
    EXPECT_EQ(p.end(), 3u);
    EXPECT_EQ(p.getDescription(), "counting");
    EXPECT_EQ(p.getDescription(), "counting");
    // Asking for the description trains the predictor on first use only: two calls give one
    // training.
    EXPECT_EQ(p.trainings, 1);

    // Horizons 0 through 5 are computed in order, each adding 1 to the one before: 10 becomes 11,
    // 12 and so on up to 16.
    EXPECT_EQ(p.predict(5), 10 + 6);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(p.end(), 3u + 6u);
    // Horizon 3 comes from the store, so computed still has six entries.
    EXPECT_EQ(p.predict(3), 14);
    EXPECT_EQ(p[3], 11); // index n is horizon 0
    EXPECT_EQ(p[2], 10); // index n - 1 is the last value
    EXPECT_EQ(p.computed.size(), 6u);
    EXPECT_EQ(p.trainings, 1);

    // New values empty the store and force a new training: {0} gives 0 + 1 = 1.
    p.setValues(make_vector({0}));
    EXPECT_EQ(p.end(), 1u);
    EXPECT_EQ(p.predict(0), 1);
    EXPECT_EQ(p.trainings, 2);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 0}));

    // Changing one value also invalidates the stored forecasts.
    p.setValue(0, 5);
    // The series is now {5}, so horizon 0 is 6 and a third training occurs.
    EXPECT_EQ(p.predict(0), 6);
    EXPECT_EQ(p.trainings, 3);
}

TEST(CachedPredictor, FailedTrainingIsRetried)
{
    CountingPredictor p(make_vector({1, 2}));
    p.failingTrainings = 1;
    // A thrown training does not mark the predictor ready, so the next predict trains again.
    EXPECT_THROW(p.predict(0), std::runtime_error);
    EXPECT_EQ(p.predict(0), 3);
    EXPECT_EQ(p.trainings, 2);
    // Horizon 1 builds on the stored horizon 0 (3) to give 4, with no new training.
    EXPECT_EQ(p.predict(1), 4);
    EXPECT_EQ(p.trainings, 2);
}

TEST(CachedPredictor, FailedForecastKeepsOnlyComputedHorizons)
{
    CountingPredictor p(make_vector({1, 2}));
    p.failAt = 3;
    // Horizons 0, 1 and 2 stay stored when horizon 3 throws, so end() is 2 + 3.
    EXPECT_THROW(p.predict(5), std::runtime_error);
    EXPECT_EQ(p.end(), 2u + 3u);
    // Computation resumes at horizon 3: from the stored 3, 4, 5 it goes 6, 7, 8, and computed
    // lists each horizon once.
    EXPECT_EQ(p.predict(5), 8);
    EXPECT_EQ(p.computed, (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
}

TEST(Predictor, HasNoEnd)
{
    // A predictor without a description override gives an empty description, and end() is the
    // largest unsigned, so any index is forecast through doPredict.
    class Constant : public Predictor {
    public:
        void getReady() override { }
        double doPredict(unsigned) override { return 7; }
    } p;
    EXPECT_EQ(p.end(), std::numeric_limits<unsigned>::max());
    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(p.getDescription(), "");
}

TEST(Select, CopiesAnIndexRange)
{
    doubleVector v(10);
    v.ramp();
    // The expected results show v[i] == i. Indices start at 2 and step by 2 while below 7, which
    // gives 2, 4, 6.
    EXPECT_EQ(std_vector(norva::data::select(v, 2, 7, 2)), (std::vector<double>{2, 4, 6}));
    const doubleVector& cv = v;
    EXPECT_EQ(std_vector(norva::data::select(cv, 7, 10, 1)), (std::vector<double>{7, 8, 9}));
    EXPECT_EQ(norva::data::select(v, 3, 3, 1).size(), 0u);
    // A start at or past the end gives an empty copy without reading any element.
    EXPECT_EQ(norva::data::select(v, 5, 3, 1).size(), 0u);
    EXPECT_THROW(norva::data::select(v, 0, 3, 0), std::domain_error);
    // After index 0 the next index would be 0 + 4294967295, which is not below the end, so only
    // v[0] is read. The end lying past the vector's size does not matter here.
    EXPECT_EQ(std_vector(norva::data::select(v, 0, 4294967295u, 4294967295u)),
              (std::vector<double>{0}));
}

TEST(Select, ThroughSeriesAndPredictors)
{
    Serie s(make_vector({1, 2, 3, 4}));
    EXPECT_EQ(std_vector(norva::data::vectorize(s)), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(std_vector(norva::data::select(s, 1, 4, 2)), (std::vector<double>{2, 4}));
    // Index 4 is read from a four-value series, and the series throws std::out_of_range.
    EXPECT_THROW(norva::data::select(s, 2, 6, 1), std::out_of_range);

    yasper::ptr<CountingPredictor> counting(new CountingPredictor(make_vector({1, 2, 3})));
    yasper::ptr<Predictor> p = counting;
    // Past the known values come the forecasts.
    EXPECT_EQ(std_vector(norva::data::select_ptr(p, 1, 6, 1)),
              (std::vector<double>{2, 3, 4, 5, 6}));
    // These indices lie inside the known values, so no further horizon is computed and computed
    // stays {0, 1, 2}.
    EXPECT_EQ(std_vector(norva::data::select_ptr(p, 0, 3, 1)), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(counting->computed, (std::vector<unsigned>{0, 1, 2}));

    // A null predictor pointer is refused with std::logic_error.
    EXPECT_THROW(norva::data::select_ptr(yasper::ptr<Predictor>(), 0, 1, 1), std::logic_error);
}

} // namespace
