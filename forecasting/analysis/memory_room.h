#pragma once

// The memory this process may still take, from the texts the system keeps
// about it. The analyzer's memory check (variant_count.h) compares the
// need of a variant list (memory_need.h) with it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace norva {
namespace data {

// The whole text of the file at path, or nothing when it cannot be read.
using TextReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads the system's files (at most 1 MiB of each).
std::optional<std::string> read_system_text(const std::string& path);

// Memory that the process holds and the next analysis takes over.
struct ReusableMemory {
    // Heap the allocator holds free: it lies in the address space and the
    // data segment until given back (process_heap.h), and the next
    // allocations take it first.
    std::uint64_t freeHeap = 0;
    // Heap held by the analysis that the next one replaces, given back
    // before the next one is built.
    std::uint64_t replacedAnalysis = 0;
};

// The bytes this process may still take: the least of
// - the memory the machine has available ("MemAvailable" in /proc/meminfo;
//   "MemTotal" on a kernel that does not give it),
// - for the control group of each hierarchy that holds the memory
//   controller (found through /proc/self/cgroup and /proc/self/mountinfo),
//   and for each group above it, its limit less its usage: cgroup v2
//   memory.max and memory.current, v1 memory.limit_in_bytes and
//   memory.usage_in_bytes, the usage without the file cache that the
//   kernel reclaims, active or not (memory.stat: v2 file less file_dirty,
//   file_writeback and shmem; v1 total_cache less total_dirty,
//   total_writeback and total_shmem); "max" is no limit, and v1's
//   unlimited value is far above every other bound,
// - the address-space and data-size limits ("Max address space" and "Max
//   data size" in /proc/self/limits) less what the process holds of each
//   ("VmSize" and "VmData" in /proc/self/status) but the free heap,
// each with the replaced analysis added. Every text comes through read;
// one that cannot be read or holds no such figure bounds nothing.
// UINT64_MAX when nothing bounds the memory.
std::uint64_t memory_room(const TextReader& read, const ReusableMemory& reuse = {});

} // namespace data
} // namespace norva
