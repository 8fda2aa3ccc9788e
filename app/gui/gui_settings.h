#pragma once

// The settings record of the desktop program: the analysis reports its
// progress into the methods dialog and lets the window handle its events
// through it.

#include "forecasting/analysis/settings.h"

class wxCorvaneFrame;

class GUISettings : public norva::data::Settings {
public:
    explicit GUISettings(wxCorvaneFrame* frame);

    // Shows the progress in the frame's methods dialog.
    void setGauge(int current, int total) override;
    // The search for a stand-in's progress, shown without the evaluation's
    // time estimate.
    void setSearchGauge(int current, int total) override;
    // Handles the window events that are waiting (the Stop button above
    // all); idle processing does not run.
    void watchGUI() override;

    wxCorvaneFrame* frame;
};
