#include "app/gui/corvane_app.h"

#include "app/core/log_redirect.h"
#include "app/gui/corvane_frame.h"
#include "numerics/text/replacing_file.h"

#include <clocale>

bool wxCorvaneApp::OnInit()
{
    // A file-size limit fails the write, which is reported, rather than
    // ending the program.
    ignoreFileSizeSignal();
    // The toolkit set the process locale from the environment; numbers in
    // texts and files must not depend on it.
    std::setlocale(LC_NUMERIC, "C");
    frame = new wxCorvaneFrame();
    frame->Show(true);
    palvex::app::initialize();
    return true;
}

int wxCorvaneApp::OnExit()
{
    palvex::app::finalize();
    return wxAppBase::OnExit();
}
