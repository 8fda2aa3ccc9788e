#pragma once

// Shared helpers of the window tests: a scratch folder, small series files,
// and the main window made and torn down around each test.

#include "app/gui/corvane_frame.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace guitest {

namespace fs = std::filesystem;

using ScratchDir = testsupport::ScratchDir;

// Deletes the windows that were closed (they wait for the next idle time).
inline void delete_closed_windows() { wxTheApp->ProcessPendingEvents(); }

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { frame = new wxCorvaneFrame(); }
    void TearDown() override
    {
        if (frame && !wxPendingDelete.Member(frame))
            delete frame;
        delete_closed_windows();
    }
    wxCorvaneFrame* frame = nullptr;
    ScratchDir dir{"frame"};
};

} // namespace guitest
