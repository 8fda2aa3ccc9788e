#include "app/core/results/batch_run.h"

#include "app/core/computation_failure.h"
#include "app/core/result_commands.h"
#include "app/core/results/output_file.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace palvex {
namespace app {

const char* const stats_file_name = "stats.txt";

namespace {

// An output file of the batch. When its name is one of the batch's inputs
// it stays closed, so that nothing the user chose is overwritten, and its
// text is dropped. Either way, and when the file cannot be written, the
// batch goes on and says so once on standard error.
class BatchOutput {
public:
    BatchOutput(const std::filesystem::path& folder, const std::string& name,
                const std::vector<std::string>& inputs)
        : path_((folder / name).string())
    {
        if (std::find(inputs.begin(), inputs.end(), name) == inputs.end())
            file_ = std::make_unique<OutputFile>(path_);
        else
            std::cerr << "palvex: '" << path_ << "' not written: it is one of the batch's inputs\n";
        if (file_ && !file_->opened())
            report();
    }
    ~BatchOutput() { finish(); }
    BatchOutput(const BatchOutput&) = delete;
    BatchOutput& operator=(const BatchOutput&) = delete;

    std::ostream& stream() { return file_ ? file_->stream() : dropped_; }

    // Everything written so far reaches the file, or the failure is told.
    void flush()
    {
        if (file_ && file_->opened() && !reported_ && !file_->stream().flush())
            report();
    }
    void finish()
    {
        if (file_ && !file_->finish() && !reported_)
            report();
    }

private:
    void report()
    {
        reported_ = true;
        std::cerr << "palvex: " << write_failure_text(path_, file_->errorNumber()) << "\n";
    }

    std::string path_;
    std::unique_ptr<OutputFile> file_;
    std::ofstream dropped_; // never opened
    bool reported_ = false;
};

// Ends the computation however the loop is left: the last analyzer goes
// first, then the dialog's button reads "Recompute" again.
class ComputationScope {
public:
    explicit ComputationScope(ResultHost& host) : host_(host) { host_.startComputation(); }
    ~ComputationScope()
    {
        host_.replaceAnalyzer(nullptr);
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
    BatchOutput stats(dir, stats_file_name, names);
    norva::data::Settings& settings = host.settingsRecord();

    ComputationScope computation(host);
    const std::string failure = run_computation([&] {
        for (const std::string& name : names) {
            const std::string path = (dir / name).string();
            host.setDataFile(path);
            host.replaceAnalyzer(nullptr);
            host.replaceAnalyzer(std::make_unique<norva::data::DataAnalyzer>(&settings, 12u));
            norva::data::DataAnalyzer& analyzer = *host.currentAnalyzer();
            analyzer.analyze(path);
            if (const auto& failure = analyzer.bestFileFailure)
                std::cerr << "palvex: " << write_failure_text(failure->path, failure->errorNumber)
                          << "\n";
            {
                BatchOutput report(dir, name + ".out", names);
                analyzer.report(report.stream());
            }
            analyzer.writeStats(stats.stream());
            stats.flush();
            settings.watchGUI();
            if (settings.stopRequested)
                break;
        }
    });
    if (!failure.empty())
        std::cerr << "palvex: " << failure << "\n";
}

} // namespace app
} // namespace palvex
