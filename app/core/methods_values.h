#pragma once

// The values of the methods dialog's input controls, and their copy into
// the settings record shared with the analysis.

#include "app/core/methods_controls.h"
#include "forecasting/analysis/settings.h"

#include <map>

namespace palvex {
namespace app {

// One value per input control, by id: a spin's value, or 0 / 1 for a
// check box.
class MethodsValues {
public:
    // The values the dialog holds right after it is built.
    static MethodsValues effective_defaults();

    // The value of control id; throws std::out_of_range for an id that
    // is not an input control.
    int get(int id) const;
    // Sets the value of control id (std::out_of_range as get).
    void set(int id, int value);

private:
    std::map<int, int> values_;
};

// Copies every value into its field of the record, as the controls hold
// them (a lower bound above its upper bound is passed on unchanged). The
// stop request is left alone.
void copy_into(const MethodsValues& values, norva::data::Settings& settings);

// Copies one control's value into the record for the dialog's spin and
// update-UI handlers. While a computation runs the analysis must keep the
// choices it started with, so nothing is written then except the number of
// variants to show, which no analysis reads. Returns whether it wrote.
bool store_control_value(int id, int value, norva::data::Settings& settings, bool computing);

} // namespace app
} // namespace palvex
