#pragma once

// An ordered list of predictor variables, the last one being the output,
// that turns a series into the data matrix of rule learning: one row per
// time at which every variable is defined. Copies share the variable
// objects.

#include "forecasting/linguistic/predictor_variable.h"
#include "numerics/core/yasper.h"
#include "numerics/linalg/double_matrix.h"
#include "numerics/linalg/double_vector.h"

#include <string>
#include <vector>

namespace norva {
namespace data {

class VariableArray {
public:
    VariableArray() = default;
    VariableArray(const VariableArray&) = default;
    VariableArray& operator=(const VariableArray&) = default;

    void addVariable(yasper::ptr<PredictorVariable> v);
    // Both throw std::out_of_range when there is no such variable.
    yasper::ptr<PredictorVariable> getVariable(unsigned i) const;
    yasper::ptr<PredictorVariable> getOutputVariable() const;
    unsigned dimension() const { return unsigned(variables.size()); }

    void setData(Serie* s);
    // The largest begin() of the variables, at least 0.
    int begin() const;
    // The smallest end() of the variables; 0 for an empty array.
    int end() const;
    // end() - begin(); 0 or less when no time suits every variable.
    int size() const;

    // Every variable's value at t, in order; the inputs' values (all but the
    // last variable).
    doubleVector getValues(int t);
    doubleVector getInputValues(int t);
    // One row per time from begin() to end() - 1, one column per variable;
    // no rows when size() is not positive.
    doubleMatrix getValues();

    // "S(t-1) & dS(t-1) --> S(t+1)": the inputs, then the output.
    std::string signature() const;

private:
    std::vector<yasper::ptr<PredictorVariable>> variables;
};

} // namespace data
} // namespace norva
