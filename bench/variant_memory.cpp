// The memory an analysis takes, from which the analyzer's memory need is
// worked out (forecasting/analysis/memory_need.h): for each of a table of
// variant lists, one per family and kind of fuzzy component and a few
// mixed ones, the growth of the resident set and of the address space
// from just before the list is built to the peak after its analysis and
// the window's drawing of its best variants (a Recompute), and to the
// peak after its batch report as well (a batch), each measured in a
// process of its own; beside each the estimate, which must cover it.
//
//   variant_memory [--quick] [--only TEXT] FILE...
//
// Prints one line per list and file: the list, the series length, the
// prediction values, the variants, the components of each fuzzy kind; the
// larger growth at the peak after the drawing, its estimate and the
// estimate over the peak; the same after the report; the heap still held
// after the drawing, in MB. --quick leaves out the lists that take a
// minute on 1000 values, --only keeps the lists whose name holds TEXT. The
// best-forecast and report files are written next to FILE.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/results/output_file.h"
#include "app/core/results/result_view.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/analysis/memory_need.h"
#include "forecasting/analysis/process_heap.h"
#include "forecasting/analysis/settings.h"
#include "forecasting/series/serie.h"
#include "forecasting/series/serie_file.h"
#include "numerics/text/replacing_file.h"

namespace {

struct QuietSettings : norva::data::Settings {
    void setGauge(int, int) override { }
    void watchGUI() override { }
};

// One variant per component: the inverse additive model of k = 1.
void one_variant_each(QuietSettings& s)
{
    s.seasonFrom = s.seasonTo = 1;
    s.multiplicative = false;
}

void fuzzy_off(QuietSettings& s) { s.linguisticNew = s.linguisticIndependent = false; }

struct List {
    const char* name;
    std::function<void(QuietSettings&)> set;
    bool slow = false;
};

void rule_based(QuietSettings& s, int from, int to)
{
    fuzzy_off(s);
    s.linguisticOld = true;
    s.ruleInputsFrom = from;
    s.ruleInputsTo = to;
    one_variant_each(s);
}

void linguistic(QuietSettings& s, int totalFrom, int totalTo)
{
    s.linguisticIndependent = false;
    s.totalFrom = totalFrom;
    s.totalTo = totalTo;
    one_variant_each(s);
}

void independent(QuietSettings& s, int totalFrom, int totalTo)
{
    s.linguisticNew = false;
    s.totalFrom = totalFrom;
    s.totalTo = totalTo;
    one_variant_each(s);
}

const List lists[] = {
    {"empty", [](QuietSettings& s) { fuzzy_off(s); }},
    {"classic inverse, k 1-100",
     [](QuietSettings& s) {
         fuzzy_off(s);
         s.linear = s.winters = true;
         s.seasonTo = 100;
     }},
    {"classic averaged, k 1-100",
     [](QuietSettings& s) {
         fuzzy_off(s);
         s.linear = s.winters = s.avgTrend = true;
         s.invTrend = false;
         s.seasonTo = 100;
     }},
    {"second order, k 1-9, p 2-10",
     [](QuietSettings& s) {
         fuzzy_off(s);
         s.secondOrder = true;
         s.secondOrderTo = 9;
         one_variant_each(s);
     }},
    {"rule-based, v 1-25", [](QuietSettings& s) { rule_based(s, 1, 25); }},
    {"rule-based, v 1-25, 60 testing values",
     [](QuietSettings& s) {
         rule_based(s, 1, 25);
         s.testingLength = 60;
     }},
    {"rule-based, v 76-100", [](QuietSettings& s) { rule_based(s, 76, 100); }, true},
    {"linguistic, totals 2-5", [](QuietSettings& s) { linguistic(s, 2, 5); }},
    {"linguistic, totals 6-9", [](QuietSettings& s) { linguistic(s, 6, 9); }},
    {"linguistic, 60 testing values",
     [](QuietSettings& s) {
         linguistic(s, 2, 5);
         s.testingLength = 60;
     }},
    {"linguistic, 1000 prediction values, 100 shown",
     [](QuietSettings& s) {
         linguistic(s, 2, 5);
         s.predictionLength = 1000;
         s.predictorCount = 100;
     }},
    {"independent, totals 2-5", [](QuietSettings& s) { independent(s, 2, 5); }},
    {"independent, totals 6-9", [](QuietSettings& s) { independent(s, 6, 9); }},
    {"independent, 60 validation values",
     [](QuietSettings& s) {
         independent(s, 2, 5);
         s.validationLength = 60;
     }},
    {"independent, 120 validation values",
     [](QuietSettings& s) {
         independent(s, 2, 5);
         s.validationLength = 120;
     }},
    {"independent, 60 testing values",
     [](QuietSettings& s) {
         independent(s, 2, 5);
         s.testingLength = 60;
     }},
    {"independent, 1000 prediction values",
     [](QuietSettings& s) {
         independent(s, 2, 5);
         s.predictionLength = 1000;
     }},
    {"independent, 1000 prediction values, 100 shown",
     [](QuietSettings& s) {
         independent(s, 2, 5);
         s.predictionLength = 1000;
         s.predictorCount = 100;
     }},
    {"defaults", [](QuietSettings&) {}},
    {"defaults, k 1-8", [](QuietSettings& s) { s.seasonTo = 8; }},
    {"defaults, 100 validation values", [](QuietSettings& s) { s.validationLength = 100; }},
    {"defaults, 100 testing values", [](QuietSettings& s) { s.testingLength = 100; }},
    {"defaults, 1000 prediction values", [](QuietSettings& s) { s.predictionLength = 1000; }},
    {"every family, v 1-100, totals 2-9, k 1-1",
     [](QuietSettings& s) {
         s.linguisticOld = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
         s.ruleInputsTo = 100;
         s.totalTo = 9;
         s.secondOrderTo = 9;
         s.periodTo = 2;
         s.seasonTo = 1;
     },
     true},
};

// Figures of /proc/self/status, in bytes.
std::uint64_t status_bytes(const char* key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, std::strlen(key), key) == 0)
            return std::stoull(line.substr(std::strlen(key))) * 1024;
    return 0;
}

struct Peak {
    std::uint64_t resident = 0; // growth of the resident set to its peak
    std::uint64_t address = 0;  // growth of the address space to its peak
    std::uint64_t larger() const { return std::max(resident, address); }
};

struct Measured {
    Peak shown;             // the analysis and the window's drawing
    Peak reported;          // and the batch report after them
    std::uint64_t held = 0; // heap still held after the drawing
};

// The peaks since the start figures.
Peak peak_since(std::uint64_t size, std::uint64_t rss)
{
    Peak p;
    const std::uint64_t peakRss = status_bytes("VmHWM:");
    const std::uint64_t peakSize = status_bytes("VmPeak:");
    p.resident = peakRss > rss ? peakRss - rss : 0;
    p.address = peakSize > size ? peakSize - size : 0;
    return p;
}

// The analysis of file with s and the window's drawing of its best
// variants, as a Recompute does them, then its batch report as the batch
// writes it.
Measured measure_here(QuietSettings& s, const std::string& file)
{
    Measured m;
    const std::uint64_t size = status_bytes("VmSize:");
    const std::uint64_t rss = status_bytes("VmRSS:");
    const std::uint64_t heap = norva::data::heap_in_use();
    auto analyzer = std::make_unique<norva::data::DataAnalyzer>(&s, 12);
    std::ostringstream dots;
    std::streambuf* out = std::cout.rdbuf(dots.rdbuf());
    analyzer->analyze(file);
    std::cout.rdbuf(out);
    if (!analyzer->serieResults.empty())
        palvex::app::build_result_view(analyzer->serieResults.front(),
                                       palvex::app::view_request(s));
    const std::uint64_t after = norva::data::heap_in_use();
    m.held = after > heap ? after - heap : 0;
    m.shown = peak_since(size, rss);
    palvex::app::write_output_file(file + ".out", [&](std::ostream& os) { analyzer->report(os); });
    m.reported = peak_since(size, rss);
    return m;
}

// The same in a process of its own, so that each list starts from the
// same heap and its peak is its own; false when that process failed.
bool measure(QuietSettings& s, const std::string& file, Measured& m)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        close(fds[0]);
        const Measured here = measure_here(s, file);
        const bool sent = write(fds[1], &here, sizeof here) == ssize_t(sizeof here);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    const bool got = read(fds[0], &m, sizeof m) == ssize_t(sizeof m);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double mb(std::uint64_t bytes) { return double(bytes) / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    ignoreFileSizeSignal(); // a file-size limit fails the write as "File too large"
    bool quick = false;
    std::string only;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) {
        std::cerr << "usage: variant_memory [--quick] [--only TEXT] FILE...\n";
        return 2;
    }
    std::printf("%-48s %5s %5s %6s %5s %5s %5s | %8s %8s %5s | %8s %8s %5s | %7s\n", "list", "N",
                "f", "vars", "rule", "ling", "indep", "shown", "est.", "ratio", "reported", "est.",
                "ratio", "held");
    for (const std::string& file : files) {
        std::string name;
        norva::data::Serie serie;
        if (!norva::data::read_serie_file(file, name, serie)) {
            std::cerr << "variant_memory: cannot read " << file << '\n';
            return 1;
        }
        const unsigned n = serie.size();
        for (const List& list : lists) {
            if (quick && list.slow)
                continue;
            if (!only.empty() && std::string(list.name).find(only) == std::string::npos)
                continue;
            QuietSettings s;
            list.set(s);
            const norva::data::MemoryNeed shown = norva::data::memory_need(s, n, false);
            const norva::data::MemoryNeed reported = norva::data::memory_need(s, n, true);
            Measured m;
            if (!measure(s, file, m)) {
                std::printf("%-48s %5u: the measuring process failed\n", list.name, n);
                continue;
            }
            const auto ratio = [](std::uint64_t estimate, std::uint64_t peak) {
                return peak ? double(estimate) / double(peak) : 0.0;
            };
            std::printf("%-48s %5u %5d %6llu %5llu %5llu %5llu | %8.1f %8.1f %5.2f | %8.1f %8.1f "
                        "%5.2f | %7.1f\n",
                        list.name, n, s.predictionLength, (unsigned long long)shown.variants,
                        (unsigned long long)shown.ruleComponents,
                        (unsigned long long)shown.linguisticComponents,
                        (unsigned long long)shown.independentComponents, mb(m.shown.larger()),
                        mb(shown.bytes), ratio(shown.bytes, m.shown.larger()),
                        mb(m.reported.larger()), mb(reported.bytes),
                        ratio(reported.bytes, m.reported.larger()), mb(m.held));
            std::fflush(stdout);
        }
    }
    return 0;
}
