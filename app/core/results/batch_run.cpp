#include "app/core/results/batch_run.h"

#include "app/core/computation_failure.h"
#include "app/core/result_commands.h"
#include "app/core/results/output_file.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/process_heap.h"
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

// What the batch did and left undone, for the message at its end.
struct BatchOutcome {
    explicit BatchOutcome(const std::vector<std::string>& chosen) : names(chosen) { }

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
    std::size_t analysed = 0; // files whose report and figures line were written
    bool stopped = false;
    std::string failure; // what ended the batch early; empty when nothing did
    std::vector<std::pair<std::string, std::string>> unwritten;
};

std::string joined(const std::vector<std::string>& names, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < names.size(); ++i)
        text += (i > from ? ", " : "") + names[i];
    return text;
}

// "The batch ended at b.txt, file 2 of 3: <failure>" (or "was stopped at"),
// the files not analysed and the outputs not written, a line each; empty
// when every file was analysed and every output written.
std::string end_message(const BatchOutcome& outcome)
{
    const std::vector<std::string>& names = outcome.names;
    const std::size_t total = names.size();
    const auto at = [&](std::size_t i) {
        return names[i] + ", file " + std::to_string(i + 1) + " of " + std::to_string(total);
    };
    std::string text;
    if (!outcome.failure.empty() && outcome.analysed < total)
        text = "The batch ended at " + at(outcome.analysed) + ": " + outcome.failure;
    else if (outcome.stopped && outcome.analysed < total)
        text = "The batch was stopped at " + at(outcome.analysed - 1) + ".";
    if (!text.empty())
        text += "\nNot analysed (no report, best-forecast file or figures line): "
            + joined(names, outcome.analysed) + ".";
    if (!outcome.unwritten.empty()) {
        text += std::string(text.empty() ? "" : "\n") + "Not written: ";
        for (std::size_t i = 0; i < outcome.unwritten.size(); ++i) {
            const auto& [name, why] = outcome.unwritten[i];
            text += (i > 0 ? ", " : "") + name + (why.empty() ? "" : " (" + why + ")");
        }
        text += ".";
    }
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

    void append(const std::string& line)
    {
        if (failed_ || line.empty())
            return;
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
    void fail(bool opened, int reason)
    {
        failed_ = true;
        outcome_.failedToWrite(WriteFailure{path_, opened, reason});
    }

    std::string path_;
    BatchOutcome& outcome_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// The report of one file, unless its name is one of the batch's inputs.
void write_report(const std::string& path, norva::data::DataAnalyzer& analyzer,
                  BatchOutcome& outcome)
{
    if (is_input(outcome.names, std::filesystem::path(path).filename().string())) {
        outcome.skippedInput(path);
        return;
    }
    if (const auto failure
        = write_output_file(path, [&](std::ostream& os) { analyzer.report(os); }))
        outcome.failedToWrite(*failure);
}

// Ends the computation however the loop is left: the last analyzer goes
// first, then the dialog's button reads "Recompute" again.
class ComputationScope {
public:
    explicit ComputationScope(ResultHost& host) : host_(host) { host_.startComputation(); }
    ~ComputationScope()
    {
        host_.replaceAnalyzer(nullptr);
        norva::data::release_free_heap();
        host_.endComputation();
    }
    ComputationScope(const ComputationScope&) = delete;
    ComputationScope& operator=(const ComputationScope&) = delete;

private:
    ResultHost& host_;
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
        outcome.failure = run_computation([&] {
            for (const std::string& name : names) {
                const std::string path = (dir / name).string();
                host.setDataFile(path);
                host.replaceAnalyzer(nullptr);
                norva::data::check_analysis_memory(settings, path, true);
                host.replaceAnalyzer(std::make_unique<norva::data::DataAnalyzer>(&settings, 12u));
                norva::data::DataAnalyzer& analyzer = *host.currentAnalyzer();
                analyzer.analyze(path);
                if (const auto& failure = analyzer.bestFileFailure)
                    outcome.failedToWrite(*failure);
                write_report(path + ".out", analyzer, outcome);
                std::ostringstream figures;
                figures.imbue(std::locale::classic());
                analyzer.writeStats(figures);
                stats.append(figures.str());
                ++outcome.analysed;
                settings.watchGUI();
                if (settings.stopRequested) {
                    outcome.stopped = true;
                    break;
                }
            }
        });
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
