// The memory an analysis takes, from which the analyzer's memory need is
// worked out (forecasting/analysis/memory_need.h): for each of a table of
// variant lists, one per family and kind of fuzzy component and a few
// mixed ones, and of a sweep of random lists on random series, the growth
// of the resident set and of the address space from just before the list
// is built to the peak after its analysis and the window's drawing of its
// best variants (a Recompute: the view, the chart's copy of the curves and
// the text pane's lines), and to the peak after the analysis and its batch
// report (a batch, which draws nothing); each list in a process of its
// own, the report in one forked from it after the analysis. Beside each
// peak the estimate, which must cover it.
//
//   variant_memory [--quick] [--only TEXT] [--sweep COUNT [--seed S]]
//                  [--jobs J] [--parts] [--save ROWS] FILE...
//   variant_memory --load ROWS [--parts]
//
// Prints one line per list and file: the list, the series length, the
// prediction values, the variants, the components of each fuzzy kind; the
// larger growth at the peak after the drawing, its estimate and the
// estimate over the peak; the same after the report; the heap still held
// after the drawing, the curves drawn of those a complete drawing holds,
// the estimate's terms and the list's settings, in MB; then, for the
// table and the sweep, the least, the greatest and the median estimate
// over peak. --quick leaves out the lists that take a minute on 1000
// values, --only keeps the lists whose name holds TEXT. --sweep measures
// COUNT random lists (trend kinds, decompositions, seasons, families with
// their component counts, lags and totals, periods and second-order k,
// validation, testing and prediction values, variants shown) on random
// walks, seasonal series and noise of 60 to 1000 values, drawn with seed S
// (1 unless given); --jobs runs J processes at once; --parts prints after
// each list the part of its estimates that each figure takes, for fitting
// them; --save writes every measured row to ROWS, and --load prints the
// rows saved there with today's figures, measuring nothing. The
// best-forecast and report files are written next to FILE, and the
// sweep's series with theirs into a folder of /tmp of their own.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <locale>
#include <memory>
#include <random>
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

// Every family that learns no rule base, as bench/analyze --classic.
void classic(QuietSettings& s)
{
    fuzzy_off(s);
    s.invTrend = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
}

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
    {"classic, k 1-20",
     [](QuietSettings& s) {
         classic(s);
         s.seasonTo = 20;
     }},
    {"classic, k 1-10, second order k 1-9, p 2-12",
     [](QuietSettings& s) {
         classic(s);
         s.seasonTo = 10;
         s.secondOrderTo = 9;
         s.periodTo = 12;
     }},
    {"second order, both trends, k 1-20",
     [](QuietSettings& s) {
         classic(s);
         s.linear = s.winters = false;
         s.seasonTo = 20;
     }},
    {"classic, 1000 shown",
     [](QuietSettings& s) {
         classic(s);
         s.predictorCount = 1000;
     }},
    {"Linear and second order p 2, k 1-3, 110 shown",
     [](QuietSettings& s) {
         fuzzy_off(s);
         s.linear = s.secondOrder = true;
         s.secondOrderTo = 3;
         s.periodTo = 2;
         s.predictorCount = 110;
     }},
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
    {"every family, validation 36, testing 24, prediction 60",
     [](QuietSettings& s) {
         s.linguisticOld = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
         s.validationLength = 36;
         s.testingLength = 24;
         s.predictionLength = 60;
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
    Peak shown;             // the analysis and the window's drawing (a Recompute)
    Peak reported;          // the analysis and the batch report (a batch)
    std::uint64_t held = 0; // heap still held after the drawing
    int curves = 0;         // curves drawn, the series' own included
    int wanted = 0;         // curves a complete drawing holds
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

Peak larger(const Peak& a, const Peak& b)
{
    return {std::max(a.resident, b.resident), std::max(a.address, b.address)};
}

// What the window holds of a drawing while it draws: the view, the chart's
// copy of every curve (an x and a y of every point, the frame's own curve
// of the points made on the way) and the text pane's lines.
struct WindowDrawing {
    std::vector<std::vector<double>> xs, ys;
    std::string text;
    int curves = 0;
};

WindowDrawing draw_as_window(norva::data::SerieInfo& result, const QuietSettings& s)
{
    WindowDrawing w;
    const palvex::app::ResultView view
        = palvex::app::build_result_view(result, palvex::app::view_request(s));
    for (const palvex::app::ViewLine& line : view.lines)
        w.text += line.text;
    for (const palvex::app::ViewCurve& curve : view.curves) {
        std::vector<double> x(curve.values.size()), y(curve.values.size());
        for (unsigned i = 0; i < curve.values.size(); ++i) {
            x[i] = i;
            y[i] = curve.values[i];
        }
        w.xs.push_back(x);
        w.ys.push_back(y);
    }
    w.curves = int(w.xs.size());
    return w;
}

// Sends what a measuring process measured to its parent.
[[noreturn]] void send_and_exit(int fd, const void* what, std::size_t size)
{
    const bool sent = write(fd, what, size) == ssize_t(size);
    _exit(sent ? 0 : 1);
}

bool receive(int fd, pid_t child, void* what, std::size_t size)
{
    const bool got = read(fd, what, size) == ssize_t(size);
    close(fd);
    int status = 0;
    waitpid(child, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The analysis of file with s, then, as a Recompute, the window's drawing
// of its best variants, and, as a batch, its report, written by a process
// forked after the analysis, so that each peak is that of its own work.
Measured measure_here(QuietSettings& s, const std::string& file)
{
    Measured m;
    // A forked process starts with its parent's peak of the resident set;
    // it is set back to what this one holds, so that the peak is its own.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::uint64_t size = status_bytes("VmSize:");
    const std::uint64_t rss = status_bytes("VmRSS:");
    const std::uint64_t heap = norva::data::heap_in_use();
    auto analyzer = std::make_unique<norva::data::DataAnalyzer>(&s, 12);
    std::ostringstream dots;
    std::streambuf* out = std::cout.rdbuf(dots.rdbuf());
    analyzer->analyze(file);
    std::cout.rdbuf(out);
    const Peak analysed = peak_since(size, rss);

    int fds[2];
    pid_t reporter = -1;
    if (pipe(fds) == 0) {
        std::cout.flush();
        reporter = fork();
        if (reporter == 0) {
            close(fds[0]);
            palvex::app::write_output_file(file + ".out",
                                           [&](std::ostream& os) { analyzer->report(os); });
            const Peak reported = peak_since(size, rss);
            send_and_exit(fds[1], &reported, sizeof reported);
        }
        close(fds[1]);
    }
    if (!analyzer->serieResults.empty()) {
        norva::data::SerieInfo& result = analyzer->serieResults.front();
        const WindowDrawing drawing = draw_as_window(result, s);
        m.curves = drawing.curves;
        const long long count = (long long)result.serieAnalyzer.size();
        m.wanted = int(std::min<long long>(std::max(s.predictorCount, 0), count)) + 1
            + (!result.forecastNote.empty() && result.futureVariant >= s.predictorCount);
        const std::uint64_t after = norva::data::heap_in_use();
        m.held = after > heap ? after - heap : 0;
    }
    m.shown = peak_since(size, rss);
    Peak reported;
    if (reporter <= 0 || !receive(fds[0], reporter, &reported, sizeof reported))
        _exit(1);
    m.reported = larger(analysed, reported);
    return m;
}

// The same in a process of its own, so that each list starts from the
// same heap and its peak is its own; the process' id, -1 when it could
// not start. finish() reads what it measured.
pid_t start_measuring(QuietSettings& s, const std::string& file, int& fd)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    std::cout.flush();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        close(fds[0]);
        const Measured here = measure_here(s, file);
        send_and_exit(fds[1], &here, sizeof here);
    }
    close(fds[1]);
    fd = fds[0];
    return child;
}

double mb(std::uint64_t bytes) { return double(bytes) / 1e6; }
double mb(double bytes) { return bytes / 1e6; }

double ratio(std::uint64_t estimate, std::uint64_t peak)
{
    return peak ? double(estimate) / double(peak) : 0.0;
}

// One measured list: its settings, series and what was measured.
struct Row {
    std::string name;
    unsigned n = 0;
    QuietSettings settings;
    Measured m;
    bool ok = false;
};

// The settings fields a list sets, for saving measured rows and reading
// them back.
int QuietSettings::*const int_fields[] = {
    &QuietSettings::predictorCount,
    &QuietSettings::validationLength,
    &QuietSettings::testingLength,
    &QuietSettings::predictionLength,
    &QuietSettings::seasonFrom,
    &QuietSettings::seasonTo,
    &QuietSettings::secondOrderFrom,
    &QuietSettings::secondOrderTo,
    &QuietSettings::periodFrom,
    &QuietSettings::periodTo,
    &QuietSettings::ruleInputsFrom,
    &QuietSettings::ruleInputsTo,
    &QuietSettings::valueLagFrom,
    &QuietSettings::valueLagTo,
    &QuietSettings::differenceLagFrom,
    &QuietSettings::differenceLagTo,
    &QuietSettings::secondDifferenceLagFrom,
    &QuietSettings::secondDifferenceLagTo,
    &QuietSettings::totalFrom,
    &QuietSettings::totalTo,
};
bool QuietSettings::*const bool_fields[] = {
    &QuietSettings::invTrend,
    &QuietSettings::avgTrend,
    &QuietSettings::linear,
    &QuietSettings::winters,
    &QuietSettings::secondOrder,
    &QuietSettings::linguisticOld,
    &QuietSettings::linguisticNew,
    &QuietSettings::linguisticIndependent,
    &QuietSettings::useValue,
    &QuietSettings::useDifference,
    &QuietSettings::useSecondDifference,
    &QuietSettings::multiplicative,
    &QuietSettings::additive,
};

// A measured row as one line: the series length, what was measured, the
// settings, then the name.
void save_row(std::ostream& out, const Row& r)
{
    const Measured& m = r.m;
    out << r.ok << ' ' << r.n << ' ' << m.shown.resident << ' ' << m.shown.address << ' '
        << m.reported.resident << ' ' << m.reported.address << ' ' << m.held << ' ' << m.curves
        << ' ' << m.wanted;
    for (auto field : int_fields)
        out << ' ' << r.settings.*field;
    for (auto field : bool_fields)
        out << ' ' << r.settings.*field;
    out << ' ' << r.name << '\n';
}

bool load_row(const std::string& line, Row& r)
{
    std::istringstream in(line);
    Measured& m = r.m;
    in >> r.ok >> r.n >> m.shown.resident >> m.shown.address >> m.reported.resident
        >> m.reported.address >> m.held >> m.curves >> m.wanted;
    for (auto field : int_fields)
        in >> r.settings.*field;
    for (auto field : bool_fields)
        in >> r.settings.*field;
    in >> std::ws;
    std::getline(in, r.name);
    return bool(in) || in.eof();
}

// The list's settings in short: trend kinds, decompositions and seasons,
// the families with their ranges, the parts' lengths and the shown count.
std::string list_text(const QuietSettings& s)
{
    std::ostringstream t;
    const auto range
        = [&t](const char* what, int from, int to) { t << ' ' << what << from << '-' << to; };
    t << (s.invTrend ? "inv" : "") << (s.avgTrend ? "avg" : "") << ' ' << (s.additive ? "A" : "")
      << (s.multiplicative ? "M" : "");
    range("k", s.seasonFrom, s.seasonTo);
    t << (s.linear ? " Lin" : "") << (s.winters ? " Win" : "");
    if (s.secondOrder) {
        range("2nd:k", s.secondOrderFrom, s.secondOrderTo);
        range("p", s.periodFrom, s.periodTo);
    }
    if (s.linguisticOld)
        range("rule:v", s.ruleInputsFrom, s.ruleInputsTo);
    if (s.linguisticNew || s.linguisticIndependent) {
        t << (s.linguisticNew ? " ling" : "") << (s.linguisticIndependent ? " indep" : "") << ':'
          << (s.useValue ? "V" : "") << (s.useDifference ? "D" : "")
          << (s.useSecondDifference ? "S" : "");
        range("", s.valueLagFrom, s.valueLagTo);
        range("", s.differenceLagFrom, s.differenceLagTo);
        range("", s.secondDifferenceLagFrom, s.secondDifferenceLagTo);
        range("total", s.totalFrom, s.totalTo);
    }
    t << " v" << s.validationLength << " t" << s.testingLength << " f" << s.predictionLength
      << " shown" << s.predictorCount;
    return t.str();
}

void print_heading()
{
    std::printf("%-48s %5s %5s %6s %5s %5s %5s | %8s %8s %5s | %8s %8s %5s | %7s %9s | %s\n",
                "list", "N", "f", "vars", "rule", "ling", "indep", "shown", "est.", "ratio",
                "reported", "est.", "ratio", "held", "curves",
                "terms MB: building series bases shown cache drawing / shown cache report | list");
}

void print_row(const Row& r)
{
    if (!r.ok) {
        std::printf("%-48s %5u: the measuring process failed\n", r.name.c_str(), r.n);
        return;
    }
    const QuietSettings& s = r.settings;
    const norva::data::MemoryNeed shown = norva::data::memory_need(s, r.n, false);
    const norva::data::MemoryNeed reported = norva::data::memory_need(s, r.n, true);
    const norva::data::MemoryTerms& t = shown.terms;
    std::printf("%-48s %5u %5d %6llu %5llu %5llu %5llu | %8.1f %8.1f %5.2f | %8.1f %8.1f %5.2f | "
                "%7.1f %4d/%-4d | %.2f %.2f %.2f %.2f %.2f %.2f / %.2f %.2f %.2f | %s\n",
                r.name.c_str(), r.n, s.predictionLength, (unsigned long long)shown.count.variants,
                (unsigned long long)shown.count.ruleComponents,
                (unsigned long long)shown.count.linguisticComponents,
                (unsigned long long)shown.count.independentComponents, mb(r.m.shown.larger()),
                mb(shown.bytes), ratio(shown.bytes, r.m.shown.larger()), mb(r.m.reported.larger()),
                mb(reported.bytes), ratio(reported.bytes, r.m.reported.larger()), mb(r.m.held),
                r.m.curves, r.m.wanted, mb(t.building), mb(t.series), mb(t.bases), mb(t.shown),
                mb(t.cache), mb(t.drawing), mb(reported.terms.shown), mb(reported.terms.cache),
                mb(reported.terms.report), list_text(s).c_str());
    std::fflush(stdout);
}

// The figures the estimate scales with, for fitting them: with --parts,
// each row is followed by the part of its estimates that each figure
// takes (the need's growth with the figure, times the figure).
double norva::data::MemoryFigures::*const figure_members[] = {
    &norva::data::MemoryFigures::fixed,
    &norva::data::MemoryFigures::componentBuilt,
    &norva::data::MemoryFigures::variantBuilt,
    &norva::data::MemoryFigures::variantPerValue,
    &norva::data::MemoryFigures::averagedPerValue,
    &norva::data::MemoryFigures::ruleVariable0,
    &norva::data::MemoryFigures::ruleVariableRow,
    &norva::data::MemoryFigures::ruleVariableMax,
    &norva::data::MemoryFigures::linguisticVariable0,
    &norva::data::MemoryFigures::linguisticVariableRow,
    &norva::data::MemoryFigures::linguisticVariableMax,
    &norva::data::MemoryFigures::independentVariable0,
    &norva::data::MemoryFigures::independentVariableRow,
    &norva::data::MemoryFigures::independentVariableMax,
    &norva::data::MemoryFigures::descriptionPerRuleVariable,
    &norva::data::MemoryFigures::drawnValue,
    &norva::data::MemoryFigures::forecastValue,
    &norva::data::MemoryFigures::lineCopies,
    &norva::data::MemoryFigures::reportLine,
    &norva::data::MemoryFigures::averagedReportLine,
    &norva::data::MemoryFigures::secondOrderDescription,
    &norva::data::MemoryFigures::reportCopies,
};

void print_parts(const Row& r)
{
    for (bool report : {false, true}) {
        std::printf("parts %s %s", report ? "R" : "S", r.name.c_str());
        for (auto member : figure_members) {
            norva::data::MemoryFigures up = norva::data::measured_figures;
            norva::data::MemoryFigures down = up;
            up.*member *= 1.001;
            down.*member *= 0.999;
            const double grow = double(norva::data::memory_need(r.settings, r.n, report, up).bytes)
                - double(norva::data::memory_need(r.settings, r.n, report, down).bytes);
            std::printf(" %.1f", grow / 0.002);
        }
        std::printf("\n");
    }
}

// The estimate over the peak, of a Recompute and of a batch, of each row.
void print_coverage(const std::vector<Row>& rows, const char* what)
{
    std::vector<double> ratios;
    for (const Row& r : rows) {
        if (!r.ok)
            continue;
        ratios.push_back(
            ratio(norva::data::memory_need(r.settings, r.n, false).bytes, r.m.shown.larger()));
        ratios.push_back(
            ratio(norva::data::memory_need(r.settings, r.n, true).bytes, r.m.reported.larger()));
    }
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t k = ratios.size();
    const double median = k % 2 ? ratios[k / 2] : (ratios[k / 2 - 1] + ratios[k / 2]) / 2;
    std::printf("%s: %zu peaks, estimate over peak from %.2f to %.2f, median %.2f\n", what, k,
                ratios.front(), ratios.back(), median);
}

// Measures rows in processes of their own, at most `jobs` at once, printing
// each as it ends.
void measure_rows(std::vector<Row>& rows, const std::vector<std::string>& files, int jobs,
                  bool parts)
{
    struct Running {
        pid_t child;
        int fd;
        std::size_t row;
    };
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < rows.size() || !running.empty()) {
        while (next < rows.size() && int(running.size()) < jobs) {
            int fd = -1;
            const pid_t child = start_measuring(rows[next].settings, files[next], fd);
            if (child > 0)
                running.push_back({child, fd, next});
            else
                print_row(rows[next]);
            ++next;
        }
        if (running.empty())
            continue;
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        for (std::size_t i = 0; i < running.size(); ++i) {
            if (running[i].child != ended)
                continue;
            Row& r = rows[running[i].row];
            r.ok = read(running[i].fd, &r.m, sizeof r.m) == ssize_t(sizeof r.m) && WIFEXITED(status)
                && WEXITSTATUS(status) == 0;
            close(running[i].fd);
            print_row(r);
            if (parts && r.ok)
                print_parts(r);
            running.erase(running.begin() + long(i));
            break;
        }
    }
}

// A series of n values of one of three kinds: a random walk, a seasonal
// series (a trend, a season of 12 and noise) or noise, with comma decimals.
std::string random_series(std::mt19937_64& g, unsigned n, int kind)
{
    std::normal_distribution<double> noise(0, 1);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << (kind == 0 ? "walk" : kind == 1 ? "seasonal" : "noise");
    double walk = 100;
    const double level = std::uniform_real_distribution<double>(20, 500)(g);
    for (unsigned i = 0; i < n; ++i) {
        walk += 3 * noise(g);
        double x = kind == 0 ? walk
            : kind == 1
            ? level + 0.3 * i + 0.2 * level * std::sin(2 * M_PI * i / 12) + 0.02 * level * noise(g)
            : level + 0.1 * level * noise(g);
        std::string value = std::to_string(x);
        std::replace(value.begin(), value.end(), '.', ',');
        text << ' ' << value;
    }
    text << '\n';
    return text.str();
}

// A random list: trend kinds, decompositions, seasons, the families with
// their component counts, lags and totals, periods and second-order k,
// the parts' lengths and the variants shown.
QuietSettings random_list(std::mt19937_64& g)
{
    const auto pick
        = [&g](int from, int to) { return std::uniform_int_distribution<int>(from, to)(g); };
    const auto chance = [&g](double p) { return std::bernoulli_distribution(p)(g); };
    // Lengths spread over their range on a log scale.
    const auto spread = [&g](int from, int to) {
        const double x
            = std::uniform_real_distribution<double>(std::log(from), std::log(to + 1))(g);
        return std::min(to, int(std::exp(x)));
    };
    QuietSettings s;
    const int trends = pick(0, 2);
    s.invTrend = trends != 1;
    s.avgTrend = trends != 0;
    const int decompositions = pick(0, 2);
    s.additive = decompositions != 1;
    s.multiplicative = decompositions != 0;
    s.seasonFrom = pick(1, 3);
    s.seasonTo = s.seasonFrom + spread(1, 20) - 1;
    s.linear = chance(0.4);
    s.winters = chance(0.4);
    s.secondOrder = chance(0.3);
    s.secondOrderFrom = pick(1, 3);
    s.secondOrderTo = s.secondOrderFrom + pick(0, 8);
    s.periodFrom = pick(2, 6);
    s.periodTo = s.periodFrom + pick(0, 8);
    s.linguisticOld = chance(0.25);
    s.ruleInputsFrom = spread(1, 60);
    s.ruleInputsTo = s.ruleInputsFrom + spread(1, 25) - 1;
    s.linguisticNew = chance(0.4);
    s.linguisticIndependent = chance(0.4);
    s.useValue = chance(0.8);
    s.useDifference = chance(0.8);
    s.useSecondDifference = chance(0.8);
    int* lags[] = {&s.valueLagFrom,
                   &s.valueLagTo,
                   &s.differenceLagFrom,
                   &s.differenceLagTo,
                   &s.secondDifferenceLagFrom,
                   &s.secondDifferenceLagTo};
    for (int i = 0; i < 6; i += 2) {
        *lags[i] = pick(0, 2);
        *lags[i + 1] = *lags[i] + pick(1, 4);
    }
    s.totalFrom = pick(1, 4);
    s.totalTo = s.totalFrom + pick(0, 5);
    s.validationLength = chance(0.5) ? 12 : spread(1, 120);
    s.testingLength = chance(0.5) ? 0 : spread(1, 100);
    s.predictionLength = chance(0.3) ? 12 : spread(1, 1000);
    s.predictorCount = chance(0.3) ? 10 : spread(1, 1000);
    return s;
}

// Writes the rows to path (nothing for an empty path), after those
// written before when `append`.
bool save_rows(const std::string& path, const std::vector<Row>& rows, bool append)
{
    if (path.empty())
        return true;
    std::ofstream out(path, append ? std::ios::app : std::ios::trunc);
    out.imbue(std::locale::classic());
    for (const Row& r : rows)
        save_row(out, r);
    out.close();
    if (!out)
        std::cerr << "variant_memory: cannot write " << path << '\n';
    return bool(out);
}

// The rows saved in path, printed and covered by today's figures without
// measuring anything: the sweep's rows are those named "sweep".
int show_loaded(const std::string& path, bool parts)
{
    std::ifstream in(path);
    in.imbue(std::locale::classic());
    if (!in) {
        std::cerr << "variant_memory: cannot read " << path << '\n';
        return 1;
    }
    std::vector<Row> table, sweep;
    for (std::string line; std::getline(in, line);) {
        Row r;
        if (!load_row(line, r)) {
            std::cerr << "variant_memory: " << path << " holds a line that is no row\n";
            return 1;
        }
        print_row(r);
        if (parts && r.ok)
            print_parts(r);
        (r.name.compare(0, 6, "sweep ") == 0 ? sweep : table).push_back(r);
    }
    print_coverage(table, "table");
    print_coverage(sweep, "sweep");
    return 0;
}

// Lists that take more than this, estimated, are left out of the sweep,
// so that it runs within minutes.
constexpr double kSweepLimit = 1.2e9;

} // namespace

int main(int argc, char** argv)
{
    ignoreFileSizeSignal(); // a file-size limit fails the write as "File too large"
    bool quick = false;
    bool parts = false;
    std::string only;
    int sweep = 0;
    int jobs = 1;
    unsigned long long seed = 1;
    std::string save, load;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else if (std::strcmp(argv[i], "--parts") == 0)
            parts = true;
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--sweep") == 0 && i + 1 < argc)
            sweep = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            save = argv[++i];
        else if (std::strcmp(argv[i], "--load") == 0 && i + 1 < argc)
            load = argv[++i];
        else
            files.push_back(argv[i]);
    }
    if (files.empty() && sweep <= 0 && load.empty()) {
        std::cerr << "usage: variant_memory [--quick] [--only TEXT] [--sweep COUNT [--seed S]] "
                     "[--jobs J] [--parts] [--save ROWS] FILE...\n"
                     "       variant_memory --load ROWS [--parts]\n";
        return 2;
    }
    print_heading();
    if (!load.empty())
        return show_loaded(load, parts);
    std::vector<Row> table;
    std::vector<std::string> tableFiles;
    for (const std::string& file : files) {
        std::string name;
        norva::data::Serie serie;
        if (!norva::data::read_serie_file(file, name, serie)) {
            std::cerr << "variant_memory: cannot read " << file << '\n';
            return 1;
        }
        for (const List& list : lists) {
            if (quick && list.slow)
                continue;
            if (!only.empty() && std::string(list.name).find(only) == std::string::npos)
                continue;
            Row r;
            r.name = list.name;
            r.n = serie.size();
            list.set(r.settings);
            table.push_back(r);
            tableFiles.push_back(file);
        }
    }
    measure_rows(table, tableFiles, jobs, parts);
    print_coverage(table, "table");
    if (!save_rows(save, table, false))
        return 1;
    if (sweep <= 0)
        return 0;

    // The sweep's series are written to a folder of their own, beside
    // their best-forecast files and reports.
    char folder[] = "/tmp/variant_memory.XXXXXX";
    if (!mkdtemp(folder)) {
        std::cerr << "variant_memory: cannot make a folder for the sweep's series\n";
        return 1;
    }
    std::mt19937_64 g(seed);
    std::vector<Row> rows;
    std::vector<std::string> sweepFiles;
    while (int(rows.size()) < sweep) {
        Row r;
        r.settings = random_list(g);
        r.n = std::uniform_int_distribution<unsigned>(60, 1000)(g);
        const int kind = std::uniform_int_distribution<int>(0, 2)(g);
        const std::string text = random_series(g, r.n, kind);
        const norva::data::MemoryNeed need = norva::data::memory_need(r.settings, r.n, true);
        const norva::data::MemoryNeed drawn = norva::data::memory_need(r.settings, r.n, false);
        if (need.count.variants == 0 || double(std::max(need.bytes, drawn.bytes)) > kSweepLimit)
            continue;
        const std::string path = std::string(folder) + "/s" + std::to_string(rows.size()) + ".txt";
        std::ofstream(path) << text;
        r.name = "sweep " + std::to_string(rows.size()) + " ("
            + (kind == 0       ? "walk"
                   : kind == 1 ? "seasonal"
                               : "noise")
            + ")";
        rows.push_back(r);
        sweepFiles.push_back(path);
    }
    measure_rows(rows, sweepFiles, jobs, parts);
    print_coverage(table, "table");
    print_coverage(rows, "sweep");
    return save_rows(save, rows, true) ? 0 : 1;
}
