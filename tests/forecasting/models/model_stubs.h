#pragma once

// Stand-ins that show what a composite model hands to its parts and asks of
// them.

#include "forecasting/series/predictor.h"
#include "forecasting/trends/trend_producer.h"
#include "numerics/linalg/double_vector.h"
#include "support/make_vector.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace palvex_test {

// Answers horizon h with base + h and records every horizon, training and
// setValues; events go to an optional shared log as name + what happened.
class StubPredictor : public norva::data::Predictor {
public:
    explicit StubPredictor(std::string name = "D", double base = 1000,
                           std::vector<std::string>* log = nullptr)
        : name_(std::move(name)), base_(base), log_(log)
    {
    }

    void setValues(doubleVector const& v) override
    {
        Predictor::setValues(v);
        note("values");
    }
    std::string description() override
    {
        note("describe");
        return name_;
    }

    std::vector<unsigned> horizons;
    int trainings = 0;

protected:
    void getReady() override
    {
        ++trainings;
        note("train");
    }
    double doPredict(unsigned h) override
    {
        horizons.push_back(h);
        note("predict " + std::to_string(h));
        return base_ + h;
    }

private:
    void note(std::string const& what)
    {
        if (log_)
            log_->push_back(name_ + " " + what);
    }

    std::string name_;
    double base_;
    std::vector<std::string>* log_;
};

// A trend whose value at t is given by a table (NaN past it); counts its
// trainings.
class TableTrend : public norva::data::TrendProducer {
public:
    explicit TableTrend(std::vector<double> table) : table_(std::move(table)) { }

    double getTrendValue(unsigned t) override
    {
        checkReady();
        return t < table_.size() ? table_[t] : std::numeric_limits<double>::quiet_NaN();
    }
    std::string description() override { return "Table"; }

    int trainings = 0;

protected:
    void getReady() override { ++trainings; }
    double doPredict(unsigned h) override { return getTrendValue(size() + h); }

private:
    std::vector<double> table_;
};

} // namespace palvex_test
