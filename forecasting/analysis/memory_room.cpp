#include "forecasting/analysis/memory_room.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace norva {
namespace data {

namespace {

constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

// No text the room is read from comes near this.
constexpr std::size_t kMaxTextBytes = 1 << 20;

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::optional<std::uint64_t> number(const std::string& word)
{
    std::uint64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// The number after the first word `key` of a line ("MemAvailable:
// 24308696 kB", "inactive_file 16384"), in bytes when a "kB" follows it.
std::optional<std::uint64_t> keyed_value(const std::optional<std::string>& text,
                                         const std::string& key)
{
    if (!text)
        return std::nullopt;
    for (const std::string& line : lines_of(*text)) {
        const std::vector<std::string> w = words_of(line);
        if (w.size() < 2 || w[0] != key)
            continue;
        const std::optional<std::uint64_t> v = number(w[1]);
        if (v && w.size() > 2 && w[2] == "kB")
            return *v > kNone / 1024 ? kNone : *v * 1024;
        return v;
    }
    return std::nullopt;
}

// The soft limit of a line of /proc/self/limits: "Max address space
// unlimited unlimited bytes". Nothing when unlimited.
std::optional<std::uint64_t> soft_limit(const std::optional<std::string>& text,
                                        const std::string& name)
{
    if (!text)
        return std::nullopt;
    for (const std::string& line : lines_of(*text)) {
        if (line.compare(0, name.size(), name) != 0)
            continue;
        const std::vector<std::string> w = words_of(line.substr(name.size()));
        return w.empty() ? std::nullopt : number(w[0]);
    }
    return std::nullopt;
}

// A sum that saturates: UINT64_MAX stays no bound.
std::uint64_t plus(std::uint64_t a, std::uint64_t b) { return a > kNone - b ? kNone : a + b; }

// What a limit leaves beyond what is used of it.
std::uint64_t left(std::uint64_t limit, std::uint64_t used)
{
    return limit > used ? limit - used : 0;
}

// The first line of a file such as memory.max: a number, or nothing for
// "max" or a file that cannot be read.
std::optional<std::uint64_t> file_number(const TextReader& read, const std::string& path)
{
    const std::optional<std::string> text = read(path);
    if (!text)
        return std::nullopt;
    const std::vector<std::string> w = words_of(*text);
    return w.empty() ? std::nullopt : number(w[0]);
}

// The files of one cgroup version, and the keys of memory.stat that give
// the file cache the kernel can take back: all of it, less what it must
// first write out and what is shared memory, which only swap frees.
struct CgroupFiles {
    const char* limit;
    const char* usage;
    const char* cache;
    const char* kept[3];
};

constexpr CgroupFiles kV2{
    "memory.max", "memory.current", "file", {"file_dirty", "file_writeback", "shmem"}};
constexpr CgroupFiles kV1{"memory.limit_in_bytes",
                          "memory.usage_in_bytes",
                          "total_cache",
                          {"total_dirty", "total_writeback", "total_shmem"}};

// The file cache of a group's memory.stat that the kernel reclaims when
// the group needs the room, active or not.
std::uint64_t reclaimable_cache(const std::optional<std::string>& stat, const CgroupFiles& files)
{
    std::uint64_t cache = keyed_value(stat, files.cache).value_or(0);
    for (const char* key : files.kept)
        cache -= std::min(cache, keyed_value(stat, key).value_or(0));
    return cache;
}

// The least room that the groups from dir up to the hierarchy's mount
// point `root` leave, each its limit less its usage.
std::uint64_t group_room(const TextReader& read, const CgroupFiles& files, std::string dir,
                         const std::string& root)
{
    std::uint64_t room = kNone;
    for (;;) {
        const std::optional<std::uint64_t> limit = file_number(read, dir + "/" + files.limit);
        if (limit) {
            std::uint64_t used = file_number(read, dir + "/" + files.usage).value_or(0);
            used -= std::min(used, reclaimable_cache(read(dir + "/memory.stat"), files));
            room = std::min(room, left(*limit, used));
        }
        const std::size_t slash = dir.rfind('/');
        if (dir.size() <= root.size() || slash == std::string::npos || slash < root.size())
            break;
        dir.erase(slash);
    }
    return room;
}

// A mount of a cgroup hierarchy: the group its root shows, where it is
// mounted, and whether it is cgroup v2.
struct CgroupMount {
    std::string root;
    std::string point;
    bool v2;
    bool memory; // holds the memory controller (v1)
};

// Lines of /proc/self/mountinfo: "id parent major:minor root point options
// [optional fields] - type source super-options".
std::vector<CgroupMount> cgroup_mounts(const std::optional<std::string>& mountinfo)
{
    std::vector<CgroupMount> mounts;
    if (!mountinfo)
        return mounts;
    for (const std::string& line : lines_of(*mountinfo)) {
        const std::vector<std::string> w = words_of(line);
        const auto dash = std::find(w.begin(), w.end(), "-");
        if (w.size() < 5 || dash == w.end() || w.end() - dash < 2)
            continue;
        const std::string& type = dash[1];
        if (type == "cgroup2") {
            mounts.push_back({w[3], w[4], true, false});
        } else if (type == "cgroup" && w.end() - dash >= 4) {
            const std::string options = "," + dash[3] + ",";
            mounts.push_back({w[3], w[4], false, options.find(",memory,") != std::string::npos});
        }
    }
    return mounts;
}

// The directory of the group at path in a hierarchy mounted at m: the
// path below the mount's root, or the mount point itself when the path
// lies outside that root (as seen from inside a container).
std::string group_dir(const CgroupMount& m, const std::string& path)
{
    std::string below;
    if (m.root == "/")
        below = path;
    else if (path.compare(0, m.root.size(), m.root) == 0
             && (path.size() == m.root.size() || path[m.root.size()] == '/'))
        below = path.substr(m.root.size());
    if (below == "/")
        below.clear();
    return m.point + below;
}

// The room that the control groups of this process leave: for each line
// "id:controllers:path" of /proc/self/cgroup, v2's "0::path" or v1's with
// "memory" among its controllers, in the hierarchies mounted for it.
std::uint64_t cgroup_room(const TextReader& read)
{
    const std::optional<std::string> groups = read("/proc/self/cgroup");
    if (!groups)
        return kNone;
    const std::vector<CgroupMount> mounts = cgroup_mounts(read("/proc/self/mountinfo"));
    std::uint64_t room = kNone;
    for (const std::string& line : lines_of(*groups)) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
        const std::string path = line.substr(second + 1);
        const bool v2 = line.compare(0, first, "0") == 0 && controllers == ",,";
        if (!v2 && controllers.find(",memory,") == std::string::npos)
            continue;
        for (const CgroupMount& m : mounts)
            if (m.v2 == v2 && (v2 || m.memory))
                room
                    = std::min(room, group_room(read, v2 ? kV2 : kV1, group_dir(m, path), m.point));
    }
    return room;
}

} // namespace

std::optional<std::string> read_system_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    char chunk[4096];
    while (text.size() < kMaxTextBytes) {
        in.read(chunk, std::streamsize(std::min(sizeof chunk, kMaxTextBytes - text.size())));
        text.append(chunk, std::size_t(in.gcount()));
        if (!in)
            break;
    }
    if (in.bad())
        return std::nullopt;
    return text;
}

std::uint64_t memory_room(const TextReader& read, const ReusableMemory& reuse)
{
    const std::optional<std::string> meminfo = read("/proc/meminfo");
    std::optional<std::uint64_t> available = keyed_value(meminfo, "MemAvailable:");
    if (!available)
        available = keyed_value(meminfo, "MemTotal:");
    // The analysis replaced gives its memory back under every bound.
    std::uint64_t room = plus(available.value_or(kNone), reuse.replacedAnalysis);
    room = std::min(room, plus(cgroup_room(read), reuse.replacedAnalysis));

    // Free heap stays in the address space (and the data segment) until
    // the allocator gives it back, and the next allocations take it first.
    const std::optional<std::string> limits = read("/proc/self/limits");
    const std::optional<std::string> status = read("/proc/self/status");
    const struct {
        const char* limit;
        const char* held;
    } resources[] = {{"Max address space", "VmSize:"}, {"Max data size", "VmData:"}};
    for (const auto& r : resources)
        if (const std::optional<std::uint64_t> limit = soft_limit(limits, r.limit)) {
            const std::uint64_t held = keyed_value(status, r.held).value_or(0);
            const std::uint64_t reused = plus(reuse.freeHeap, reuse.replacedAnalysis);
            room = std::min(room, left(plus(*limit, reused), held));
        }
    return room;
}

} // namespace data
} // namespace norva
