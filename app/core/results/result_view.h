#pragma once

// What the main window shows of an analysis: for each of the first n
// variants of the series result, a thin curve that continues the series
// with the variant's validation forecast and its forecast of the future,
// and a text line in the same colour; then the series itself in black.

#include "app/core/rgb.h"
#include "numerics/linalg/double_vector.h"

#include <string>
#include <vector>

namespace norva {
namespace data {
struct AnalyseInfo;
class Settings;
struct SerieInfo;
} // namespace data
} // namespace norva

namespace palvex {
namespace app {

// One chart curve: its values at x = 0, 1, ..., its colour and pen width,
// the list index of the variant that drew it (-1 for the series), its
// name in the chart's key: "No.<index>" as the text pane numbers the
// variant, the series' name for the series; and the index of its first
// value from the validation part on (the forecasts, and the values they
// are scored on), which the chart's key keeps clear of before the rest,
// -1 when there is no such part.
struct ViewCurve {
    doubleVector values;
    Rgb colour;
    int width = 1;
    int variant = -1;
    std::string name;
    int keepClearFrom = -1;
};

// One line of the text pane (it ends with "\n") and its colour.
struct ViewLine {
    std::string text;
    Rgb colour;
};

struct ResultView {
    std::vector<ViewLine> lines;
    // The prediction curves in list order, the series curve last.
    std::vector<ViewCurve> curves;
};

// What a redraw reads from the settings record.
struct ViewRequest {
    int predictorCount = 0;   // n, variants to show
    int validationLength = 0; // v
    bool testing = false;     // a testing part is set
    int predictionLength = 0; // p, future values
};

ViewRequest view_request(const norva::data::Settings& settings);

// The text line of variant `index`: "No.<index> Predictor, name: <name>,
// validation error: <%g>[, testing error: <%g>][, <description>]\n". The
// testing error only with a testing part; the description is left out
// when it throws.
std::string info_line(norva::data::AnalyseInfo& info, int index, bool testing);

// Builds the view of one series result: the first n variants, and after
// them the variant that forecast the future values when the best one could
// not (result.futureVariant), when it is not among them. Each shown
// predictor is given the series without its last v values, then the whole
// series, so afterwards it holds the whole series (or what it held when its
// forecast failed). A variant whose validation forecast throws gets neither
// line nor curve, one whose future forecast throws a line and no curve;
// memory that runs out (std::bad_alloc) is no variant's failure and is
// thrown. When v is not below the series length (nothing to train on) or
// negative, the view is the series alone.
ResultView build_result_view(norva::data::SerieInfo& result, const ViewRequest& request);

} // namespace app
} // namespace palvex
