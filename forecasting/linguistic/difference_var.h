#pragma once

// The order-th difference of S with lag step, at t + shift: the difference
// of its source at t and at t - step, the source being S(t + shift) for the
// first order and the difference of one order less otherwise.

#include "forecasting/linguistic/predictor_variable.h"
#include "numerics/core/yasper.h"

namespace norva {
namespace data {

class DifferenceVar : public PredictorVariable {
public:
    // Throws std::invalid_argument for order 0.
    DifferenceVar(int shift, unsigned order, unsigned step);

    void setData(Serie* s) override;
    // The source's begin() + step.
    int begin() const override;
    int end() const override;
    double getValue(int t) override;
    // The source's setValue of its value at t - step plus x.
    double setValue(int t, double x) override;
    // "dS(t-1)", "d2S(t-3)", "dS2(t+2)".
    std::string signature() const override;
    int getIndexOfTime(int i) const override;

protected:
    void initSource();

private:
    // t - step, checked against the range of int.
    int earlier(int t) const;

    yasper::ptr<PredictorVariable> source;
    int shift;
    unsigned order;
    unsigned step;
};

} // namespace data
} // namespace norva
