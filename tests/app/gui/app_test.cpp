#include "gui_fixture.h"

#include "app/gui/corvane_app.h"
#include "app/gui/methods_dlg.h"

#include <clocale>
#include <cstring>
#include <iostream>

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

} // namespace
