#pragma once

// S(t + shift): the value of the bound series shift places from t.

#include "forecasting/linguistic/predictor_variable.h"

namespace norva {
namespace data {

class ValueVar : public PredictorVariable {
public:
    explicit ValueVar(int shift);

    void setData(Serie* s) override;
    // max(0, -shift).
    int begin() const override;
    // The series' end() less a positive shift, else the series' end().
    int end() const override;
    // s[t + shift] through the series' operator[], so a predictor answers
    // indices past its known values with its forecasts.
    double getValue(int t) override;
    double setValue(int t, double x) override;
    // "S(t)", "S(t+1)", "S(t-2)".
    std::string signature() const override;
    int getIndexOfTime(int i) const override;

private:
    Serie* serie = nullptr;
    int shift;
};

// The shift written after "t": nothing for 0, "+1", "-2".
std::string shift_text(int shift);

} // namespace data
} // namespace norva
