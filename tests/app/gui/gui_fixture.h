#pragma once

// Shared helpers of the window tests: a scratch folder, small series files,
// and the main window made and torn down around each test.

#include "app/gui/corvane_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace guitest {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed at the end.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
        : path_(fs::temp_directory_path() / ("palvex_" + tag + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path_ / name) << text;
        return (path_ / name).string();
    }

private:
    fs::path path_;
};

// Deletes the windows that were closed (they wait for the next idle time).
inline void delete_closed_windows()
{
    wxTheApp->ProcessPendingEvents();
}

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
