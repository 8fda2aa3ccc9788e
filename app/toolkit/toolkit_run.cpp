#include "app/toolkit/toolkit_run.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

int run_with_toolkit(const char* program, char** argv, const std::function<int()>& body)
{
    wxApp::SetInstance(new wxApp());
    int toolkitArgc = 1; // the remaining arguments are the program's
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr,
                     "%s: cannot start the toolkit: it needs a display "
                     "(run it under xvfb-run -a)\n",
                     program);
        return 2;
    }
    // Toolkit messages (a file that cannot be saved, say) go to standard
    // error: a message box would wait for a click that never comes.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    wxTheApp->CallOnInit();
    int rc = 0;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        rc = body();
        // Destroyed windows are deleted when the loop idles.
        while (loop.Pending())
            loop.Dispatch();
        wxTheApp->ProcessIdle();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
