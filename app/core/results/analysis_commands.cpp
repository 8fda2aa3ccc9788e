/*
 * Runs, draws and saves the analysis held by a ResultHost. recompute_analysis() replaces the
 * host's analyzer, analyses the data file and calls draw_results(), which turns the first series
 * result into text lines and curves. The save functions gather curves from the chart and write
 * them through write_output_file(), reporting failures to the host. AnalysisCommands routes the
 * window's commands to these functions and ignores redraw, batch and the saves while a computation
 * runs. The result shown is always the front of the analyzer's serieResults, so nothing is drawn
 * or saved when that list is empty.
 */
#include "app/core/results/analysis_commands.h"

#include "app/core/computation_failure.h"
#include "app/core/result_commands.h"
#include "app/core/results/batch_run.h"
#include "app/core/results/output_file.h"
#include "app/core/results/prediction_file.h"
#include "app/core/results/result_view.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/process_heap.h"
#include "forecasting/analysis/serie_info.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/analysis/variant_count.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace palvex {
namespace app {

norva::data::SerieInfo* shown_result(ResultHost& host)
{
    norva::data::DataAnalyzer* analyzer = host.currentAnalyzer();
    // The returned pointer points into the analyzer's vector and is invalid once the analyzer is
    // replaced.
    if (!analyzer || analyzer->serieResults.empty())
        return nullptr;
    return &analyzer->serieResults.front();
}

void recompute_analysis(ResultHost& host)
{
    if (host.dataFile().empty())
        return;
    // A list beyond what the machine holds is refused before the analysis
    // shown is dropped, so that it stays shown, saved and redrawn as before;
    // the memory that analysis holds is room the new one gets back.
    norva::data::DataAnalyzer* shown = host.currentAnalyzer();
    norva::data::check_analysis_memory(host.settingsRecord(), host.dataFile(), false,
                                       shown ? shown->heldHeap() : 0);
    // The old analysis is dropped, and free heap released, before the new one is made, so the two
    // never hold memory at the same time.
    host.replaceAnalyzer(nullptr);
    norva::data::release_free_heap();
    host.replaceAnalyzer(std::make_unique<norva::data::DataAnalyzer>(&host.settingsRecord(), 12u));
    const std::string fileName = host.dataFile();
    norva::data::DataAnalyzer& analyzer = *host.currentAnalyzer();
    analyzer.analyze(fileName);
    // Drawing comes before the error message, so the user sees the results even when the
    // best-variant file failed.
    draw_results(host);
    if (const auto& failure = analyzer.bestFileFailure)
        host.showWriteError(*failure);
    const norva::data::SerieInfo* result = shown_result(host);
    // With no result, the empty text clears the status line.
    host.showStatus(result ? analysis_status(*result, host.settingsRecord()) : std::string());
}

std::string analysis_status(const norva::data::SerieInfo& result,
                            const norva::data::Settings& settings)
{
    // Negative lengths count as 0. For n = 10, v = 18 and t = 12, 10 < 30 gives "… holds 10
    // values, fewer than … (18 + 12): no variant was evaluated." For n = 40 no sentence is
    // written, and only a forecast note can remain, with a space between the two when both appear.
    const long long n = result.serie.size();
    const long long v = settings.validationLength > 0 ? settings.validationLength : 0;
    const long long t = settings.testingLength > 0 ? settings.testingLength : 0;
    std::string text;
    if (n < v + t)
        text = "The series holds " + std::to_string(n)
            + " values, fewer than its validation and testing parts together (" + std::to_string(v)
            + " + " + std::to_string(t) + "): no variant was evaluated.";
    if (!result.forecastNote.empty())
        text += (text.empty() ? "" : " ") + result.forecastNote;
    return text;
}

void draw_results(ResultHost& host)
{
    // With no analyzer the chart is left as it is; with an analyzer but no result the chart is
    // cleared.
    if (!host.currentAnalyzer())
        return;
    norva::data::SerieInfo* result = shown_result(host);
    if (!result) {
        host.resetPlot();
        return;
    }
    // Built before the chart is cleared: a view that cannot be built (memory
    // ran out) leaves the chart as it was.
    const ResultView view = build_result_view(*result, view_request(host.settingsRecord()));
    host.resetPlot();
    for (const ViewLine& line : view.lines)
        host.addInfo(line.text, line.colour);
    for (const ViewCurve& curve : view.curves)
        host.addCurve(curve.values, curve.colour, curve.width, curve.variant, curve.name,
                      curve.keepClearFrom);
}

namespace {

SavedCurve chart_curve(ResultHost& host, int curve)
{
    // Pairs the variant that drew the curve with its current y values.
    return SavedCurve{host.curveVariant(curve), host.curveValues(curve)};
}

// Writes the file and tells the user when it could not be written.
bool write_or_report(ResultHost& host, const std::string& path,
                     const std::function<void(std::ostream&)>& compose)
{
    const std::optional<WriteFailure> failure = write_output_file(path, compose);
    if (failure)
        host.showWriteError(*failure);
    return !failure;
}

} // namespace

bool save_predictions(ResultHost& host, const std::string& path)
{
    norva::data::SerieInfo* result = shown_result(host);
    if (!result)
        return false;
    std::vector<SavedCurve> curves;
    // Only curves a variant drew are saved; curves with variant -1 are skipped.
    for (int c = 0; c < host.curveCount(); ++c)
        if (host.curveVariant(c) >= 0)
            curves.push_back(chart_curve(host, c));
    // Returns false with no shown result; otherwise returns whether the file was written.
    return write_or_report(host, path, [&](std::ostream& os) {
        write_predictions(os, result->name, result->serieAnalyzer.results, curves);
    });
}

bool save_selected(ResultHost& host, const std::string& path, int curve)
{
    norva::data::SerieInfo* result = shown_result(host);
    if (!result || curve < 0 || curve >= host.curveCount())
        return false;
    const SavedCurve selected = chart_curve(host, curve);
    // An active curve of -1, or one not drawn by a listed variant, returns false without writing
    // or telling the user.
    if (selected.variant < 0
        || static_cast<std::size_t>(selected.variant) >= result->serieAnalyzer.results.size())
        return false;
    return write_or_report(host, path, [&](std::ostream& os) {
        write_selected_prediction(os, result->name, result->serieAnalyzer.results, selected);
    });
}

namespace {

class AnalysisCommands : public ResultCommands {
public:
    explicit AnalysisCommands(ResultHost& host) : host_(host) { }

    void recompute() override { recompute_analysis(host_); }

    void updateGraph() override
    {
        // The analysis in progress is never drawn; its own end draws it. A
        // drawing that fails (memory ran out) is said, the analysis kept.
        if (host_.computing())
            return;
        // A non-empty message from run_computation() means the drawing failed, and the message is
        // shown to the user.
        const std::string failure = run_computation([this] { draw_results(host_); });
        if (!failure.empty())
            host_.showError(failure);
    }

    void batch() override
    {
        if (host_.computing())
            return;
        std::vector<std::string> names;
        if (!host_.askBatchFiles(names))
            return;
        // The dialog made the files' folder the working folder.
        std::error_code error;
        // The error-code overload does not throw. When it fails, run_batch() receives an empty
        // folder.
        const std::filesystem::path folder = std::filesystem::current_path(error);
        run_batch(host_, error ? std::string() : folder.string(), names);
    }

    void saveSelected() override
    {
        // The save dialog is not shown unless there is a result to save.
        if (host_.computing() || !shown_result(host_))
            return;
        std::string path;
        if (!host_.askSaveFile(path))
            return;
        // The active curve may be -1 or a curve without a variant; save_selected() then writes
        // nothing.
        save_selected(host_, path, host_.activeCurve());
    }

    void saveAll() override
    {
        if (host_.computing() || !shown_result(host_))
            return;
        std::string path;
        if (host_.askSaveFile(path))
            save_predictions(host_, path);
    }

private:
    ResultHost& host_;
};

} // namespace

std::unique_ptr<ResultCommands> make_analysis_commands(ResultHost& host)
{
    return std::make_unique<AnalysisCommands>(host);
}

} // namespace app
} // namespace palvex
