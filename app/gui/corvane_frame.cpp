/*
 * Builds the main window and carries out its menu and chart events, while the ResultHost methods
 * give the result commands access to the chart, the text pane, the current analysis and the file
 * dialogs. One table of plot switches both sets the Plot menu's check marks at construction and
 * routes those menu ids to the chart's setters. Whether a computation runs is asked of the methods
 * dialog, and file opening, batch and the saves return early while it does. Curves carry their
 * variant's list index as the chart tag, and curveVariant reads it back, giving -1 for a negative
 * tag.
 */
#include "app/gui/corvane_frame.h"

#include "app/chart/widget/plot_ctrl.h"
#include "app/core/about_text.h"
#include "app/core/results/analysis_commands.h"
#include "app/core/status_text.h"
#include "app/gui/gui_settings.h"
#include "app/gui/methods_dlg.h"
#include "forecasting/analysis/data_analyzer.h"
#include "forecasting/series/serie_file.h"
#include "numerics/text/replacing_file.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/versioninfo.h>

#include <filesystem>
#include <system_error>

namespace {

// A single filter entry for every file dialog: the description, a bar, then a pattern that matches
// any name.
const wxString fileFilter = "All files (*)|*";
constexpr int kSashPosition = 300; // pixels from the splitter's top

// A solid, fully opaque pen with round caps and joins, built from the toolkit-free Rgb; the series
// and the result curves are drawn with it.
wxGenericPen solid_pen(palvex::app::Rgb c, int width)
{
    return wxGenericPen(wxGenericColour(c.r, c.g, c.b, 255), width, wxPENSTYLE_SOLID, wxCAP_ROUND,
                        wxJOIN_ROUND);
}

// Converts through fn_str, the file-name encoding, rather than UTF-8, so the result can be handed
// to file functions.
std::string to_path(const wxString& s) { return std::string(s.fn_str()); }

// The Plot menu's check items with the chart switch each one shows.
struct Switch {
    int id;
    // Member-function pointers, called as plotCtrl->*get and plotCtrl->*set, so the constructor
    // and OnMenu share one table.
    bool (wxPlotCtrl::*get)() const;
    void (wxPlotCtrl::*set)(bool);
};

// Adding a switch needs both an entry here and a check item with the same id appended to plotMenu
// in the constructor.
const Switch switches[] = {
    {ID_SCROLL_ON_THUMB, &wxPlotCtrl::GetScrollOnThumbRelease,
     &wxPlotCtrl::SetScrollOnThumbRelease},
    {ID_CROSSHAIR, &wxPlotCtrl::GetCrossHairCursor, &wxPlotCtrl::SetCrossHairCursor},
    {ID_DRAW_SYMBOLS, &wxPlotCtrl::GetDrawSymbols, &wxPlotCtrl::SetDrawSymbols},
    {ID_DRAW_LINES, &wxPlotCtrl::GetDrawLines, &wxPlotCtrl::SetDrawLines},
    {ID_DRAW_SPLINE, &wxPlotCtrl::GetDrawSpline, &wxPlotCtrl::SetDrawSpline},
    {ID_DRAW_GRID, &wxPlotCtrl::GetDrawGrid, &wxPlotCtrl::SetDrawGrid},
    {ID_SHOW_XAXIS, &wxPlotCtrl::GetShowXAxis, &wxPlotCtrl::SetShowXAxis},
    {ID_SHOW_YAXIS, &wxPlotCtrl::GetShowYAxis, &wxPlotCtrl::SetShowYAxis},
    {ID_SHOW_XAXIS_LABEL, &wxPlotCtrl::GetShowXAxisLabel, &wxPlotCtrl::SetShowXAxisLabel},
    {ID_SHOW_YAXIS_LABEL, &wxPlotCtrl::GetShowYAxisLabel, &wxPlotCtrl::SetShowYAxisLabel},
    {ID_SHOW_TITLE, &wxPlotCtrl::GetShowPlotTitle, &wxPlotCtrl::SetShowPlotTitle},
    {ID_SHOW_KEY, &wxPlotCtrl::GetShowKey, &wxPlotCtrl::SetShowKey},
};

} // namespace

// Builds the menus and the splitter with the chart and the text pane first, then the settings
// record and the result commands, and last the methods dialog, which is given the settings record
// and shown at once.
wxCorvaneFrame::wxCorvaneFrame()
{
    // When creation fails, the constructor returns with every pointer member still null, and the
    // null checks in the other methods cover that case.
    if (!Create(nullptr, -1, palvex::app::program_title, wxPoint(50, 50), wxSize(500, 500),
                wxDEFAULT_FRAME_STYLE, "frame"))
        return;

    SetStatusBar(new wxStatusBar(this, wxID_ANY, wxSTB_DEFAULT_STYLE, "status_line"));

    auto* fileMenu = new wxMenu;
    // The text after the tab is the accelerator; the third argument is the help text shown for the
    // item.
    fileMenu->Append(ID_OPEN_FILE, "&Open file...\tCtrl-O", "Open a data file...");
    fileMenu->Append(ID_BATCH, "Batch process...\tCtrl-B", "Process multiple series...");
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_EXIT, "E&xit\tAlt-X", "Quit this program");

    auto* plotMenu = new wxMenu;
    plotMenu->AppendCheckItem(ID_SCROLL_ON_THUMB, "Scroll on thumb release",
                              "Delay scrolling until thumb is released");
    plotMenu->AppendCheckItem(ID_CROSSHAIR, "Crosshair cursor", "Show the cursor as a crosshair");
    plotMenu->AppendSeparator();
    plotMenu->AppendCheckItem(ID_DRAW_SYMBOLS, "Draw curve symbols",
                              "Draw symbols for each curve data point");
    plotMenu->AppendCheckItem(ID_DRAW_LINES, "Draw curve lines",
                              "Draw the curves as interconnecting lines");
    plotMenu->AppendCheckItem(ID_DRAW_SPLINE, "Draw curve spline", "Draw the curves as splines");
    plotMenu->AppendCheckItem(ID_DRAW_GRID, "Draw plot grid", "Draw the gridlines in the plot");
    plotMenu->AppendSeparator();
    plotMenu->AppendCheckItem(ID_SHOW_XAXIS, "Show x-axis", "Show the x-axis");
    plotMenu->AppendCheckItem(ID_SHOW_YAXIS, "Show y-axis", "Show the y-axis");
    plotMenu->AppendCheckItem(ID_SHOW_XAXIS_LABEL, "Show x-axis label", "Show the x-axis label");
    plotMenu->AppendCheckItem(ID_SHOW_YAXIS_LABEL, "Show y-axis label", "Show the y-axis label");
    plotMenu->AppendCheckItem(ID_SHOW_TITLE, "Show title", "Show the title of the plot");
    plotMenu->AppendCheckItem(ID_SHOW_KEY, "Show key", "Show a key for the plot");

    auto* helpMenu = new wxMenu;
    helpMenu->Append(ID_ABOUT, "&About...\tF1", "Show about dialog");

    auto* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(plotMenu, "&Plot");
    menuBar->Append(helpMenu, "&Help");
    SetMenuBar(menuBar);

    auto* splitter
        = new wxSplitterWindow(this, -1, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter");
    // Neither pane can be dragged below 50 pixels, and a gravity of 0.9 gives nine tenths of any
    // later resize to the upper pane, the chart.
    splitter->SetMinimumPaneSize(50);
    splitter->SetSashGravity(0.9);
    // wxTE_RICH allows addInfo to give each appended line its own colour.
    infoText
        = new wxTextCtrl(splitter, -1, "", wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH, wxDefaultValidator, "text");
    plotCtrl = new wxPlotCtrl(splitter, -1, wxDefaultPosition, wxDefaultSize, 0x220, "wxPlotCtrl");

    // The record holds the frame so that its gauge calls can reach the methods dialog created
    // below.
    settings = std::make_unique<GUISettings>(this);
    commands = palvex::app::make_result_commands(*this);
    // The destructor deletes this dialog itself, before the settings record it was given.
    methodsDlg
        = new MethodsDlg(this, settings.get(), 1, "Methods", wxDefaultPosition, wxDefaultSize,
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSTAY_ON_TOP
                             | wxDIALOG_NO_PARENT);
    methodsDlg->Show(true);

    infoText->SetInsertionPointEnd();
    // The chart goes above the text pane; the 300-pixel sash set here is placed again by
    // OnFirstSplitterSize once the real size is known.
    splitter->SplitHorizontally(plotCtrl, infoText, kSashPosition);
    // Until the frame lays it out the splitter has a token size, and its
    // gravity would carry the sash far down with the first real size.
    splitter->Bind(wxEVT_SIZE, &wxCorvaneFrame::OnFirstSplitterSize, this);

    // The check marks start from the chart's own current settings, not from fixed values.
    for (const Switch& s : switches)
        menuBar->Check(s.id, (plotCtrl->*s.get)());
}

wxCorvaneFrame::~wxCorvaneFrame()
{
    // The dialog goes first: its handlers reach the settings record and the
    // frame, which go with this object.
    delete methodsDlg;
    methodsDlg = nullptr;
    // Clearing the pane pointers makes any handler that still runs during the window's teardown
    // skip the chart and the text pane.
    plotCtrl = nullptr;
    infoText = nullptr;
    // Gauge calls that reach the settings record after this point find no frame and do nothing.
    if (settings)
        settings->frame = nullptr;
}

// Runs on every splitter resize until the splitter is tall enough for a 300-pixel chart pane plus
// the minimum lower pane; with a minimum of 50 it waits for a client height of at least 350, then
// fixes the sash and unbinds itself.
void wxCorvaneFrame::OnFirstSplitterSize(wxSizeEvent& event)
{
    auto* splitter = static_cast<wxSplitterWindow*>(event.GetEventObject());
    splitter->OnSize(event); // the splitter's own handling, gravity included
    if (splitter->GetClientSize().y < kSashPosition + splitter->GetMinimumPaneSize())
        return;
    splitter->SetSashPosition(kSashPosition);
    splitter->Unbind(wxEVT_SIZE, &wxCorvaneFrame::OnFirstSplitterSize, this);
}

// The event table sends every menu id here: switch ids go straight to the chart with the item's
// new check state, the others are matched below, and unknown ids fall to default.
void wxCorvaneFrame::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    for (const Switch& s : switches)
        if (s.id == id) {
            // Without the chart, the check mark still changes but nothing else does.
            if (plotCtrl)
                (plotCtrl->*s.set)(event.IsChecked());
            return;
        }
    switch (id) {
    case ID_OPEN_FILE: {
        // Refused before any dialog is shown; openSeriesFile checks again for callers that come
        // directly.
        if (computing())
            return;
        // wxFD_CHANGE_DIR moves the working folder to the chosen file's folder, which is why
        // openSeriesFile keeps an absolute path.
        wxFileDialog dialog(this, "Open file", "", "", fileFilter,
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR, wxDefaultPosition,
                            wxDefaultSize, "filedlg");
        if (dialog.ShowModal() == wxID_OK)
            openSeriesFile(to_path(dialog.GetPath()));
        break;
    }
    case ID_BATCH:
        Batch();
        break;
    case ID_EXIT:
        // Close(true) forces the close, so OnClose can no longer veto it.
        Close(true);
        break;
    case ID_ABOUT:
        showAbout();
        break;
    default:
        break;
    }
}

void wxCorvaneFrame::OnClose(wxCloseEvent& event)
{
    // The dialog is asked first; when it refuses, the settings record's stop request is set and
    // the close is vetoed where the event allows it.
    if (methodsDlg && !methodsDlg->requestClose()) {
        // The dialog closes the window when the computation has ended.
        settings->stopRequested = true;
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // Skip lets the toolkit's default close handling go on and destroy the frame.
    event.Skip();
}

void wxCorvaneFrame::openSeriesFile(const std::string& path)
{
    if (computing())
        return;
    // The full path, so that a later change of the working folder (a save
    // dialog) does not change which file is analysed.
    std::error_code error;
    // The error_code overload does not throw; on failure the path is kept exactly as given.
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    dataFileName = error ? path : full.string();
    // The old analysis belongs to the previous file, so it is dropped before loading, and until a
    // new one is computed currentAnalyzer returns null.
    analyzer.reset();
    LoadData();
}

void wxCorvaneFrame::LoadData()
{
    std::string name;
    norva::data::Serie serie;
    if (!norva::data::read_serie_file(dataFileName, name, serie))
        return;
    doubleVector values = serie.getValues();
    // The chart and the text pane are cleared only after a successful read.
    resetPlot();
    // The series is drawn in black, two pixels wide, untagged and under the name read from the
    // file.
    addTaggedCurve(values, solid_pen(palvex::app::Rgb{0, 0, 0}, 2), wxPlotCurve::kNoTag, name);
}

void wxCorvaneFrame::AddGraphSerie(doubleVector& values, wxGenericPen pen)
{
    // An untagged, unnamed curve, so curveVariant reports it as no variant.
    addTaggedCurve(values, pen, wxPlotCurve::kNoTag, std::string());
}

// Copies the values into a new chart curve with x equal to each value's position. The same pen is
// used for the normal, selected and active states, so selecting or activating the curve does not
// change its look.
void wxCorvaneFrame::addTaggedCurve(const doubleVector& values, const wxGenericPen& pen, long tag,
                                    const std::string& name, int keepClearFrom)
{
    if (!plotCtrl)
        return;
    wxPlotData curve;
    curve.Create(static_cast<int>(values.size()), true);
    curve.SetPen(wxPLOTPEN_NORMAL, pen);
    curve.SetPen(wxPLOTPEN_SELECTED, pen);
    curve.SetPen(wxPLOTPEN_ACTIVE, pen);
    for (unsigned i = 0; i < values.size(); ++i)
        curve.SetValue(static_cast<int>(i), i, values[i]);
    curve.SetTag(tag);
    curve.SetName(wxString::FromUTF8(name));
    curve.SetKeepClearFrom(keepClearFrom);
    plotCtrl->AddCurve(curve, false, true);
}

// Index -1 removes every curve; the text pane is emptied with the chart so that lines and curves
// stay in step.
void wxCorvaneFrame::resetPlot()
{
    if (plotCtrl)
        plotCtrl->DeleteCurve(-1, true);
    if (infoText)
        infoText->Clear();
}

void wxCorvaneFrame::OnPlotCtrl(wxPlotCtrlEvent& event)
{
    // Skip(true) comes first, so every chart notification also goes on to the chart's other
    // handlers, whatever this one does with it.
    event.Skip(true);
    if (!plotCtrl)
        return;
    const wxEventType type = event.GetEventType();
    const int active = plotCtrl->GetActiveIndex();
    std::string text;
    // Errors show the event's own text; mouse motion and view changes get texts from status_text,
    // and every other bound type returns without touching the status line.
    if (type == wxEVT_PLOTCTRL_ERROR) {
        SetStatusText(event.GetString(), 0);
        return;
    }
    if (type == wxEVT_PLOTCTRL_MOUSE_MOTION) {
        palvex::app::CursorPoint cursor;
        // The cursor fields are read only when the cursor is valid; otherwise a null pointer
        // leaves them out of the text.
        const bool onPoint = plotCtrl->IsCursorValid();
        if (onPoint) {
            const wxPoint2DDouble p = plotCtrl->GetCursorPoint();
            cursor
                = {plotCtrl->GetCursorCurveIndex(), plotCtrl->GetCursorDataIndex(), p.m_x, p.m_y};
        }
        text = palvex::app::mouse_motion_text(event.GetX(), event.GetY(), active,
                                              onPoint ? &cursor : nullptr);
    } else if (type == wxEVT_PLOTCTRL_VIEW_CHANGING) {
        text = palvex::app::view_changing_text(event.GetX(), event.GetY());
    } else if (type == wxEVT_PLOTCTRL_VIEW_CHANGED) {
        text = palvex::app::view_changed_text(event.GetX(), event.GetY());
    } else {
        return;
    }
    SetStatusText(wxString::FromUTF8(text), 0);
}

wxString wxCorvaneFrame::aboutMessage() const
{
    // The toolkit this program runs on, not the one it was first built with.
    return wxString::FromUTF8(palvex::app::about_message(
        to_path(wxGetLibraryVersionInfo().GetVersionString()), to_path(wxGetOsDescription())));
}

void wxCorvaneFrame::showAbout()
{
    wxMessageDialog box(this, aboutMessage(), wxString::FromUTF8(palvex::app::about_caption()),
                        wxOK | wxSTAY_ON_TOP, wxDefaultPosition);
    box.SetSize(100, 100, 200, 200, wxSIZE_AUTO);
    box.ShowModal();
}

void wxCorvaneFrame::Recompute()
{
    if (commands)
        commands->recompute();
    // Scrolls the pane to its start after the commands have run, so that the best variant's line
    // shows.
    showInfoFromStart();
}

void wxCorvaneFrame::UpdateGraph()
{
    if (commands)
        commands->updateGraph();
    // A running computation is not drawn; its own end shows the pane.
    if (!computing())
        showInfoFromStart();
}

void wxCorvaneFrame::showInfoFromStart()
{
    // Appending leaves the pane at its end, in the last variant's rule
    // table; the best variant's line comes first.
    if (infoText) {
        infoText->SetInsertionPoint(0);
        infoText->ShowPosition(0);
    }
}

void wxCorvaneFrame::PlotUpdate()
{
    // Clearing first lets updateGraph draw into empty panes instead of adding to the old curves
    // and lines.
    resetPlot();
    UpdateGraph();
}

void wxCorvaneFrame::Batch()
{
    if (commands && !computing())
        commands->batch();
}

void wxCorvaneFrame::SaveSel()
{
    if (commands && !computing())
        commands->saveSelected();
}

void wxCorvaneFrame::SaveAll()
{
    if (commands && !computing())
        commands->saveAll();
}

// These call the result functions directly, without the commands object, so only the computation
// check applies.
void wxCorvaneFrame::SavePredictions(const wxString& path)
{
    if (!computing())
        palvex::app::save_predictions(*this, to_path(path));
}

void wxCorvaneFrame::SaveSelected(const wxString& path, int curveIndex)
{
    if (!computing())
        palvex::app::save_selected(*this, to_path(path), curveIndex);
}

// GUISettings serves as the shared settings record of the analysis.
norva::data::Settings& wxCorvaneFrame::settingsRecord() { return *settings; }

void wxCorvaneFrame::replaceAnalyzer(std::unique_ptr<norva::data::DataAnalyzer> next)
{
    // Resetting first destroys the old analyzer while currentAnalyzer returns null, rather than
    // after the new one is in place.
    analyzer.reset();
    analyzer = std::move(next);
}

void wxCorvaneFrame::getSettings()
{
    if (methodsDlg)
        methodsDlg->getSettings();
}

void wxCorvaneFrame::startComputation()
{
    if (methodsDlg)
        methodsDlg->startComputation();
}

void wxCorvaneFrame::endComputation()
{
    if (methodsDlg)
        methodsDlg->endComputation();
}

// A computation counts as running only while the dialog exists and reports one; without the dialog
// nothing is treated as running.
bool wxCorvaneFrame::computing() const { return methodsDlg && methodsDlg->isComputing(); }

void wxCorvaneFrame::addCurve(const doubleVector& values, palvex::app::Rgb colour, int width,
                              int variant, const std::string& name, int keepClearFrom)
{
    // A negative variant, the series, is drawn untagged; a variant's list index becomes the tag
    // that curveVariant reads back.
    addTaggedCurve(values, solid_pen(colour, width), variant < 0 ? wxPlotCurve::kNoTag : variant,
                   name, keepClearFrom);
}

void wxCorvaneFrame::addInfo(const std::string& text, palvex::app::Rgb colour)
{
    if (!infoText)
        return;
    // The default style applies to text appended after it, so each line keeps the colour set just
    // before it; wxNullColour and wxNullFont leave the background and the font as they are.
    infoText->SetDefaultStyle(
        wxTextAttr(wxColour(colour.r, colour.g, colour.b), wxNullColour, wxNullFont));
    infoText->AppendText(wxString::FromUTF8(text));
}

int wxCorvaneFrame::curveCount() const { return plotCtrl ? plotCtrl->GetCurveCount() : 0; }

std::vector<double> wxCorvaneFrame::curveValues(int curve) const
{
    // The const cast picks the const GetDataCurve; a missing chart or curve gives an empty vector.
    const wxPlotData* data
        = plotCtrl ? static_cast<const wxPlotCtrl*>(plotCtrl)->GetDataCurve(curve) : nullptr;
    return data ? data->GetYData() : std::vector<double>();
}

int wxCorvaneFrame::curveVariant(int curve) const
{
    const wxPlotData* data
        = plotCtrl ? static_cast<const wxPlotCtrl*>(plotCtrl)->GetDataCurve(curve) : nullptr;
    // A negative tag, as on untagged curves, maps to -1.
    return data && data->GetTag() >= 0 ? static_cast<int>(data->GetTag()) : -1;
}

int wxCorvaneFrame::activeCurve() const { return plotCtrl ? plotCtrl->GetActiveIndex() : -1; }

bool wxCorvaneFrame::askSaveFile(std::string& path)
{
    wxFileDialog dialog(this, "Save file", "", "", fileFilter, wxFD_SAVE | wxFD_CHANGE_DIR,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    // On cancel, path is left as it was.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = to_path(dialog.GetPath());
    return true;
}

bool wxCorvaneFrame::askBatchFiles(std::vector<std::string>& names)
{
    wxFileDialog dialog(this, "Open files", "", "", fileFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE | wxFD_CHANGE_DIR,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxArrayString chosen;
    // GetFilenames gives names without their folder; wxFD_CHANGE_DIR has made the chosen folder
    // the working folder, so the names resolve against it.
    dialog.GetFilenames(chosen);
    // The list is replaced only when the user confirms.
    names.clear();
    for (const wxString& n : chosen)
        names.push_back(to_path(n));
    return true;
}

void wxCorvaneFrame::showWriteError(const WriteFailure& failure)
{
    // The toolkit's own messages for a file it cannot open or write, with the
    // path and the system's reason; the active log target shows them (a
    // message box in the program).
    const wxString name = wxString::FromUTF8(failure.path);
    const wxString format
        = failure.opened ? _("Write error on file '%s'") : _("can't open file '%s'");
    // wxLogSysError adds the system's text for errorNumber; zero means there is no system reason,
    // so the plain error is logged.
    if (failure.errorNumber != 0)
        wxLogSysError(failure.errorNumber, format, name);
    else
        wxLogError(format, name);
}

void wxCorvaneFrame::showError(const std::string& text)
{
    // Shown by the active log target, as a refused Recompute is.
    wxLogError("%s", wxString::FromUTF8(text));
}

void wxCorvaneFrame::showStatus(const std::string& text)
{
    SetStatusText(wxString::FromUTF8(text), 0);
}

// The table macros are beyond the formatter.
// clang-format off
wxBEGIN_EVENT_TABLE(wxCorvaneFrame, wxFrame)
    EVT_MENU(-1, wxCorvaneFrame::OnMenu)
    EVT_CLOSE(wxCorvaneFrame::OnClose)
    EVT_PLOTCTRL_ADD_CURVE(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_DELETING_CURVE(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_DELETED_CURVE(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURVE_SEL_CHANGING(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURVE_SEL_CHANGED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_MOUSE_MOTION(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CLICKED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_DOUBLECLICKED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_POINT_CLICKED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_POINT_DOUBLECLICKED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_AREA_SEL_CREATING(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_AREA_SEL_CHANGING(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_AREA_SEL_CREATED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_VIEW_CHANGING(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_VIEW_CHANGED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURSOR_CHANGING(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_CURSOR_CHANGED(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_ERROR(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_BEGIN_TITLE_EDIT(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_END_TITLE_EDIT(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_BEGIN_X_LABEL_EDIT(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_END_X_LABEL_EDIT(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_BEGIN_Y_LABEL_EDIT(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_END_Y_LABEL_EDIT(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_MOUSE_FUNC_CHANGING(-1, wxCorvaneFrame::OnPlotCtrl)
    EVT_PLOTCTRL_MOUSE_FUNC_CHANGED(-1, wxCorvaneFrame::OnPlotCtrl)
wxEND_EVENT_TABLE()
