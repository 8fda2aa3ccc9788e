#pragma once

// Recompute, the redraw and the two saves on a ResultHost (the main
// window), apart from any window so that tests drive them with a fake
// host. make_result_commands hands them to the window as ResultCommands.

#include <memory>
#include <string>

namespace norva {
namespace data {
class Settings;
struct SerieInfo;
} // namespace data
} // namespace norva

namespace palvex {
namespace app {

class ResultCommands;
class ResultHost;

// The first series result of the host's analysis; null when there is no
// analysis or it found no series.
norva::data::SerieInfo* shown_result(ResultHost& host);

// Replaces the analyzer by a new one over the settings record, analyses the
// opened file, draws the result, tells the user when the best-forecast file
// could not be written and puts analysis_status on the status line.
// Nothing without an opened file. Throws TooManyVariants (variant_count.h)
// for choices whose analysis of the file needs more memory than the
// machine holds, counting that of the current analysis as room it gets
// back, before the current analysis is touched, so that it stays. The
// memory the current analysis frees goes back to the system.
void recompute_analysis(ResultHost& host);

// What the status line says after an analysis: that the series is shorter
// than its validation and testing parts together, and what the analysis
// said when its best variant could not forecast the future values; empty
// when there is nothing to say.
std::string analysis_status(const norva::data::SerieInfo& result,
                            const norva::data::Settings& settings);

// Clears chart and text pane and draws the current analysis with the
// record's number of variants, validation and prediction lengths. Without
// an analysis the window is left as it is. A view that cannot be built
// (std::bad_alloc) is thrown before the chart is cleared.
void draw_results(ResultHost& host);

// Writes the predictions file ("Save all") of every prediction curve that
// the chart holds, in chart order, to path. Returns false, writing no
// file, when there is no series result; and false when the file cannot be
// written, which the host shows to the user.
bool save_predictions(ResultHost& host, const std::string& path);

// Writes the selected-prediction file of chart curve `curve` to path.
// Returns false, writing no file, when there is no series result or the
// curve is not one that a variant drew; and false, shown by the host, when
// the file cannot be written.
bool save_selected(ResultHost& host, const std::string& path, int curve);

// The commands above (and the batch of batch_run.h) as the window's
// ResultCommands; batch and the saves do nothing while a computation runs.
std::unique_ptr<ResultCommands> make_analysis_commands(ResultHost& host);

} // namespace app
} // namespace palvex
