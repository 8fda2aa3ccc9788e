#pragma once

// The application object: creates and shows the main window, and sends the
// standard log stream into "log.txt" for the program's life.

#include <wx/app.h>

class wxCorvaneFrame;

class wxCorvaneApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

    wxCorvaneFrame* frame = nullptr;
};
