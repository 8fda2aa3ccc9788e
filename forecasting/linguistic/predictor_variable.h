#pragma once

// A view of a series as a function of a time index t, such as the value one
// step ahead, S(t+1), or the first difference one step back, dS(t-1). The
// rule-learning predictors describe what their rules talk about with such
// views. A variable reads the series it is bound to (not owned); variables
// are shared between predictors, and each predictor binds them to itself
// before it reads them.

#include <string>

namespace norva {
namespace data {

class Serie;

class PredictorVariable {
public:
    virtual ~PredictorVariable() = default;

    virtual void setData(Serie* s) = 0;
    // The first time at which the variable is defined.
    virtual int begin() const = 0;
    // One past the last such time; at most begin() when there is none.
    virtual int end() const = 0;
    // The variable's value at time t; throws std::out_of_range outside
    // [begin(), end()) and std::logic_error when bound to no series.
    virtual double getValue(int t) = 0;
    // The series value that the variable's value x at time t stands for.
    virtual double setValue(int t, double x) = 0;
    virtual std::string signature() const = 0;
    // The time t at which the variable refers to series index i.
    virtual int getIndexOfTime(int i) const = 0;
};

// Throws std::out_of_range "Index t out of range <first, end - 1>", the
// series' own pattern.
[[noreturn]] void throw_time_out_of_range(long long t, int first, int end);

} // namespace data
} // namespace norva
