// The memory check of an analysis through its seams: the need of a variant
// list on a series, against the room read from small copies of the
// system's texts and what the process holds for reuse. The rooms are those
// where the dialog's defaults run (a small address-space limit, a busy
// laptop, a control group full of file cache, a Recompute while the
// analysis it replaces is shown, a batch's second file) and those where a
// list of many fuzzy components is killed.

#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "analysis_fakes.h"
#include "forecasting/analysis/memory_need.h"
#include "forecasting/analysis/memory_room.h"
#include "forecasting/analysis/variant_count.h"
#include "system_texts.h"

using namespace analysis_test;
using norva::data::check_variant_count;
using norva::data::memory_need;
using norva::data::memory_room;
using norva::data::ReusableMemory;
using norva::data::TooManyVariants;

namespace {

constexpr std::uint64_t kB = 1024;
constexpr std::uint64_t MiB = 1024 * kB;
constexpr std::uint64_t MB = 1000000;

const std::string meminfo_free = "MemTotal:       24682084 kB\nMemAvailable:   20971520 kB\n";

std::string kilobytes(std::uint64_t bytes) { return std::to_string(bytes / kB) + " kB"; }

// bench/analyze under `ulimit -v` (ulimit takes KiB): it holds 7768 kB
// when it checks, and `held` of that is free heap.
Files address_limit(std::uint64_t limit, std::uint64_t vmSize = 7768 * kB)
{
    return {{"/proc/meminfo", meminfo_free},
            {"/proc/self/limits",
             "Limit                     Soft Limit           Hard Limit           Units\n"
             "Max address space         "
                 + std::to_string(limit) + "            unlimited            bytes\n"},
            {"/proc/self/status", "VmSize:\t" + kilobytes(vmSize) + "\nVmData:\t1672 kB\n"}};
}

Files available(std::uint64_t bytes)
{
    return {{"/proc/meminfo",
             "MemTotal:        4025000 kB\nMemAvailable:  " + kilobytes(bytes) + "\n"}};
}

// A cgroup v2 group of its own; stat is its memory.stat.
Files control_group(std::uint64_t max, std::uint64_t current, const std::string& stat)
{
    const std::string dir = "/sys/fs/cgroup/palvex.scope/";
    return {{"/proc/meminfo", meminfo_free},
            {"/proc/self/cgroup", "0::/palvex.scope\n"},
            {"/proc/self/mountinfo", "35 24 0:30 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"},
            {dir + "memory.max", std::to_string(max) + "\n"},
            {dir + "memory.current", std::to_string(current) + "\n"},
            {dir + "memory.stat", stat}};
}

std::uint64_t room_of(const Files& files, const ReusableMemory& reuse)
{
    return memory_room(reader_of(files), reuse);
}

// The list that a 600 MiB group killed: rule-based inputs 1 to 100, totals
// 2 to 9, both trends, Linear, Winters and second order of k 1 to 9 over
// the period 2, one season: 2328 variants over 582 components.
RecordingSettings many_fuzzy_components()
{
    RecordingSettings s;
    s.linguisticOld = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
    s.ruleInputsTo = 100;
    s.totalTo = 9;
    s.secondOrderTo = 9;
    s.periodTo = 2;
    s.seasonTo = 1;
    return s;
}

// Every non-fuzzy family, as bench/analyze --classic, with seasons of k 1
// to seasonTo.
RecordingSettings classic(int seasonTo)
{
    RecordingSettings s;
    s.linguisticNew = s.linguisticIndependent = false;
    s.invTrend = s.avgTrend = s.linear = s.winters = s.secondOrder = true;
    s.seasonTo = seasonTo;
    return s;
}

// Independent components over the same arrays again and again: the
// difference kind is switched off, so its lags 1 to 4 repeat each array,
// whose components share their bases (a Recompute on 375 values of noise
// peaks at 14 MB).
RecordingSettings repeated_arrays()
{
    RecordingSettings s;
    s.invTrend = s.additive = s.linguisticNew = s.useDifference = false;
    s.avgTrend = true;
    s.seasonTo = 6;
    s.valueLagTo = 1;
    s.differenceLagFrom = 1;
    s.secondDifferenceLagFrom = 2;
    s.secondDifferenceLagTo = 3;
    s.totalTo = 7;
    s.validationLength = s.testingLength = 81;
    s.predictionLength = 448;
    s.predictorCount = 4;
    return s;
}

// Averaged variants over Linear, rule-based and independent components,
// the latter unable to forecast 565 values of a series of 266: where an
// independent variant wins, the search for a stand-in tries every one
// before Linear's (a Recompute peaked at 75 MB after 23 tries).
RecordingSettings search_before_linear()
{
    RecordingSettings s;
    s.invTrend = s.linguisticNew = false;
    s.avgTrend = s.linear = s.linguisticOld = true;
    s.seasonFrom = s.seasonTo = 3;
    s.ruleInputsFrom = 6;
    s.valueLagFrom = 1;
    s.differenceLagTo = s.secondDifferenceLagTo = 2;
    s.totalTo = 6;
    s.predictionLength = 565;
    return s;
}

TEST(MemoryCheck, AdmitsWhereTheAnalysisRunsAndRefusesWhereItIsKilled)
{
    const RecordingSettings defaults;
    const RecordingSettings many = many_fuzzy_components();
    // Averaged variants over second-order components, which grow 350 MB
    // (k 1 to 20) and, in a batch with second order of k 1 to 9 over the
    // periods 2 to 12, 496 MB.
    const RecordingSettings classic20 = classic(20);
    RecordingSettings classic10 = classic(10);
    classic10.secondOrderTo = 9;
    classic10.periodTo = 12;
    // A Recompute (without the batch report) or a batch file.
    struct Run {
        const RecordingSettings& settings;
        unsigned length;
        bool report;
    };
    const Run defaults144{defaults, 144, false}, defaults1000{defaults, 1000, false},
        batch144{defaults, 144, true}, many1000{many, 1000, false}, batch1000{defaults, 1000, true},
        classic20on1000{classic20, 1000, false}, classic10batch{classic10, 1000, true};
    const RecordingSettings repeated = repeated_arrays(), search = search_before_linear();
    const Run repeated375{repeated, 375, false}, search266{search, 266, false};

    const Files ulimit250000 = address_limit(250000 * kB);
    const Files ulimit290000 = address_limit(290000 * kB);
    const Files laptop = available(300000 * kB);
    // 1 GiB holding 800 MiB of file cache read twice (active) beside 40 MiB
    // of the process's own.
    const Files cachedGroup
        = control_group(1024 * MiB, 840 * MiB,
                        "anon 41943040\nfile 838860800\nactive_file 838860800\ninactive_file 0\n"
                        "file_dirty 0\nfile_writeback 0\nshmem 0\n");
    // A Recompute of the settings on screen in a 200 MiB group, whose usage
    // holds the analysis shown (the defaults on 1000 values hold about 115
    // MB, bench/variant_memory), which the new one replaces.
    const std::uint64_t shown = 115 * MB;
    const Files shownGroup = control_group(200 * MiB, 20 * MiB + shown, "anon 135000000\nfile 0\n");
    // A batch's second file: the first one's analysis was dropped, and its
    // heap, still in the address space, is free for the second.
    const Files afterFirstFile = address_limit(350000 * kB, 330000 * kB);
    const Files group600 = control_group(600 * MiB, 20 * MiB, "anon 20971520\nfile 0\n");
    const Files prlimit650 = address_limit(650000000);
    // Just above what the estimate once said these lists need (333 and 457
    // MB), where they ran out of memory.
    const Files room334 = address_limit(334 * MB + 7768 * kB);
    const Files room458 = address_limit(458 * MB + 7768 * kB);
    // 300 MiB, of which the process holds 1.7 MB: where the build before
    // wrote the defaults' batch report on 1000 values.
    const Files group300 = control_group(300 * MiB, 1700000, "anon 1700000\nfile 0\n");
    const Files room40 = address_limit(40 * MB + 7768 * kB);
    const Files room72 = address_limit(72 * MB + 7768 * kB);

    struct Case {
        const char* what;
        const Run& run;
        const Files& files;
        ReusableMemory reuse;
        bool admitted;
    };
    const Case cases[] = {
        {"defaults, 144 values, ulimit -v 250000", defaults144, ulimit250000, {}, true},
        {"defaults, 144 values, ulimit -v 290000", defaults144, ulimit290000, {}, true},
        {"defaults, 144 values, 300000 kB available", defaults144, laptop, {}, true},
        {"defaults, 144 values, 1 GiB of file cache", defaults144, cachedGroup, {}, true},
        {"defaults, 1000 values, ulimit -v 250000", defaults1000, ulimit250000, {}, true},
        {"defaults, 1000 values, 300000 kB available", defaults1000, laptop, {}, true},
        {"defaults, 1000 values, 1 GiB of file cache", defaults1000, cachedGroup, {}, true},
        {"Recompute of the shown defaults", defaults1000, shownGroup, {0, shown}, true},
        {"the same, the shown analysis not counted", defaults1000, shownGroup, {}, false},
        {"a batch's second file", batch144, afterFirstFile, {300 * MB, 0}, true},
        {"the same, the free heap not counted", batch144, afterFirstFile, {}, false},
        {"many fuzzy components, 600 MiB group", many1000, group600, {}, false},
        {"many fuzzy components, prlimit --as=650000000", many1000, prlimit650, {}, false},
        {"classic k 1-20, 1000 values, room 334 MB", classic20on1000, room334, {}, false},
        {"batch of classic k 1-10, second order k 1-9, p 2-12, room 458 MB",
         classic10batch,
         room458,
         {},
         false},
        {"batch of the defaults, 1000 values, 300 MiB group", batch1000, group300, {}, true},
        {"independent over repeated arrays, 375 values, room 40 MB", repeated375, room40, {}, true},
        {"a search for a stand-in before Linear, 266 values, room 72 MB",
         search266,
         room72,
         {},
         false},
    };
    for (const Case& c : cases) {
        const Run& r = c.run;
        const std::uint64_t room = room_of(c.files, c.reuse);
        const std::uint64_t need = memory_need(r.settings, r.length, r.report).bytes;
        if (c.admitted) {
            EXPECT_NO_THROW(check_variant_count(r.settings, r.length, r.report, room))
                << c.what << ": need " << need << ", room " << room;
            continue;
        }
        try {
            check_variant_count(r.settings, r.length, r.report, room);
            ADD_FAILURE() << c.what << " admitted: need " << need << ", room " << room;
        } catch (const TooManyVariants& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("The chosen methods give ", 0), 0u) << text;
            EXPECT_NE(text.find(" that this machine's memory can hold"), std::string::npos) << text;
        }
    }
}

// The check before an analysis reads the series' length from the file; a
// missing file gives no analysis, and a pipe, read once only, is not opened
// and counts as the longest series.
TEST(MemoryCheck, TheSeriesLengthComesFromARegularFileOnly)
{
    TempDir dir;
    RecordingSettings s;
    s.seasonTo = INT_MAX; // refused on any machine, so that the text tells
    const std::string pipe = dir.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* work;
    } cases[] = {
        {dir.fixture("demand60.txt"), "to analyse a series of 60 values"},
        {dir.fixture("name_only.txt"), "to be built"},
        {dir.file("missing.txt"), "to be built"},
        {pipe, "to analyse a series of 1000 values"},
    };
    for (const auto& c : cases) {
        try {
            norva::data::check_analysis_memory(s, c.path, false);
            ADD_FAILURE() << c.path << " accepted";
        } catch (const TooManyVariants& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(c.work) + ", more than the "),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace
