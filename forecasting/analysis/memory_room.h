#pragma once

// The memory this process may still take, from the texts the system keeps
// about it. The variant limit (variant_count.h) is derived from it.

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

// The bytes this process may still take: the least of
// - the memory the machine has available ("MemAvailable" in /proc/meminfo;
//   "MemTotal" on a kernel that does not give it),
// - for the control group of each hierarchy that holds the memory
//   controller (found through /proc/self/cgroup and /proc/self/mountinfo),
//   and for each group above it, its limit less its usage: cgroup v2
//   memory.max and memory.current, v1 memory.limit_in_bytes and
//   memory.usage_in_bytes, the usage without the file cache the kernel
//   drops first (inactive_file, total_inactive_file in memory.stat); "max"
//   is no limit, and v1's unlimited value is far above every other bound,
// - the address-space and data-size limits ("Max address space" and "Max
//   data size" in /proc/self/limits) less what the process holds of each
//   ("VmSize" and "VmData" in /proc/self/status).
// Every text comes through read; one that cannot be read or holds no such
// figure bounds nothing. UINT64_MAX when nothing bounds the memory.
std::uint64_t memory_room(const TextReader& read);

} // namespace data
} // namespace norva
