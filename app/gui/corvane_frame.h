#pragma once

// The main window: menus, status line, and a splitter with the chart above a
// read-only text pane. It opens and plots a series file, turns the chart's
// notifications into status texts, and owns the methods dialog, the
// settings record and the current analysis.

#include "app/core/result_commands.h"
#include "numerics/linalg/double_vector.h"

#include <wx/frame.h>

#include <memory>
#include <string>

class GUISettings;
class MethodsDlg;
class wxGenericPen;
class wxPlotCtrl;
class wxPlotCtrlEvent;
class wxTextCtrl;

namespace norva {
namespace data {
class DataAnalyzer;
}
} // namespace norva

// Command ids of the menus.
enum {
    ID_OPEN_FILE = 10,
    ID_BATCH = 11,
    ID_EXIT = 12,
    ID_SCROLL_ON_THUMB = 13,
    ID_CROSSHAIR = 14,
    ID_DRAW_SYMBOLS = 15,
    ID_DRAW_LINES = 16,
    ID_DRAW_SPLINE = 17,
    ID_DRAW_GRID = 18,
    ID_SHOW_XAXIS = 19,
    ID_SHOW_YAXIS = 20,
    ID_SHOW_XAXIS_LABEL = 21,
    ID_SHOW_YAXIS_LABEL = 22,
    ID_SHOW_TITLE = 23,
    ID_SHOW_KEY = 24,
    ID_ABOUT = 25
};

class wxCorvaneFrame : public wxFrame, public palvex::app::ResultHost {
public:
    wxCorvaneFrame();
    ~wxCorvaneFrame() override;

    void OnMenu(wxCommandEvent& event);
    void OnPlotCtrl(wxPlotCtrlEvent& event);
    // A close while a computation runs stops it first; the window closes
    // when it has ended.
    void OnClose(wxCloseEvent& event);

    // "Open file" with a chosen path: keeps it (made absolute), drops the
    // current analysis and plots the file's series. Does nothing while a
    // computation runs.
    void openSeriesFile(const std::string& path);
    // Reads the opened file and plots its series alone; a file without a
    // series leaves the chart and the text pane as they are.
    void LoadData();
    void AddGraphSerie(doubleVector& values, wxGenericPen pen);

    // The result commands (Recompute inside a computation; batch and the
    // saves do nothing while one runs).
    void Recompute();
    void UpdateGraph();
    void PlotUpdate();
    void Batch();
    void SaveSel();
    void SaveAll();
    // The two prediction files once their path is chosen: every prediction
    // curve of the chart, or chart curve curveIndex alone. Nothing while a
    // computation runs.
    void SavePredictions(const wxString& path);
    void SaveSelected(const wxString& path, int curveIndex);

    // The About box's message.
    wxString aboutMessage() const;

    MethodsDlg* methodsDialog() const { return methodsDlg; }
    wxPlotCtrl* plot() const { return plotCtrl; }
    wxTextCtrl* textPane() const { return infoText; }

    // palvex::app::ResultHost
    norva::data::Settings& settingsRecord() override;
    const std::string& dataFile() const override { return dataFileName; }
    void setDataFile(const std::string& path) override { dataFileName = path; }
    norva::data::DataAnalyzer* currentAnalyzer() override { return analyzer.get(); }
    void replaceAnalyzer(std::unique_ptr<norva::data::DataAnalyzer> next) override;
    void getSettings() override;
    void startComputation() override;
    void endComputation() override;
    bool computing() const override;
    void resetPlot() override;
    void addCurve(const doubleVector& values, palvex::app::Rgb colour, int width, int variant,
                  const std::string& name, int keepClearFrom) override;
    void addInfo(const std::string& text, palvex::app::Rgb colour) override;
    int curveCount() const override;
    std::vector<double> curveValues(int curve) const override;
    int curveVariant(int curve) const override;
    int activeCurve() const override;
    bool askSaveFile(std::string& path) override;
    bool askBatchFiles(std::vector<std::string>& names) override;
    void showWriteError(const WriteFailure& failure) override;
    void showError(const std::string& text) override;
    void showStatus(const std::string& text) override;

private:
    // Places the sash once the splitter has its real size.
    void OnFirstSplitterSize(wxSizeEvent& event);
    void addTaggedCurve(const doubleVector& values, const wxGenericPen& pen, long tag,
                        const std::string& name, int keepClearFrom = -1);
    void showAbout();
    // Scrolls the text pane to its first line, the best variant's.
    void showInfoFromStart();

    std::unique_ptr<GUISettings> settings;
    wxPlotCtrl* plotCtrl = nullptr;
    wxTextCtrl* infoText = nullptr;
    MethodsDlg* methodsDlg = nullptr;
    std::string dataFileName;
    std::unique_ptr<norva::data::DataAnalyzer> analyzer;
    std::unique_ptr<palvex::app::ResultCommands> commands;

    wxDECLARE_EVENT_TABLE();
};
