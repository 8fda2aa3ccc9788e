// The main window shown on the display, as a user meets it: the sash, the
// exit key and what the gauge draws. The toolkit lays windows out and paints
// them when events are handled, so each test lets events through until what
// it waits for has happened (or a bound of rounds has passed).
#include "gui_fixture.h"

#include "app/chart/widget/plot_ctrl.h"
#include "app/chart/widget/plot_painter.h"
#include "app/gui/methods_dlg.h"
#include "support/colour_contrast.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using guitest::FrameTest;

// Handles events until done() holds, at most `rounds` times; returns done().
bool handle_events_until(const std::function<bool()>& done, int rounds = 300)
{
    for (int i = 0; i < rounds && !done(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return done();
}

void handle_events(int rounds)
{
    handle_events_until([] { return false; }, rounds);
}

class ShownFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->Show(true);
        handle_events(20);
    }
    wxSplitterWindow* splitter() const
    {
        return dynamic_cast<wxSplitterWindow*>(wxWindow::FindWindowByName("splitter", frame));
    }
    template <class T> T* control(int id)
    {
        T* w = dynamic_cast<T*>(frame->methodsDialog()->FindWindow(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // A Recompute of the sample with Linear and Winters, one season length,
    // on a copy in the scratch folder, where its best-forecast file goes.
    void recomputeLinearAndWinters()
    {
        std::ifstream in(std::string(PALVEX_TEST_DATA) + "/AirPassengers.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        frame->openSeriesFile(dir.write("AirPassengers.txt", text.str()));
        control<wxCheckBox>(1461)->SetValue(true);
        control<wxCheckBox>(1462)->SetValue(true);
        control<wxCheckBox>(1497)->SetValue(false); // linguistic (new)
        control<wxCheckBox>(1498)->SetValue(false); // independent linguistic
        wxCommandEvent click(wxEVT_BUTTON, 1454);
        frame->methodsDialog()->WxButtonRecomputeClick(click);
    }
};

TEST_F(ShownFrameTest, SashStandsAt300Pixels)
{
    ASSERT_NE(splitter(), nullptr);
    EXPECT_GT(splitter()->GetClientSize().y, 350);
    EXPECT_EQ(splitter()->GetSashPosition(), 300);
    EXPECT_DOUBLE_EQ(splitter()->GetSashGravity(), 0.9);

    // Later resizes share out by the gravity as before.
    const int height = splitter()->GetClientSize().y;
    frame->SetSize(frame->GetSize() + wxSize(0, 100));
    ASSERT_TRUE(handle_events_until([&] { return splitter()->GetClientSize().y == height + 100; }));
    EXPECT_EQ(splitter()->GetSashPosition(), 390);
}

// Keys typed on the display's keyboard through the X server's test
// extension, so that they take the way a user's keys take (the toolkit's
// menu accelerators included). Loaded at run time: the tests link no X
// library of their own.
class XKeyboard {
public:
    XKeyboard()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtest)
            return;
        open_ = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        keycode_ = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        flush_ = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        close_ = reinterpret_cast<Flush>(dlsym(x11, "XCloseDisplay"));
        fake_ = reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent"));
        move_ = reinterpret_cast<FakeMotion>(dlsym(xtest, "XTestFakeMotionEvent"));
        if (open_ && keycode_ && flush_ && close_ && fake_ && move_)
            display_ = open_(nullptr);
    }
    ~XKeyboard()
    {
        if (display_)
            close_(display_);
    }
    bool ready() const { return display_ != nullptr; }

    // Without a window manager the keys go to the window under the pointer.
    void pointTo(wxPoint screen)
    {
        move_(display_, -1, screen.x, screen.y, 0);
        flush_(display_);
    }

    // Presses the keys in order and releases them in reverse order.
    void type(std::initializer_list<unsigned long> keysyms)
    {
        for (unsigned long k : keysyms)
            fake_(display_, keycode_(display_, k), 1, 0);
        for (auto k = std::rbegin(keysyms); k != std::rend(keysyms); ++k)
            fake_(display_, keycode_(display_, *k), 0, 0);
        flush_(display_);
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using Flush = int (*)(void*);
    using FakeKey = int (*)(void*, unsigned, int, unsigned long);
    using FakeMotion = int (*)(void*, int, int, int, unsigned long);
    OpenDisplay open_ = nullptr;
    KeysymToKeycode keycode_ = nullptr;
    Flush flush_ = nullptr;
    Flush close_ = nullptr;
    FakeKey fake_ = nullptr;
    FakeMotion move_ = nullptr;
    void* display_ = nullptr;
};

constexpr unsigned long kAltL = 0xffe9; // the X key symbols of Alt and x
constexpr unsigned long kX = 0x78;

// Alt-X typed while the chart has the keyboard focus closes the window: the
// chart leaves keys with Alt to the menus, and its own x key still zooms.
TEST_F(ShownFrameTest, AltXWithTheChartFocusedClosesTheWindow)
{
    XKeyboard keyboard;
    ASSERT_TRUE(keyboard.ready()) << "no X test extension";
    wxPlotCtrl* chart = frame->plot();
    frame->Raise();
    keyboard.pointTo(chart->GetScreenRect().GetPosition() + wxPoint(40, 40));
    chart->SetFocus();
    ASSERT_TRUE(handle_events_until([&] { return wxWindow::FindFocus() == chart; }));
    int keys = 0;
    chart->Bind(wxEVT_KEY_DOWN, [&keys](wxKeyEvent& e) {
        ++keys;
        e.Skip();
    });

    const double height = chart->GetViewRect().m_height;
    keyboard.type({kX});
    ASSERT_TRUE(handle_events_until([&] { return chart->GetViewRect().m_height != height; }))
        << "the chart got " << keys << " keys";
    EXPECT_FALSE(wxPendingDelete.Member(frame));

    // Handling events deletes a closed window.
    bool gone = false;
    frame->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        gone = gone || e.GetEventObject() == frame;
        e.Skip();
    });
    keyboard.type({kAltL, kX});
    const bool closed = handle_events_until([&] { return gone || wxPendingDelete.Member(frame); });
    EXPECT_TRUE(closed);
    if (closed) {
        guitest::delete_closed_windows();
        frame = nullptr; // deleted by the toolkit
    }
}

// The share of the gauge's width that the screen shows in the bar's
// colour (bluer than it is red). The screen is read through the toolkit's
// drawing layer, looked up at run time like the keyboard above.
double drawn_fraction(wxGauge* gauge)
{
    using RootWindow = void* (*)();
    using FromWindow = void* (*)(void*, int, int, int, int);
    using Pixels = unsigned char* (*)(void*);
    using Count = int (*)(void*);
    using Unref = void (*)(void*);
    static const auto root
        = reinterpret_cast<RootWindow>(dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    static const auto read
        = reinterpret_cast<FromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    static const auto pixels
        = reinterpret_cast<Pixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    static const auto channels
        = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    static const auto rowstride
        = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    static const auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!root || !read || !pixels || !channels || !rowstride || !unref)
        return -1;
    const wxRect r = gauge->GetScreenRect();
    void* picture = read(root(), r.x, r.y, r.width, r.height);
    if (!picture)
        return -1;
    const unsigned char* p = pixels(picture);
    const int step = channels(picture);
    const int stride = rowstride(picture);
    // The bar is a thin line somewhere in the gauge's height: its longest row.
    int bar = 0;
    for (int y = 0; y < r.height; ++y) {
        int n = 0;
        for (int x = 0; x < r.width; ++x) {
            const unsigned char* px = p + y * stride + x * step;
            if (px[2] > px[0] + 60)
                ++n;
        }
        bar = std::max(bar, n);
    }
    unref(picture);
    return static_cast<double>(bar) / r.width;
}

TEST_F(ShownFrameTest, GaugeShowsTheLastVariantAlsoAfterAResize)
{
    recomputeLinearAndWinters();
    EXPECT_TRUE(dir.exists("AirPassengers.txt_best.txt"));
    auto* gauge = control<wxGauge>(1496);
    if (!wxRect(wxGetDisplaySize()).Contains(gauge->GetScreenRect()))
        GTEST_SKIP() << "the gauge lies outside the display; give it 1600x1200 pixels";
    ASSERT_EQ(gauge->GetRange(), 16);
    EXPECT_EQ(gauge->GetValue(), 15);

    const double expected = 15.0 / 16;
    auto shown = [&] { return std::abs(drawn_fraction(gauge) - expected) < 0.05; };
    EXPECT_TRUE(handle_events_until(shown)) << drawn_fraction(gauge);

    MethodsDlg* dialog = frame->methodsDialog();
    dialog->SetSize(dialog->GetSize() + wxSize(0, 40));
    handle_events(20);
    EXPECT_EQ(gauge->GetValue(), 15);
    EXPECT_TRUE(handle_events_until(shown)) << drawn_fraction(gauge);

    // A new value is drawn when it is set, not only at the next layout.
    dialog->setGauge(3, 16);
    EXPECT_TRUE(handle_events_until([&] {
        return std::abs(drawn_fraction(gauge) - 0.1875) < 0.05;
    })) << drawn_fraction(gauge);
}

// The chart's picture as the window paints it.
wxImage picture(wxPlotCtrl* chart)
{
    wxBitmap bitmap(chart->GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        chart->DrawWholePlot(dc, chart->GetClientSize());
    }
    return bitmap.ConvertToImage();
}

// The points of the chart's curves, from index `from` on, whose
// neighbourhood the key changes: curve:index for each.
std::vector<std::string> hidden_by_key(wxPlotCtrl* chart, int from, int& points)
{
    const bool shown = chart->GetShowKey();
    chart->SetShowKey(true);
    const wxImage withKey = picture(chart);
    chart->SetShowKey(false);
    const wxImage without = picture(chart);
    chart->SetShowKey(shown);
    EXPECT_TRUE(withKey.IsOk() && without.IsOk());
    // The key was drawn.
    EXPECT_NE(std::memcmp(withKey.GetData(), without.GetData(),
                          static_cast<std::size_t>(withKey.GetWidth()) * withKey.GetHeight() * 3),
              0);
    points = 0;
    std::vector<std::string> hidden;
    for (int c = 0; c < chart->GetCurveCount(); ++c) {
        const wxPlotData& data = *chart->GetDataCurve(c);
        for (int i = from; i < data.GetCount(); ++i, ++points) {
            const wxPoint2DDouble p = chart->PlotToClient(data.GetPoint(i));
            const int x = static_cast<int>(std::lround(p.m_x));
            const int y = static_cast<int>(std::lround(p.m_y));
            bool same = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (withKey.GetRed(x + dx, y + dy) != without.GetRed(x + dx, y + dy)
                        || withKey.GetGreen(x + dx, y + dy) != without.GetGreen(x + dx, y + dy)
                        || withKey.GetBlue(x + dx, y + dy) != without.GetBlue(x + dx, y + dy))
                        same = false;
            if (!same)
                hidden.push_back(std::to_string(c) + ":" + std::to_string(i));
        }
    }
    return hidden;
}

// After a Recompute of a rising series the key stands where it hides none
// of the forecasts, and names the curves as the text pane does.
TEST_F(ShownFrameTest, KeyHidesNoForecastAndNamesTheCurves)
{
    recomputeLinearAndWinters();
    wxPlotCtrl* chart = frame->plot();
    ASSERT_EQ(chart->GetCurveCount(), 11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(norva::chart::key_label(*chart->GetDataCurve(i), i),
                  wxString::Format("No.%d", i));
    EXPECT_EQ(norva::chart::key_label(*chart->GetDataCurve(10), 10), "AirPassengers");
    ASSERT_TRUE(chart->GetShowKey());

    // Every point from the validation part on, of every curve, looks the
    // same with the key as without it.
    int points = 0;
    const std::vector<std::string> hidden = hidden_by_key(chart, 144 - 12, points);
    EXPECT_EQ(points, 10 * 24 + 12);
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " points hidden, the first " << hidden[0];
}

// On every sample, also those whose history fills the plot from top to
// bottom, the key of a default Recompute hides no point from the
// validation part on: neither a forecast nor the values they are scored on.
class SampleKeyTest : public ShownFrameTest, public ::testing::WithParamInterface<const char*> { };

TEST_P(SampleKeyTest, KeyHidesNoForecast)
{
    const std::string file = std::string(GetParam()) + ".txt";
    std::ifstream in(std::string(PALVEX_TEST_DATA) + "/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    frame->openSeriesFile(dir.write(file, text.str()));
    // The dialog's repaint after every variant would take most of the
    // test's time; the chart does not depend on it.
    frame->methodsDialog()->Hide();
    wxCommandEvent click(wxEVT_BUTTON, 1454);
    frame->methodsDialog()->WxButtonRecomputeClick(click);

    wxPlotCtrl* chart = frame->plot();
    ASSERT_EQ(chart->GetCurveCount(), 11);
    ASSERT_TRUE(chart->GetShowKey());
    const int n = chart->GetDataCurve(10)->GetCount();
    int points = 0;
    const std::vector<std::string> hidden = hidden_by_key(chart, n - 12, points);
    EXPECT_EQ(points, 10 * 24 + 12);
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " points hidden, the first " << hidden[0];
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleKeyTest,
                         ::testing::Values("AirPassengers", "UKDriverDeaths", "USAccDeaths", "co2",
                                           "ldeaths", "nottem"));

double contrast(const wxColour& a, const wxColour& b)
{
    return testsupport::contrast(a.Red(), a.Green(), a.Blue(), b.Red(), b.Green(), b.Blue());
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The colour that fills most of the chart's plot area.
wxColour background(const wxImage& image, const wxRect& area)
{
    std::map<unsigned long, int> counts;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            ++counts[pixel(image, x, y).GetRGB()];
    const auto most
        = std::max_element(counts.begin(), counts.end(),
                           [](const auto& a, const auto& b) { return a.second < b.second; });
    wxColour c;
    c.SetRGB(static_cast<wxUint32>(most->first));
    return c;
}

// On the first 48 months of the sample with 6 validation values and 36
// future ones, the best variant and the next shown one cannot forecast the
// future values: they come from a variant beyond the two shown, whose curve
// is the only one that reaches the future. It stands out from the
// background it is drawn on, in the chart, in the key and in the text pane.
TEST_F(ShownFrameTest, StandInForTheBestVariantStandsOutFromTheBackground)
{
    std::ifstream in(std::string(PALVEX_TEST_DATA) + "/AirPassengers.txt", std::ios::binary);
    std::string word, line;
    for (int i = 0; i < 49 && in >> word; ++i)
        line += (i ? " " : "") + word;
    frame->openSeriesFile(dir.write("airline48.txt", line + "\n"));
    control<wxSpinCtrl>(1538)->SetValue(6);  // validation set
    control<wxSpinCtrl>(1541)->SetValue(36); // prediction values
    control<wxSpinCtrl>(1448)->SetValue(2);  // number of predictors
    wxCommandEvent click(wxEVT_BUTTON, 1454);
    frame->methodsDialog()->WxButtonRecomputeClick(click);

    wxPlotCtrl* chart = frame->plot();
    int standIn = -1;
    for (int c = 0; c < chart->GetCurveCount(); ++c)
        if (frame->curveVariant(c) >= 2)
            standIn = c;
    ASSERT_GE(standIn, 0) << frame->GetStatusBar()->GetStatusText(0);
    const int variant = frame->curveVariant(standIn);
    const wxPlotData& curve = *chart->GetDataCurve(standIn);
    ASSERT_EQ(curve.GetCount(), 48 + 36);
    const wxGenericColour pen = curve.GetPen(wxPLOTPEN_NORMAL).GetColour();
    const wxColour colour(pen.Red(), pen.Green(), pen.Blue());
    const wxGenericColour series
        = chart->GetDataCurve(chart->GetCurveCount() - 1)->GetPen(wxPLOTPEN_NORMAL).GetColour();
    EXPECT_NE(pen, series);

    // The chart: every future point, drawn by this curve alone, stands out
    // from the plot area's background.
    chart->SetShowKey(false);
    const wxImage without = picture(chart);
    chart->SetShowKey(true);
    const wxImage withKey = picture(chart);
    const wxColour plotBackground = background(without, chart->GetPlotAreaRect());
    EXPECT_GE(contrast(colour, plotBackground), 3.0) << colour.GetAsString();
    std::vector<std::string> faint;
    for (int i = 48; i < curve.GetCount(); ++i) {
        const wxPoint2DDouble p = chart->PlotToClient(curve.GetPoint(i));
        const wxColour drawn = pixel(without, static_cast<int>(std::lround(p.m_x)),
                                     static_cast<int>(std::lround(p.m_y)));
        if (contrast(drawn, plotBackground) < 3.0)
            faint.push_back(std::to_string(i) + ": " + drawn.GetAsString().ToStdString());
    }
    EXPECT_TRUE(faint.empty()) << faint.size() << " faint points, the first " << faint[0];
    // The key: its entry's line adds pixels of that colour.
    const auto pixelsOf = [&](const wxImage& image) {
        int n = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                n += pixel(image, x, y) == colour;
        return n;
    };
    EXPECT_GE(pixelsOf(withKey), pixelsOf(without) + 20);

    // The text pane: the variant's line in that colour on the pane's own
    // background.
    wxTextCtrl* pane = frame->textPane();
    const long at = pane->GetValue().Find(wxString::Format("No.%d Predictor", variant));
    ASSERT_NE(at, wxNOT_FOUND) << pane->GetValue();
    wxTextAttr style;
    ASSERT_TRUE(pane->GetStyle(at + 2, style));
    EXPECT_EQ(style.GetTextColour(), colour);
    EXPECT_GE(contrast(style.GetTextColour(), pane->GetBackgroundColour()), 3.0)
        << style.GetTextColour().GetAsString() << " on "
        << pane->GetBackgroundColour().GetAsString();
}

// After a Recompute, and after a redraw with another number of predictors,
// the text pane shows its first line, the best variant's, though its lines
// are more than it has room for.
TEST_F(ShownFrameTest, TextPaneShowsTheBestVariantFirst)
{
    wxTextCtrl* pane = frame->textPane();
    auto positionAt = [&](int y) {
        long pos = -1;
        pane->HitTest(wxPoint(2, y), &pos);
        return pos;
    };
    auto lastLineLaidOut = [&] { return positionAt(pane->GetClientSize().y - 3) > 0; };

    recomputeLinearAndWinters();
    ASSERT_TRUE(handle_events_until(lastLineLaidOut));
    handle_events(20); // scrolling waits for the pane's next layout
    EXPECT_TRUE(positionAt(2) > 0
                || positionAt(pane->GetClientSize().y - 3) < pane->GetLastPosition())
        << "the lines fit the pane";
    EXPECT_EQ(positionAt(2), 0);
    EXPECT_TRUE(pane->GetValue().StartsWith("No.0 Predictor, name: "));

    // The user scrolls to the end, and the pane has got there.
    pane->ShowPosition(pane->GetLastPosition());
    ASSERT_TRUE(handle_events_until(
        [&] { return positionAt(pane->GetClientSize().y - 3) == pane->GetLastPosition(); }));
    handle_events(20);
    control<wxSpinCtrl>(1448)->SetValue(9);
    wxSpinEvent spin(wxEVT_SPINCTRL, 1448);
    spin.SetEventObject(control<wxSpinCtrl>(1448));
    control<wxSpinCtrl>(1448)->GetEventHandler()->ProcessEvent(spin);
    ASSERT_EQ(frame->plot()->GetCurveCount(), 10);
    ASSERT_TRUE(handle_events_until(lastLineLaidOut));
    handle_events(20);
    EXPECT_EQ(positionAt(2), 0);
}

} // namespace
