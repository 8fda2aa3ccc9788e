#include "forecasting/models/process_tree.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

#include <csignal>
#include <filesystem>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using norva::data::ProcessTree;

namespace {

// A process of this test's own that waits a minute.
pid_t start_sleeper()
{
    char name[] = "sleep";
    char seconds[] = "60";
    char* argv[] = {name, seconds, nullptr};
    pid_t pid = 0;
    return ::posix_spawnp(&pid, name, nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

// The signal that ended pid. It is killed here, so SIGKILL means that
// nothing else had ended it; a process with an ending signal on its way
// keeps that one.
int ending_signal(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFSIGNALED(status))
        return 0;
    return WTERMSIG(status);
}

// This process's /proc is its own, so the walk runs where the programs run.
TEST(ProcessTreeTest, ThisProcessesProcIsItsOwn) { EXPECT_TRUE(ProcessTree(::getpid()).own()); }

// A folder in the place of /proc lists the sibling process as the
// program's child. Only where its "self" names this process is the listing
// believed and the sibling signalled; elsewhere (another pid namespace's
// /proc, or none mounted) its numbers may name anyone here, and the
// program alone is signalled.
TEST(ProcessTreeTest, OnlyAProcOfThisProcessesOwnIsWalked)
{
    struct Case {
        const char* what;
        bool linkSelf;
        bool selfIsThisProcess;
        bool siblingSignalled;
    };
    const Case cases[] = {
        {"self names this process", true, true, true},
        {"self names another process", true, false, false},
        {"no self", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t program = start_sleeper();
        const pid_t sibling = start_sleeper();
        ASSERT_GT(program, 0);
        ASSERT_GT(sibling, 0);

        testsupport::ScratchDir root("proc_root");
        if (c.linkSelf) {
            const pid_t self = c.selfIsThisProcess ? ::getpid() : ::getpid() + 1;
            std::filesystem::create_symlink(std::to_string(self), root.path() / "self");
        }
        // "pid (name) state parent", 17 fields more, then the start time.
        std::string stat = std::to_string(sibling) + " (sleep) S " + std::to_string(program);
        for (int field = 5; field < 22; ++field)
            stat += " 0";
        stat += " 4242\n";
        std::filesystem::create_directory(root.path() / std::to_string(sibling));
        root.write(std::to_string(sibling) + "/stat", stat);

        ProcessTree tree(program, root.path().string());
        EXPECT_EQ(tree.own(), c.selfIsThisProcess);
        tree.find();
        EXPECT_EQ(tree.found().size(), c.siblingSignalled ? 1u : 0u);
        tree.signal(SIGTERM);
        EXPECT_EQ(ending_signal(program), SIGTERM);
        EXPECT_EQ(ending_signal(sibling), c.siblingSignalled ? SIGTERM : SIGKILL);
    }
}

} // namespace
