// The memory the process may still take, read from small copies of the
// system's texts: the least of the available memory, each control group's
// limit less its usage, and the two resource limits less what is held.

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "forecasting/analysis/memory_room.h"
#include "system_texts.h"

using analysis_test::Files;
using analysis_test::reader_of;
using norva::data::memory_room;

namespace {

constexpr std::uint64_t GiB = std::uint64_t(1) << 30;
constexpr std::uint64_t MiB = std::uint64_t(1) << 20;

const std::string meminfo_24g = "MemTotal:       24682084 kB\n"
                                "MemFree:         1000000 kB\n"
                                "MemAvailable:   20971520 kB\n"; // 20 GiB

const std::string limits_unlimited
    = "Limit                     Soft Limit           Hard Limit           Units     \n"
      "Max data size             unlimited            unlimited            bytes     \n"
      "Max address space         unlimited            unlimited            bytes     \n";

const std::string status_held = "Name:\tpalvex\n"
                                "VmSize:\t  1048576 kB\n"  // 1 GiB
                                "VmData:\t   524288 kB\n"; // 512 MiB

// A host on cgroup v2, the process in /user.slice/palvex.scope.
Files v2_host(const std::string& scopeMax, const std::string& sliceMax)
{
    return {
        {"/proc/meminfo", meminfo_24g},
        {"/proc/self/cgroup", "0::/user.slice/palvex.scope\n"},
        {"/proc/self/mountinfo",
         "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
         "35 24 0:30 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime shared:9 - cgroup2 "
         "cgroup2 rw,nsdelegate,memory_recursiveprot\n"},
        {"/sys/fs/cgroup/user.slice/palvex.scope/memory.max", scopeMax},
        {"/sys/fs/cgroup/user.slice/palvex.scope/memory.current", "1073741824\n"},
        // 512 MiB of file cache, half of it active, 64 MiB of it dirty and
        // 64 MiB shared memory: 384 MiB the kernel takes back.
        {"/sys/fs/cgroup/user.slice/palvex.scope/memory.stat",
         "anon 536870912\nfile 536870912\ninactive_file 268435456\nactive_file 268435456\n"
         "file_dirty 67108864\nfile_writeback 0\nshmem 67108864\n"},
        {"/sys/fs/cgroup/user.slice/memory.max", sliceMax},
        {"/sys/fs/cgroup/user.slice/memory.current", "2147483648\n"},
        {"/proc/self/limits", limits_unlimited},
        {"/proc/self/status", status_held},
    };
}

// A container on cgroup v1: /proc/self/cgroup names the group as the host
// sees it, while the memory hierarchy is mounted with that group as its
// root.
Files v1_container(const std::string& limit)
{
    return {
        {"/proc/meminfo", meminfo_24g},
        {"/proc/self/cgroup", "5:cpu,cpuacct:/docker/abc\n4:memory:/docker/abc\n0::/\n"},
        {"/proc/self/mountinfo",
         "39 30 0:34 /docker/abc /sys/fs/cgroup/cpu,cpuacct ro,nosuid - cgroup cgroup "
         "rw,cpu,cpuacct\n"
         "40 30 0:35 /docker/abc /sys/fs/cgroup/memory ro,nosuid,nodev,noexec,relatime "
         "master:17 - cgroup cgroup rw,memory\n"},
        {"/sys/fs/cgroup/memory/memory.limit_in_bytes", limit},
        {"/sys/fs/cgroup/memory/memory.usage_in_bytes", "1610612736\n"}, // 1.5 GiB
        // The hierarchy's figures (total_) count, the group's own do not.
        {"/sys/fs/cgroup/memory/memory.stat",
         "cache 1\ntotal_cache 536870912\ntotal_inactive_file 1\ntotal_active_file "
         "536870911\ntotal_dirty 0\ntotal_writeback 0\ntotal_shmem 0\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/memory.limit_in_bytes", "1\n"}, // not the memory hierarchy
        {"/proc/self/limits", limits_unlimited},
        {"/proc/self/status", status_held},
    };
}

Files with(Files files, const std::string& path, const std::string& text)
{
    files[path] = text;
    return files;
}

Files without(Files files, const std::string& path)
{
    files.erase(path);
    return files;
}

std::string limits(const char* data, const char* space)
{
    return std::string(
               "Limit                     Soft Limit           Hard Limit           Units\n")
        + "Max data size             " + data + "            unlimited            bytes\n"
        + "Max address space         " + space + "            unlimited            bytes\n";
}

TEST(MemoryRoom, LeastOfAvailableMemoryControlGroupsAndResourceLimits)
{
    const Files v2 = v2_host("max\n", "max\n");
    struct Case {
        const char* what;
        Files files;
        std::uint64_t room;
    };
    const Case cases[] = {
        {"available memory alone", {{"/proc/meminfo", meminfo_24g}}, 20 * GiB},
        {"total memory where the kernel gives no available figure",
         {{"/proc/meminfo", "MemTotal:        4194304 kB\nMemFree: 100 kB\n"}},
         4 * GiB},
        {"nothing readable", {}, std::numeric_limits<std::uint64_t>::max()},
        {"cgroup v2 without a limit", v2, 20 * GiB},
        // 4 GiB less 1 GiB used, of which 384 MiB is file cache to take
        // back, active or not.
        {"cgroup v2 with a limit on the group", v2_host("4294967296\n", "max\n"),
         3 * GiB + 384 * MiB},
        {"cgroup v2 without its memory.stat",
         without(v2_host("4294967296\n", "max\n"),
                 "/sys/fs/cgroup/user.slice/palvex.scope/memory.stat"),
         3 * GiB},
        // 3 GiB less the 2 GiB the slice uses.
        {"cgroup v2 with a limit on the group above", v2_host("max\n", "3221225472\n"), GiB},
        {"cgroup v2 usage beyond its limit", v2_host("536870912\n", "max\n"), 0},
        {"cgroup v1 without a limit", v1_container("9223372036854771712\n"), 20 * GiB},
        // 4 GiB less 1.5 GiB used, of which 512 MiB is file cache.
        {"cgroup v1 with a limit", v1_container("4294967296\n"), 3 * GiB},
        // Of the 512 MiB, 64 MiB dirty, 64 MiB under writeback and 128 MiB
        // shared memory stay.
        {"cgroup v1 keeps dirty, written back and shared pages",
         with(v1_container("4294967296\n"), "/sys/fs/cgroup/memory/memory.stat",
              "total_cache 536870912\ntotal_dirty 67108864\ntotal_writeback 67108864\n"
              "total_shmem 134217728\n"),
         2 * GiB + 768 * MiB},
        {"cgroup v1 group outside the mount's root",
         with(v1_container("4294967296\n"), "/proc/self/cgroup", "4:memory:/elsewhere\n"), 3 * GiB},
        // 3 GiB less the 1 GiB of address space held.
        {"address-space limit", with(v2, "/proc/self/limits", limits("unlimited", "3221225472")),
         2 * GiB},
        // 1 GiB less the 512 MiB of data held.
        {"data-size limit", with(v2, "/proc/self/limits", limits("1073741824", "unlimited")),
         512 * MiB},
        {"data-size limit without the status",
         without(with(v2, "/proc/self/limits", limits("1073741824", "unlimited")),
                 "/proc/self/status"),
         GiB},
        {"every bound at once, the control group least",
         with(v2_host("2147483648\n", "max\n"), "/proc/self/limits",
              limits("3221225472", "4294967296")),
         GiB + 384 * MiB},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memory_room(reader_of(c.files)), c.room) << c.what;
    }
}

// The heap the process holds free lies in its address space and data
// segment, and the next analysis takes it; an analysis that the next one
// replaces gives its memory back under every bound.
TEST(MemoryRoom, FreeHeapUnderTheProcessLimitsAndTheReplacedAnalysisUnderEvery)
{
    const auto room = [](const Files& files, norva::data::ReusableMemory reuse) {
        return memory_room(reader_of(files), reuse);
    };
    const Files v2 = v2_host("4294967296\n", "max\n"); // 3 GiB + 384 MiB
    const Files space = with(v2_host("max\n", "max\n"), "/proc/self/limits",
                             limits("unlimited", "3221225472")); // 2 GiB
    const Files data = with(v2_host("max\n", "max\n"), "/proc/self/limits",
                            limits("1073741824", "unlimited")); // 512 MiB
    struct Case {
        const char* what;
        const Files& files;
        std::uint64_t freeHeap, replaced, room;
    };
    const Files meminfo{{"/proc/meminfo", meminfo_24g}};
    const Case cases[] = {
        {"available memory", meminfo, GiB, 0, 20 * GiB},
        {"available memory, replaced", meminfo, GiB, 256 * MiB, 20 * GiB + 256 * MiB},
        {"control group", v2, GiB, 0, 3 * GiB + 384 * MiB},
        {"control group, replaced", v2, GiB, 256 * MiB, 3 * GiB + 640 * MiB},
        {"address space", space, 0, 0, 2 * GiB},
        {"address space, free heap", space, 512 * MiB, 0, 2 * GiB + 512 * MiB},
        {"address space, free heap and replaced", space, 512 * MiB, 256 * MiB, 2 * GiB + 768 * MiB},
        {"data size, free heap", data, 256 * MiB, 0, 768 * MiB},
        {"nothing bounds", Files{}, GiB, GiB, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(room(c.files, {c.freeHeap, c.replaced}), c.room) << c.what;
}

} // namespace
