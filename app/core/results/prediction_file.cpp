/*
 * Writes the two prediction files. write_predictions walks the chart's curves in order, and
 * write_selected_prediction takes a single curve. Both skip a curve whose variant index is outside
 * the list, and both hand the formatting of a curve's header, separator and values to write_group.
 */
#include "app/core/results/prediction_file.h"

#include "app/core/number_text.h"
#include "forecasting/analysis/analyse_info.h"

#include <new>
#include <ostream>

namespace palvex {
namespace app {

namespace {

bool in_list(const std::vector<norva::data::AnalyseInfo>& variants, int index)
{
    // The sign is checked before the size_t cast, so the series curve's -1 is refused rather than
    // wrapping to a huge index.
    return index >= 0 && static_cast<std::size_t>(index) < variants.size();
}

// The three lines of one curve; the last without its line end.
void write_group(std::ostream& os, const char* label, norva::data::AnalyseInfo& info,
                 const SavedCurve& curve)
{
    os << label << curve.variant << ", " << info.name
       << ", validation error: " << g_text(info.validationError)
       << ", testing error: " << g_text(info.testingError) << ", ";
    try {
        // The description is fetched into a local string first, so a getDescription that throws
        // adds nothing partial to the stream.
        const std::string description = info.predictor->getDescription();
        os << description;
    } catch (const std::bad_alloc&) {
        throw; // a file cut short by memory is not written
    } catch (...) {
        // The line then ends right after the testing error's ", ".
    }
    os << "\n-----------------\n";
    for (double y : curve.values)
        os << g_text(y) << ' ';
}

} // namespace

void write_predictions(std::ostream& os, const std::string& serieName,
                       std::vector<norva::data::AnalyseInfo>& variants,
                       const std::vector<SavedCurve>& curves)
{
    os << serieName << ": \n";
    for (const SavedCurve& curve : curves) {
        if (!in_list(variants, curve.variant))
            continue;
        write_group(os, "Prediction No.:", variants[static_cast<std::size_t>(curve.variant)],
                    curve);
        // write_group leaves the values line open, so each group is ended here; two saved curves
        // thus give six lines after the name line, all ended.
        os << '\n';
    }
}

void write_selected_prediction(std::ostream& os, const std::string& serieName,
                               std::vector<norva::data::AnalyseInfo>& variants,
                               const SavedCurve& curve)
{
    if (!in_list(variants, curve.variant))
        return;
    os << serieName << ": \n";
    write_group(os, "selected prediction No.:", variants[static_cast<std::size_t>(curve.variant)],
                curve);
}

} // namespace app
} // namespace palvex
