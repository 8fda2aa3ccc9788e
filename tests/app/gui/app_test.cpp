#include "gui_fixture.h"

#include "app/gui/corvane_app.h"
#include "app/gui/methods_dlg.h"
#include "numerics/text/replacing_file.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <iostream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Start-up and shut-down of the application object, in a folder of its
// own since the log file lands in the working folder. The test program's
// own application object stays the toolkit's one.
TEST(CorvaneApp, StartUpLeavesAnEmptyLogAndTheCLocale)
{
    guitest::ScratchDir dir("app");
    dir.write("log.txt", "from an earlier run\n");
    const auto old = guitest::fs::current_path();
    guitest::fs::current_path(dir.path());

    wxAppConsole* const testApp = wxTheApp;
    std::streambuf* const own = std::clog.rdbuf();
    std::setlocale(LC_NUMERIC, "");
    {
        wxCorvaneApp app;
        wxApp::SetInstance(testApp);
        ASSERT_TRUE(app.OnInit());
        ASSERT_NE(app.frame, nullptr);
        EXPECT_TRUE(app.frame->IsShown());
        EXPECT_TRUE(app.frame->methodsDialog()->IsShown());
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");

        ASSERT_TRUE(guitest::fs::exists("log.txt"));
        EXPECT_EQ(guitest::fs::file_size("log.txt"), 0u);
        EXPECT_NE(std::clog.rdbuf(), own);

        delete app.frame;
        app.OnExit();
        EXPECT_EQ(std::clog.rdbuf(), own);
        EXPECT_EQ(guitest::fs::file_size("log.txt"), 0u);
    }
    wxApp::SetInstance(testApp);
    guitest::fs::current_path(old);
}

// Once the program has started, a write past the file-size limit fails
// with "File too large", which the writers report, instead of ending the
// program. The write runs in a child process, which the limit would end.
TEST(CorvaneApp, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    guitest::ScratchDir dir("app_size_limit");
    const auto old = guitest::fs::current_path();
    guitest::fs::current_path(dir.path());
    struct sigaction before { };
    ::sigaction(SIGXFSZ, nullptr, &before);
    std::signal(SIGXFSZ, SIG_DFL);

    wxAppConsole* const testApp = wxTheApp;
    {
        wxCorvaneApp app;
        wxApp::SetInstance(testApp);
        ASSERT_TRUE(app.OnInit());
        delete app.frame;
        app.OnExit();
    }
    wxApp::SetInstance(testApp);

    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written
            = replaceFile((dir.path() / "big.txt").string(), std::string(64 * 1024, 'x'));
        ::_exit(written ? 0 : errno);
    }
    int status = 0;
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    ::sigaction(SIGXFSZ, &before, nullptr);
    guitest::fs::current_path(old);
    ASSERT_TRUE(waited);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EFBIG) << std::strerror(WEXITSTATUS(status));
}

} // namespace
