#pragma once

// The two prediction files of the methods dialog's save buttons. Both start
// with the series name and ": " on a line of its own; then each saved
// curve gets three lines: the variant that drew it ("Prediction No.:<list
// index>, <name>, validation error: <e>, testing error: <e>, <description>"),
// 17 hyphens, and the curve's values, each followed by a blank. The
// selected-prediction file says "selected prediction No.:" and ends right
// after the blank of its last value. Numbers are written as "%g" writes
// them, whatever the stream's locale.

#include <iosfwd>
#include <string>
#include <vector>

namespace norva {
namespace data {
struct AnalyseInfo;
}
} // namespace norva

namespace palvex {
namespace app {

// One prediction curve as the chart holds it, with the list index of the
// variant that drew it.
struct SavedCurve {
    int variant = -1;
    std::vector<double> values;
};

// "Save all": every curve in order. A curve whose variant is not in the
// list (the series curve, -1) is left out.
void write_predictions(std::ostream& os, const std::string& serieName,
                       std::vector<norva::data::AnalyseInfo>& variants,
                       const std::vector<SavedCurve>& curves);

// "Save selected": one curve, no line end after its values. Writes nothing
// when the curve's variant is not in the list.
void write_selected_prediction(std::ostream& os, const std::string& serieName,
                               std::vector<norva::data::AnalyseInfo>& variants,
                               const SavedCurve& curve);

} // namespace app
} // namespace palvex
