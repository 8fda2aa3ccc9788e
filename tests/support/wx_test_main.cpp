// Entry point of the window tests: starts the toolkit with an active event
// loop (never run, but there for code that dispatches or yields), runs the
// tests, and shuts the toolkit down again. A failed toolkit assertion fails
// the running test instead of opening a dialog that nobody answers.
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include "app/toolkit/toolkit_run.h"

namespace {

void assert_as_failure(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << cond.utf8_str().data() << " in " << func.utf8_str().data()
        << ": " << msg.utf8_str().data();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS(); // listing needs no display
    // No accessibility bridge: the tests need none, and its bus connection
    // stays allocated until exit.
    setenv("NO_AT_BRIDGE", "1", 0);
    return run_with_toolkit("window tests", argv, [] {
        wxSetAssertHandler(assert_as_failure);
        return RUN_ALL_TESTS();
    });
}
