#pragma once
// A shown frame holding a panel holding the chart (as the program's splitter
// does), a record of every chart notification that reaches the frame, and
// helpers that feed the chart mouse and key events.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "app/chart/widget/plot_ctrl.h"

struct Notification {
    wxEventType type;
    int curve;
    int dataIndex;
    double x;
    double y;
    std::string text;
    int mouseFunction;
};

// The 26 notification types, in the order of the program's event table.
const std::vector<wxEventType>& all_notification_types();

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a curve of the given y values at x = 0, 1, ... with a tag.
    void addCurve(const std::vector<double>& ys, long tag = wxPlotCurve::kNoTag);
    std::vector<long> tags() const;

    // Notifications received so far, and of one type.
    int count(wxEventType type) const;
    std::vector<wxEventType> types() const;
    const Notification* last(wxEventType type) const;
    void clear() { received.clear(); }

    // Vetoes every notification of this type from now on.
    void veto(wxEventType type) { vetoed.push_back(type); }

    // Input, in client pixels of the chart.
    void mouse(wxEventType type, wxPoint at, bool leftDown = false, bool shift = false,
               bool ctrl = false, bool alt = false);
    void click(wxPoint at);
    void drag(wxPoint from, wxPoint to, bool shift = false, bool ctrl = false, bool alt = false);
    void keyDown(int code, bool shift = false);
    void keyUp(int code);
    void charKey(int code);

    // The pixel of a plot point.
    wxPoint pixelOf(double x, double y) const;

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxPlotCtrl* plot = nullptr;
    std::vector<Notification> received;
    std::vector<wxEventType> vetoed;
};
