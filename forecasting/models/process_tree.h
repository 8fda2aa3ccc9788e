#pragma once

// A started program and the processes it started (its children, theirs,
// ...), found through a /proc folder by their parents' numbers, to be
// signalled together.
//
// Only what is still in the program's tree when it is looked for can be
// found: a process that left it before (a daemon that detached, a
// background job whose parent has ended) has another parent by then and
// is not found. The folder is walked only when it is this process's own,
// its "self" naming this process's number; a /proc of another pid
// namespace (a container's host, a sandbox that did not mount its own)
// lists numbers that name other processes here, so then the program alone
// is signalled. Nothing here throws: a walk that fails finds nothing, so
// that the program alone is signalled.

#include <string>
#include <vector>

#include <sys/types.h>

namespace norva {
namespace data {

class ProcessTree {
public:
    // A process as the folder shows it: its number, its parent's and its
    // start time, which tells it from a later process given the same number.
    struct Entry {
        pid_t pid = 0;
        pid_t parent = 0;
        unsigned long long start = 0;
    };

    // The tree of program; root is the folder that lists the processes
    // (another one than /proc only for tests). Nothing is found yet.
    explicit ProcessTree(pid_t program, std::string root = "/proc");

    // Whether root is this process's own: its "self" names getpid().
    bool own() const noexcept;

    // Adds the processes that the program started, and those that they
    // started, as they are now; nothing when root is not this process's
    // own or the walk fails.
    void find() noexcept;

    // Sends sig to the program, and to each process found that is still
    // the one found (the same start time under the same number).
    void signal(int sig) const noexcept;

    const std::vector<Entry>& found() const { return found_; }

private:
    pid_t program_;
    std::string root_;
    std::vector<Entry> found_;
};

} // namespace data
} // namespace norva
