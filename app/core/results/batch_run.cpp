#include "app/core/results/batch_run.h"

#include "app/core/result_commands.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <locale>
#include <memory>

namespace palvex {
namespace app {

const char* const stats_file_name = "stats.txt";

namespace {

// An output file of the batch. When its name is one of the batch's inputs
// it stays closed, so that nothing the user chose is overwritten; writes
// into it are then lost like those into a file that cannot be created.
class BatchOutput {
public:
    BatchOutput(const std::filesystem::path& folder, const std::string& name,
                const std::vector<std::string>& inputs)
    {
        stream_.imbue(std::locale::classic());
        if (std::find(inputs.begin(), inputs.end(), name) == inputs.end())
            stream_.open(folder / name, std::ios::out | std::ios::trunc);
    }
    std::ostream& stream() { return stream_; }

private:
    std::ofstream stream_;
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
    for (const std::string& name : names) {
        const std::string path = (dir / name).string();
        host.setDataFile(path);
        host.replaceAnalyzer(nullptr);
        host.replaceAnalyzer(std::make_unique<norva::data::DataAnalyzer>(&settings, 12u));
        norva::data::DataAnalyzer& analyzer = *host.currentAnalyzer();
        analyzer.analyze(path);
        {
            BatchOutput report(dir, name + ".out", names);
            analyzer.report(report.stream());
        }
        analyzer.writeStats(stats.stream());
        stats.stream().flush();
        settings.watchGUI();
        if (settings.stopRequested)
            break;
    }
}

} // namespace app
} // namespace palvex
