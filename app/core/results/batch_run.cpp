#include "app/core/results/batch_run.h"

#include "app/core/computation_failure.h"
#include "app/core/result_commands.h"
#include "app/core/results/output_file.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/process_heap.h"
#include "forecasting/analysis/serie_info.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/analysis/variant_count.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

namespace palvex {
namespace app {

const char* const stats_file_name = "stats.txt";

namespace {

const char* const input_reason = "it is one of the batch's inputs";

bool is_input(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Which outputs of one file were written.
struct FileOutputs {
    bool report = false;
    bool best = false;
    bool figures = false;

    bool any() const { return report || best || figures; }
};

// A file whose analysis a stop ended: how many of its variants were
// evaluated, and whether the stop came in the search for a variant that
// forecasts the future values in place of the best one.
struct StoppedFile {
    std::size_t evaluated;
    std::size_t variants;
    bool inSearch;
};

// What the batch did and left undone, for the message at its end.
struct BatchOutcome {
    explicit BatchOutcome(const std::vector<std::string>& chosen) : names(chosen) { }

    // The next file is taken: it is the file in hand until the next one.
    void take()
    {
        ++taken;
        inHand = FileOutputs();
        inHandDone = false;
    }
    // An output not written, named without folder, and why.
    void notWritten(const std::string& path, const std::string& why)
    {
        unwritten.emplace_back(std::filesystem::path(path).filename().string(), why);
    }
    // An output left unwritten because its name is one of the inputs: told
    // on standard error at once.
    void skippedInput(const std::string& path)
    {
        std::cerr << "palvex: '" << path << "' not written: " << input_reason << "\n";
        notWritten(path, input_reason);
    }
    // An output that could not be written: told on standard error at once.
    void failedToWrite(const WriteFailure& failure)
    {
        std::cerr << "palvex: " << write_failure_text(failure) << "\n";
        notWritten(failure.path,
                   failure.errorNumber != 0 ? std::strerror(failure.errorNumber) : "");
    }

    const std::vector<std::string>& names;
    std::size_t taken = 0;             // files made the opened one, the last being the file in hand
    FileOutputs inHand;                // what was written for the file in hand
    bool inHandDone = false;           // every step of the file in hand ran
    std::vector<std::string> noSeries; // files that hold no series
    std::optional<StoppedFile> stoppedIn; // the file in hand, when a stop ended its analysis
    bool stopped = false;                 // a stop ended the batch after the file in hand
    std::string failure;                  // what ended the batch early; empty when nothing did
    std::vector<std::pair<std::string, std::string>> unwritten;
};

std::string joined(const std::vector<std::string>& names, std::size_t from, const char* last = ", ")
{
    std::string text;
    for (std::size_t i = from; i < names.size(); ++i)
        text += (i == from ? "" : i + 1 == names.size() ? last : ", ") + names[i];
    return text;
}

// "b.txt has its best-forecast file, but no report or figures line."
std::string outputs_text(const std::string& name, const FileOutputs& outputs)
{
    std::vector<std::string> written, missing;
    const std::pair<bool, const char*> all[] = {{outputs.report, "report"},
                                                {outputs.best, "best-forecast file"},
                                                {outputs.figures, "figures line"}};
    for (const auto& [done, what] : all)
        (done ? written : missing).push_back(what);
    std::string text = name + " has its " + joined(written, 0, " and ");
    if (!missing.empty())
        text += ", but no " + joined(missing, 0, " or ");
    return text + ".";
}

// What ended the batch and at which file ("The batch ended at b.txt, file 2
// of 3: <failure>", or that it was stopped), what was written for the file
// in hand when an error ended the batch part-way through it, the files not
// analysed and the outputs not written, a line each; empty when every file
// was analysed and every output written.
std::string end_message(const BatchOutcome& outcome)
{
    const std::vector<std::string>& names = outcome.names;
    const std::size_t total = names.size();
    const std::size_t inHand = outcome.taken > 0 ? outcome.taken - 1 : 0;
    const auto at = [&](std::size_t i) {
        return names[i] + ", file " + std::to_string(i + 1) + " of " + std::to_string(total);
    };
    std::vector<std::string> lines;
    // The files from here on have no output at all.
    std::size_t untouched = outcome.taken;
    if (!outcome.failure.empty() && total > 0) {
        lines.push_back("The batch ended " + std::string(outcome.inHandDone ? "after " : "at ")
                        + at(inHand) + ": " + outcome.failure);
        if (!outcome.inHand.any())
            untouched = inHand;
        else if (!outcome.inHandDone)
            lines.push_back(outputs_text(names[inHand], outcome.inHand));
    } else if (const auto& s = outcome.stoppedIn) {
        if (s->inSearch)
            lines.push_back("The batch was stopped at " + at(inHand)
                            + ", in the search for a variant that can forecast the future "
                              "values: its best-forecast file holds none.");
        else
            lines.push_back("The batch was stopped at " + at(inHand) + ", after "
                            + std::to_string(s->evaluated) + " of " + std::to_string(s->variants)
                            + " variants: its report, best-forecast file and figures line cover "
                              "those.");
    } else if (outcome.stopped && outcome.taken < total) {
        lines.push_back("The batch was stopped after " + at(inHand) + ".");
    }
    if (untouched < total)
        lines.push_back("Not analysed (no report, best-forecast file or figures line): "
                        + joined(names, untouched) + ".");
    if (!outcome.noSeries.empty())
        lines.push_back("Not analysed, holding no series (an empty report and best-forecast "
                        "file, no figures line): "
                        + joined(outcome.noSeries, 0) + ".");
    if (!outcome.unwritten.empty()) {
        std::string text = "Not written: ";
        for (std::size_t i = 0; i < outcome.unwritten.size(); ++i) {
            const auto& [name, why] = outcome.unwritten[i];
            text += (i > 0 ? ", " : "") + name + (why.empty() ? "" : " (" + why + ")");
        }
        lines.push_back(text + ".");
    }
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// "stats.txt", a log written file by file: opened (and emptied) only when
// its first line is ready, so that a batch that analyses nothing leaves the
// figures of the batch before as they were; each line is written at once.
// When its name is one of the batch's inputs it is never opened. A failure
// is told once, and the lines after it are dropped.
class FiguresLog {
public:
    FiguresLog(const std::filesystem::path& folder, BatchOutcome& outcome)
        : path_((folder / stats_file_name).string()), outcome_(outcome)
    {
        if (is_input(outcome.names, stats_file_name)) {
            outcome_.skippedInput(path_);
            failed_ = true;
        }
    }
    ~FiguresLog() { close(); }
    FiguresLog(const FiguresLog&) = delete;
    FiguresLog& operator=(const FiguresLog&) = delete;

    // True when the line was written.
    bool append(const std::string& line)
    {
        if (failed_ || line.empty())
            return false;
        if (!file_) {
            file_ = std::fopen(path_.c_str(), "we");
            if (!file_)
                return fail(false, errno);
        }
        // Flushed at once: the line is in the file, and a failed write
        // leaves its own reason in errno.
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()
            || std::fflush(file_) != 0)
            return fail(true, errno);
        return true;
    }
    void close()
    {
        if (!file_)
            return;
        std::FILE* file = file_;
        file_ = nullptr;
        if (std::fclose(file) != 0 && !failed_)
            fail(true, errno);
    }

private:
    bool fail(bool opened, int reason)
    {
        failed_ = true;
        outcome_.failedToWrite(WriteFailure{path_, opened, reason});
        return false;
    }

    std::string path_;
    BatchOutcome& outcome_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// The report of one file, unless its name is one of the batch's inputs.
// True when it was written.
bool write_report(const std::string& path, norva::data::DataAnalyzer& analyzer,
                  BatchOutcome& outcome)
{
    if (is_input(outcome.names, std::filesystem::path(path).filename().string())) {
        outcome.skippedInput(path);
        return false;
    }
    if (const auto failure
        = write_output_file(path, [&](std::ostream& os) { analyzer.report(os); })) {
        outcome.failedToWrite(*failure);
        return false;
    }
    return true;
}

// Ends the computation however the loop is left: the batch's last analyzer
// goes first (the window's own stays when the batch replaced none), then
// the dialog's button reads "Recompute" again.
class ComputationScope {
public:
    explicit ComputationScope(ResultHost& host) : host_(host) { host_.startComputation(); }
    ~ComputationScope()
    {
        if (replaced_)
            host_.replaceAnalyzer(nullptr);
        norva::data::release_free_heap();
        host_.endComputation();
    }
    ComputationScope(const ComputationScope&) = delete;
    ComputationScope& operator=(const ComputationScope&) = delete;

    // The batch puts analyzers of its own in the window's place.
    void replacing() { replaced_ = true; }

private:
    ResultHost& host_;
    bool replaced_ = false;
};

} // namespace

void run_batch(ResultHost& host, const std::string& folder, const std::vector<std::string>& names)
{
    const std::filesystem::path dir(folder);
    host.getSettings();
    BatchOutcome outcome(names);
    {
        FiguresLog stats(dir, outcome);
        norva::data::Settings& settings = host.settingsRecord();
        ComputationScope computation(host);
        // The analyzer of the file in hand; the window owns it.
        norva::data::DataAnalyzer* inHand = nullptr;
        outcome.failure = run_computation([&] {
            // A list beyond what the machine holds is refused before the
            // window's analysis and opened file are touched, as a
            // Recompute's is: the memory that analysis holds is room the
            // first file gets back.
            if (!names.empty()) {
                const norva::data::DataAnalyzer* shown = host.currentAnalyzer();
                norva::data::check_analysis_memory(settings, (dir / names.front()).string(), true,
                                                   shown ? shown->heldHeap() : 0);
            }
            computation.replacing();
            for (const std::string& name : names) {
                const std::string path = (dir / name).string();
                outcome.take();
                inHand = nullptr;
                host.setDataFile(path);
                host.replaceAnalyzer(nullptr);
                norva::data::check_analysis_memory(settings, path, true);
                host.replaceAnalyzer(std::make_unique<norva::data::DataAnalyzer>(&settings, 12u));
                inHand = host.currentAnalyzer();
                norva::data::DataAnalyzer& analyzer = *inHand;
                analyzer.analyze(path);
                outcome.inHand.best = analyzer.bestFileWritten;
                if (const auto& failure = analyzer.bestFileFailure)
                    outcome.failedToWrite(*failure);
                if (analyzer.serieResults.empty()) {
                    outcome.noSeries.push_back(name);
                } else if (settings.stopRequested) {
                    // A stop that ended the evaluation ends the search too,
                    // before its first try: that stop came in the evaluation.
                    const norva::data::SerieInfo& r = analyzer.serieResults.front();
                    outcome.stoppedIn = StoppedFile{r.evaluated, r.serieAnalyzer.size(),
                                                    r.searchStopped && !r.evaluationStopped};
                }
                outcome.inHand.report = write_report(path + ".out", analyzer, outcome);
                std::ostringstream figures;
                figures.imbue(std::locale::classic());
                analyzer.writeStats(figures);
                outcome.inHand.figures = stats.append(figures.str());
                outcome.inHandDone = true;
                settings.watchGUI();
                if (settings.stopRequested) {
                    outcome.stopped = true;
                    break;
                }
            }
        });
        // An analysis that failed part-way may have written its best-forecast
        // file already.
        if (inHand && !outcome.inHandDone)
            outcome.inHand.best = inHand->bestFileWritten;
        if (!outcome.failure.empty())
            std::cerr << "palvex: " << outcome.failure << "\n";
        stats.close();
    }
    const std::string message = end_message(outcome);
    if (!message.empty())
        host.showError(message);
}

} // namespace app
} // namespace palvex
