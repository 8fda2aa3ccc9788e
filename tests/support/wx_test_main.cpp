// Entry point of the window tests: starts the toolkit with an active event
// loop (never run, but there for code that dispatches or yields), runs the
// tests, and shuts the toolkit down again. A failed toolkit assertion fails
// the running test instead of opening a dialog that nobody answers.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

namespace {

void assert_as_failure(const wxString& file, int line, const wxString& func,
                       const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << cond.utf8_str().data() << " in " << func.utf8_str().data()
        << ": " << msg.utf8_str().data();
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display
    // No accessibility bridge: the tests need none, and its bus connection
    // stays allocated until exit.
    setenv("NO_AT_BRIDGE", "1", 0);
    wxApp::SetInstance(new wxApp());
    int toolkitArgc = 1;  // the remaining arguments are not the toolkit's
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit: window tests need a display "
                             "(run them under xvfb-run -a)\n");
        return 2;
    }
    wxSetAssertHandler(assert_as_failure);
    wxTheApp->CallOnInit();
    int rc = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        rc = RUN_ALL_TESTS();
        // Windows destroyed by the tests are deleted when the loop idles.
        while (loop.Pending())
            loop.Dispatch();
        wxTheApp->ProcessIdle();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
