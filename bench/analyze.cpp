// Analyses each series file named on the command line and prints, per file,
// the number of variants and the seconds taken, then the total.
//
//   analyze [options] FILE...
//
// Starts from the methods dialog's default settings; the options change
// them. Each file's best-forecast file is written next to it, or into the
// folder given with --out (the series file is then copied there first).
// With --report the batch report is written too, as the batch writes it
// (FILE + ".out"), and its seconds are printed and counted apart.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/core/computation_failure.h"
#include "app/core/results/output_file.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/analysis/variant_count.h"

namespace {

// Empty progress and event hooks, so the analysis runs with no window. setSearchGauge is not
// overridden and keeps the base behaviour.
struct QuietSettings : norva::data::Settings {
    void setGauge(int, int) override { }
    void watchGUI() override { }
};

void usage()
{
    std::cerr
        << "usage: analyze [options] FILE...\n"
           "  --validation N  --testing N  --prediction N   part lengths\n"
           "  --inv on|off  --avg on|off                      trend kinds\n"
           "  --linear on|off  --winters on|off  --second-order on|off\n"
           "  --rule on|off  --ling on|off  --indep on|off     fuzzy families\n"
           "  --additive on|off  --multiplicative on|off     decompositions\n"
           "  --season FROM TO  --second-order-k FROM TO  --period FROM TO\n"
           "  --rule-inputs FROM TO  --total FROM TO\n"
           "  --value on|off  --difference on|off  --second-difference on|off\n"
           "  --value-lag FROM TO  --difference-lag FROM TO  --second-difference-lag FROM TO\n"
           "  --classic        every non-fuzzy family on, fuzzy families off\n"
           "  --out DIR        analyse copies of the files in DIR\n"
           "  --report         write each file's batch report (FILE.out) and time it\n";
}

// Accepts only a whole base-10 number that fills the text, between −1,000,000 and 1,000,000.
// Examples: "12x" fails because end stops at 'x'. "" fails because end equals text. "2000000"
// fails on the bound. out is written only on success.
bool parse_int(const char* text, int& out)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || v < -1000000 || v > 1000000)
        return false;
    out = int(v);
    return true;
}

// Case-sensitive: exactly "on" or "off"; "On" or "1" fails and leaves out unchanged.
bool parse_switch(const char* text, bool& out)
{
    if (std::strcmp(text, "on") == 0) {
        out = true;
        return true;
    }
    if (std::strcmp(text, "off") == 0) {
        out = false;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    ignoreFileSizeSignal(); // a file-size limit fails the write as "File too large"
    QuietSettings s;
    std::string outDir;
    bool report = false;
    std::vector<std::string> files;

    // least is checked only after the value has been parsed and stored. A number that is too small
    // is rejected, but it has already been written into the settings before the program exits.
    struct IntFlag {
        const char* name;
        int* value;
        int least;
    };
    struct RangeFlag {
        const char* name;
        int* from;
        int* to;
    };
    struct BoolFlag {
        const char* name;
        bool* value;
    };
    // The validation part needs at least one value; testing and prediction may be 0.
    const IntFlag ints[] = {{"--validation", &s.validationLength, 1},
                            {"--testing", &s.testingLength, 0},
                            {"--prediction", &s.predictionLength, 0}};
    // Each FROM and TO are parsed independently; nothing here checks that FROM ≤ TO.
    const RangeFlag ranges[]
        = {{"--season", &s.seasonFrom, &s.seasonTo},
           {"--second-order-k", &s.secondOrderFrom, &s.secondOrderTo},
           {"--period", &s.periodFrom, &s.periodTo},
           {"--rule-inputs", &s.ruleInputsFrom, &s.ruleInputsTo},
           {"--total", &s.totalFrom, &s.totalTo},
           {"--value-lag", &s.valueLagFrom, &s.valueLagTo},
           {"--difference-lag", &s.differenceLagFrom, &s.differenceLagTo},
           {"--second-difference-lag", &s.secondDifferenceLagFrom, &s.secondDifferenceLagTo}};
    const BoolFlag bools[] = {{"--inv", &s.invTrend},
                              {"--avg", &s.avgTrend},
                              {"--linear", &s.linear},
                              {"--winters", &s.winters},
                              {"--second-order", &s.secondOrder},
                              {"--rule", &s.linguisticOld},
                              {"--ling", &s.linguisticNew},
                              {"--indep", &s.linguisticIndependent},
                              {"--value", &s.useValue},
                              {"--difference", &s.useDifference},
                              {"--second-difference", &s.useSecondDifference},
                              {"--additive", &s.additive},
                              {"--multiplicative", &s.multiplicative}};

    // Each argument is compared with the three flag tables in turn. A matching flag consumes its
    // values by advancing i. Example: "--season 2 5" sets seasonFrom 2 and seasonTo 5, and the
    // loop continues at the argument after 5.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool known = false;
        for (const IntFlag& f : ints)
            if (std::strcmp(arg, f.name) == 0) {
                known = true;
                // The i + 1 >= argc test catches a flag given last with no value, such as
                // "--testing" at the end. That exits with 2 before argv is read past its end.
                if (i + 1 >= argc || !parse_int(argv[++i], *f.value) || *f.value < f.least) {
                    std::cerr << arg << ": expects a whole number of " << f.least << " or more\n";
                    return 2;
                }
            }
        for (const RangeFlag& f : ranges)
            if (std::strcmp(arg, f.name) == 0) {
                known = true;
                // Both values must be present and valid. i is advanced by 2 only after both have
                // parsed.
                if (i + 2 >= argc || !parse_int(argv[i + 1], *f.from)
                    || !parse_int(argv[i + 2], *f.to)) {
                    std::cerr << arg << ": expects two whole numbers FROM TO\n";
                    return 2;
                }
                i += 2;
            }
        for (const BoolFlag& f : bools)
            if (std::strcmp(arg, f.name) == 0) {
                known = true;
                if (i + 1 >= argc || !parse_switch(argv[++i], *f.value)) {
                    std::cerr << arg << ": expects on or off\n";
                    return 2;
                }
            }
        if (known)
            continue;
        // The arguments apply in order. A flag before --classic is overwritten by it, and a flag
        // after it overrides it. Example: "--ling on --classic" leaves ling off.
        if (std::strcmp(arg, "--classic") == 0) {
            s.invTrend = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
            s.additive = s.multiplicative = true;
            s.linguisticOld = s.linguisticNew = s.linguisticIndependent = false;
        } else if (std::strcmp(arg, "--report") == 0) {
            report = true;
        } else if (std::strcmp(arg, "--out") == 0) {
            if (i + 1 >= argc) {
                std::cerr << "--out: expects a folder\n";
                return 2;
            }
            outDir = argv[++i];
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            usage();
            return 0;
        } else if (arg[0] == '-' && arg[1] == '-') {
            std::cerr << "unknown option " << arg << '\n';
            usage();
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    // Exit codes: 2 for command-line errors and a missing file list, 1 for failures during the
    // run, 0 otherwise.
    if (files.empty()) {
        usage();
        return 2;
    }

    namespace fs = std::filesystem;
    if (!outDir.empty()) {
        std::error_code ec;
        fs::create_directories(outDir, ec);
        if (ec) {
            std::cerr << "cannot create " << outDir << ": " << ec.message() << '\n';
            return 1;
        }
    }

    using clock = std::chrono::steady_clock;
    double total = 0;
    double reportTotal = 0;
    // Memory that runs out ends the run as it ends the window's computation.
    try {
        for (const std::string& file : files) {
            std::string path = file;
            if (!outDir.empty()) {
                // Each copy is named by the file's bare name in DIR and replaces any file already
                // there. Example: a/x.csv and b/x.csv both become DIR/x.csv in turn.
                path = (fs::path(outDir) / fs::path(file).filename()).string();
                std::error_code ec;
                fs::copy_file(file, path, fs::copy_options::overwrite_existing, ec);
                if (ec) {
                    std::cerr << "cannot copy " << file << ": " << ec.message() << '\n';
                    return 1;
                }
            }
            // The timing starts before the memory check and the construction, so a file's seconds
            // cover them and the analysis, but not the report.
            const auto start = clock::now();
            std::unique_ptr<norva::data::DataAnalyzer> made;
            try {
                // TooManyVariants ends the whole run here with 1. Other exceptions pass through,
                // and std::bad_alloc reaches the outer handler.
                norva::data::check_analysis_memory(s, path, report);
                made = std::make_unique<norva::data::DataAnalyzer>(&s, 12);
            } catch (const norva::data::TooManyVariants& e) {
                std::cerr << "analyze: " << e.what() << '\n';
                return 1;
            }
            norva::data::DataAnalyzer& analyzer = *made;
            analyzer.analyze(path);
            // A best-forecast file that could not be written is reported, but the timing line is
            // still printed and the run goes on with the next file.
            if (const auto& failure = analyzer.bestFileFailure)
                std::cerr << "analyze: cannot write " << failure->path << ": "
                          << std::strerror(failure->errorNumber) << '\n';
            const double seconds = std::chrono::duration<double>(clock::now() - start).count();
            total += seconds;
            std::printf("%s: %zu variants, %.3f s", file.c_str(), analyzer.globalResults.size(),
                        seconds);
            if (report) {
                const auto reportStart = clock::now();
                // The report is timed apart and added only to reportTotal, never to the analysis
                // total.
                const auto failure = palvex::app::write_output_file(
                    path + ".out", [&](std::ostream& os) { analyzer.report(os); });
                const double reportSeconds
                    = std::chrono::duration<double>(clock::now() - reportStart).count();
                reportTotal += reportSeconds;
                std::printf(", report %.3f s", reportSeconds);
                // A report that fails to write ends its line, then ends the whole run with 1;
                // later files are not analysed.
                if (failure) {
                    std::printf("\n");
                    std::cerr << "analyze: " << palvex::app::write_failure_text(*failure) << '\n';
                    return 1;
                }
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    } catch (const std::bad_alloc&) {
        // Ends any partly printed file line, so the error message starts on its own line.
        std::printf("\n");
        std::fflush(stdout);
        std::cerr << "analyze: " << palvex::app::computation_failure_text(std::current_exception())
                  << '\n';
        return 1;
    }
    // The total counts every file named, since any failure returns before this point.
    std::printf("total: %zu files, %.3f s", files.size(), total);
    if (report)
        std::printf(", reports %.3f s", reportTotal);
    std::printf("\n");
    return 0;
}
