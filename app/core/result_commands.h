#pragma once

// The commands of the main window that run or read an analysis: Recompute
// and its redraw, the batch, and the two saves. The window side offers what
// they need through ResultHost (the main frame implements it); the commands
// themselves are window-free and implement ResultCommands.

#include "app/core/rgb.h"
#include "numerics/linalg/double_vector.h"

#include <memory>
#include <string>
#include <vector>

struct WriteFailure;

namespace norva {
namespace data {
class DataAnalyzer;
class Settings;
} // namespace data
} // namespace norva

namespace palvex {
namespace app {

// The main window as the result commands see it.
class ResultHost {
public:
    virtual ~ResultHost() = default;

    // The shared settings record; its watchGUI() lets the window handle
    // waiting events.
    virtual norva::data::Settings& settingsRecord() = 0;

    // Path of the opened series file; empty until one is opened.
    virtual const std::string& dataFile() const = 0;
    virtual void setDataFile(const std::string& path) = 0;

    // The current analysis, owned by the window; null when there is none.
    virtual norva::data::DataAnalyzer* currentAnalyzer() = 0;
    // Replaces (and deletes) the current analysis; null drops it.
    virtual void replaceAnalyzer(std::unique_ptr<norva::data::DataAnalyzer> analyzer) = 0;

    // The methods dialog: copies its controls into the record and clears
    // the stop request; the start and end of a computation (the button
    // reads "Stop" in between); whether one is running.
    virtual void getSettings() = 0;
    virtual void startComputation() = 0;
    virtual void endComputation() = 0;
    virtual bool computing() const = 0;

    // Chart and text pane. resetPlot deletes every curve, clears the text
    // pane and forgets which variant drew which curve. addCurve appends a
    // curve (x = 0, 1, ...) drawn with a solid pen; variant is the list
    // index of the variant that drew it, -1 for none; the chart's key keeps
    // clear of its values from index keepClearFrom on before the rest (-1:
    // none). addInfo appends text to the text pane in a colour.
    virtual void resetPlot() = 0;
    virtual void addCurve(const doubleVector& values, Rgb colour, int width, int variant,
                          const std::string& name, int keepClearFrom)
        = 0;
    virtual void addInfo(const std::string& text, Rgb colour) = 0;

    // The chart as it stands (the user may have deleted curves): the number
    // of curves, the y values of one, the variant that drew it (-1 for
    // none), and the active (selected) curve, -1 when none.
    virtual int curveCount() const = 0;
    virtual std::vector<double> curveValues(int curve) const = 0;
    virtual int curveVariant(int curve) const = 0;
    virtual int activeCurve() const = 0;

    // File dialogs, shown modally. askSaveFile sets the full path chosen
    // for a prediction file; askBatchFiles sets the chosen names without
    // folder (the working folder becomes theirs). Both return false on
    // cancel.
    virtual bool askSaveFile(std::string& path) = 0;
    virtual bool askBatchFiles(std::vector<std::string>& names) = 0;

    // Tells the user that a file could not be written, and why.
    virtual void showWriteError(const WriteFailure& failure) = 0;
    // Tells the user text, one message that may span lines (the end of a
    // batch that left work undone).
    virtual void showError(const std::string& text) = 0;

    // Puts text on the status line; empty clears it.
    virtual void showStatus(const std::string& text) = 0;
};

// The window calls batch and the two saves only while no computation runs;
// recompute runs inside the computation that the methods dialog started.
class ResultCommands {
public:
    virtual ~ResultCommands() = default;

    // Runs a new analysis of the opened file and draws it.
    virtual void recompute() = 0;
    // Draws the current analysis again (the number of variants to show
    // changed).
    virtual void updateGraph() = 0;
    // Analyses many series files in one run.
    virtual void batch() = 0;
    // "Save selected" and "Save all".
    virtual void saveSelected() = 0;
    virtual void saveAll() = 0;
};

// The commands that the main window uses, working on host.
std::unique_ptr<ResultCommands> make_result_commands(ResultHost& host);

} // namespace app
} // namespace palvex
