#include "forecasting/models/process_tree.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace norva {
namespace data {

namespace {

// The process number that a name in the folder is: digits alone, within
// the range of a number.
std::optional<pid_t> pid_named(const std::string& name)
{
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    pid_t pid = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, pid);
    if (error != std::errc() || stop != end || pid <= 0)
        return std::nullopt;
    return pid;
}

// The entry of pid under root; nothing when it is gone.
std::optional<ProcessTree::Entry> entry_of(const std::string& root, pid_t pid)
{
    std::ifstream in(root + "/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text))
        return std::nullopt;
    // "pid (name) state parent ... start": the name may hold anything but
    // ends at the last ')'; the start time is the 22nd field.
    const std::size_t name = text.rfind(')');
    if (name == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(name + 1));
    ProcessTree::Entry entry;
    entry.pid = pid;
    std::string field;
    long long parent = 0;
    fields >> field >> parent;
    for (int k = 5; k < 22; ++k)
        fields >> field;
    fields >> entry.start;
    if (!fields)
        return std::nullopt;
    entry.parent = pid_t(parent);
    return entry;
}

} // namespace

ProcessTree::ProcessTree(pid_t program, std::string root)
    : program_(program), root_(std::move(root))
{
}

bool ProcessTree::own() const noexcept
{
    try {
        char text[32];
        const std::string self = root_ + "/self";
        const ssize_t n = ::readlink(self.c_str(), text, sizeof text);
        return n > 0 && std::size_t(n) < sizeof text
            && std::string(text, std::size_t(n)) == std::to_string(::getpid());
    } catch (...) {
        return false;
    }
}

void ProcessTree::find() noexcept
{
    try {
        if (!own())
            return;
        std::vector<Entry> all;
        std::error_code error;
        std::filesystem::directory_iterator it(root_, error);
        for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
            if (const std::optional<pid_t> pid = pid_named(it->path().filename().string()))
                if (const std::optional<Entry> entry = entry_of(root_, *pid))
                    all.push_back(*entry);
        if (error)
            return;
        // Each number is taken once, so that links read at different
        // moments cannot lead round in a circle.
        std::vector<pid_t> seen{program_};
        std::vector<pid_t> parents{program_};
        std::vector<Entry> more;
        while (!parents.empty()) {
            const pid_t parent = parents.back();
            parents.pop_back();
            for (const Entry& e : all) {
                if (e.parent != parent || std::count(seen.begin(), seen.end(), e.pid) != 0)
                    continue;
                seen.push_back(e.pid);
                parents.push_back(e.pid);
                const auto same
                    = [&](const Entry& f) { return f.pid == e.pid && f.start == e.start; };
                if (std::none_of(found_.begin(), found_.end(), same))
                    more.push_back(e);
            }
        }
        found_.insert(found_.end(), more.begin(), more.end());
    } catch (...) {
        // What this walk found is dropped; what earlier ones found stands.
    }
}

void ProcessTree::signal(int sig) const noexcept
{
    ::kill(program_, sig);
    for (const Entry& e : found_) {
        try {
            const std::optional<Entry> now = entry_of(root_, e.pid);
            if (now && now->start == e.start)
                ::kill(e.pid, sig);
        } catch (...) {
            // Not known to be the one found: left alone.
        }
    }
}

} // namespace data
} // namespace norva
