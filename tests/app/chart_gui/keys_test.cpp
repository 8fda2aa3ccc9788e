// What the keys named in the program's About box do in the chart.
#include <cmath>
#include <limits>
#include <ostream>

#include "app/chart_gui/chart_fixture.h"

namespace {

using Types = std::vector<wxEventType>;

// Every KeysTest starts with three curves and no recorded notifications, so each test sees only
// the events its own keys cause.
class KeysTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        addCurve({1, 2, 3}, 10);
        addCurve({3, 2, 1}, 11);
        addCurve({2, 2, 2}, 12);
        clear();
    }
};

TEST_F(KeysTest, ShiftPressedAloneCyclesThroughTheCurves)
{
    // Each lone Shift press and release moves to the next curve, wrapping to 0 after curve 2.
    const int expected[] = {0, 1, 2, 0};
    for (int want : expected) {
        keyDown(WXK_SHIFT);
        keyUp(WXK_SHIFT);
        EXPECT_EQ(plot->GetActiveIndex(), want);
    }
    // Each of the four presses sends one CURVE_SEL_CHANGED, and the last one names curve 0.
    EXPECT_EQ(count(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED), 4);
    EXPECT_EQ(last(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED)->curve, 0);

    // Shift held for another key ('<') or a shift + drag does not cycle.
    keyDown(WXK_SHIFT);
    keyDown('<', true);
    keyUp(WXK_SHIFT);
    keyDown(WXK_SHIFT);
    const wxPoint empty = pixelOf(1, 2.9); // far from every curve
    mouse(wxEVT_LEFT_DOWN, empty, true, true);
    mouse(wxEVT_LEFT_UP, empty, false, true);
    keyUp(WXK_SHIFT);
    // The active curve is still 0, so neither the Shift held across '<' nor the Shift-drag cycled
    // it.
    EXPECT_EQ(plot->GetActiveIndex(), 0);
}

TEST_F(KeysTest, CommaAndPeriodMoveTheCursorOverFinitePoints)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // This fourth curve, index 3, has finite values only at data indexes 0, 3 and 4.
    addCurve({5, nan, inf, 6, 7});
    ASSERT_TRUE(plot->SetCursorDataIndex(3, 0));
    clear();

    // From data index 0, '.' passes index 1 (NaN) and index 2 (infinity) and lands on 3.
    charKey('.');
    EXPECT_EQ(plot->GetCursorDataIndex(), 3); // skips the NaN and the infinity
    charKey('>');
    EXPECT_EQ(plot->GetCursorDataIndex(), 4);
    charKey('.');
    EXPECT_EQ(plot->GetCursorDataIndex(), 4); // stays on the last point
    // ',' and '<' both move back, 4 to 3 and then 3 to 0, again skipping the non-finite points.
    charKey(',');
    charKey('<');
    EXPECT_EQ(plot->GetCursorDataIndex(), 0);
    EXPECT_EQ(plot->GetCursorCurveIndex(), 3);
    // Four of the five presses moved the cursor; the '.' at the last point did not. The last move
    // ended on point 0, whose y is 5.
    EXPECT_EQ(count(wxEVT_PLOTCTRL_CURSOR_CHANGED), 4);
    EXPECT_EQ(last(wxEVT_PLOTCTRL_CURSOR_CHANGED)->y, 5);

    // With CURSOR_CHANGING vetoed, the next '.' leaves the cursor on point 0.
    veto(wxEVT_PLOTCTRL_CURSOR_CHANGING);
    charKey('.');
    EXPECT_EQ(plot->GetCursorDataIndex(), 0);
}

// ZoomKey holds a key and the factors its press should apply to the view's width and height.
struct ZoomKey {
    int key;
    double widthFactor; // new width / old width
    double heightFactor;
};

// PrintTo makes gtest show each parameter as its key character in test output.
void PrintTo(const ZoomKey& k, std::ostream* out) { *out << "key " << static_cast<char>(k.key); }

class ZoomKeysTest : public KeysTest, public ::testing::WithParamInterface<ZoomKey> { };

TEST_P(ZoomKeysTest, ZoomsAroundTheViewCentre)
{
    const ZoomKey k = GetParam();
    plot->SetViewRect(wxRect2DDouble(-10, 100, 40, 60));
    clear();

    // The view's centre starts at x = -10 + 40 / 2 = 10 and y = 100 + 60 / 2 = 130. Zooming must
    // keep that centre.
    charKey(k.key);

    wxRect2DDouble view = plot->GetViewRect();
    EXPECT_NEAR(view.m_width, 40 * k.widthFactor, 1e-9);
    EXPECT_NEAR(view.m_height, 60 * k.heightFactor, 1e-9);
    EXPECT_NEAR(view.m_x + view.m_width / 2, 10, 1e-9);
    EXPECT_NEAR(view.m_y + view.m_height / 2, 130, 1e-9);
    // Each press sends exactly one VIEW_CHANGING followed by one VIEW_CHANGED.
    EXPECT_EQ(types(), (Types{wxEVT_PLOTCTRL_VIEW_CHANGING, wxEVT_PLOTCTRL_VIEW_CHANGED}));
}

// Left column zooms x out, right column x in; top row zooms y in, bottom
// row y out; by 1.5 per press.
const double in = 1 / 1.5, out = 1.5;
// 'E' repeats 'e', so upper case must zoom the same way.
INSTANTIATE_TEST_SUITE_P(QweAsdZxc, ZoomKeysTest,
                         ::testing::Values(ZoomKey{'q', out, in}, ZoomKey{'w', 1, in},
                                           ZoomKey{'e', in, in}, ZoomKey{'a', out, 1},
                                           ZoomKey{'d', in, 1}, ZoomKey{'z', out, out},
                                           ZoomKey{'x', 1, out}, ZoomKey{'c', in, out},
                                           ZoomKey{'E', in, in}));

TEST_F(KeysTest, ZoomingInStopsAtTheLimitWithAnError)
{
    plot->SetViewRect(wxRect2DDouble(1e6, 1e6, 1e-5, 1e-5));
    // Forty zoom-in presses would divide the width by 1.5^40, about 1.1e7, taking 1e-5 to about
    // 9e-13. That is far below the floor checked below, 1e-12 of the position 1e6, which is 1e-6.
    for (int i = 0; i < 40; ++i)
        charKey('e');
    wxRect2DDouble view = plot->GetViewRect();
    EXPECT_GT(view.m_width, 0);
    EXPECT_GE(view.m_width, 1e6 * 1e-12);
    ASSERT_GE(count(wxEVT_PLOTCTRL_ERROR), 1);
    EXPECT_FALSE(last(wxEVT_PLOTCTRL_ERROR)->text.empty());
}

TEST_F(KeysTest, ArrowKeysMoveTheOriginByATenthOfTheView)
{
    // A tenth of this 10 by 100 view is 1 in x and 10 in y.
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 100));
    keyDown(WXK_RIGHT);
    keyDown(WXK_UP);
    wxRect2DDouble view = plot->GetViewRect();
    EXPECT_NEAR(view.m_x, 1, 1e-12);
    EXPECT_NEAR(view.m_y, 10, 1e-12);
    // Two presses of Left from x = 1 give -1, and Down from y = 10 gives 0. The width stays 10.
    keyDown(WXK_LEFT);
    keyDown(WXK_LEFT);
    keyDown(WXK_DOWN);
    view = plot->GetViewRect();
    EXPECT_NEAR(view.m_x, -1, 1e-12);
    EXPECT_NEAR(view.m_y, 0, 1e-12);
    EXPECT_NEAR(view.m_width, 10, 1e-12);
}

// With Alt or Ctrl held a key is not the chart's: it goes on to the
// window's menu accelerators (Alt-X quits) and the view stays.
TEST_F(KeysTest, KeysWithAltOrCtrlPassOnToTheMenus)
{
    plot->SetViewRect(wxRect2DDouble(0, 0, 10, 100));
    clear();
    // send builds a key event that carries code as both key code and Unicode character, with the
    // given modifiers. It returns whether the chart's handler chain consumed the event; false
    // means the event was passed on.
    auto send = [&](wxEventType type, int code, bool alt, bool ctrl) {
        wxKeyEvent e(type);
        e.m_keyCode = code;
        e.m_uniChar = static_cast<wxChar>(code);
        e.SetAltDown(alt);
        e.SetControlDown(ctrl);
        e.SetEventObject(plot);
        return plot->GetEventHandler()->ProcessEvent(e);
    };
    // These codes cover zoom, fit and cursor keys, each sent once with Alt and once with Ctrl.
    for (int code : {'x', 'X', 's', 'e', '.'}) {
        EXPECT_FALSE(send(wxEVT_CHAR, code, true, false)) << code;
        EXPECT_FALSE(send(wxEVT_CHAR, code, false, true)) << code;
    }
    EXPECT_FALSE(send(wxEVT_KEY_DOWN, WXK_LEFT, false, true));
    EXPECT_FALSE(send(wxEVT_KEY_DOWN, WXK_DELETE, true, false));
    const wxRect2DDouble view = plot->GetViewRect();
    EXPECT_EQ(view.m_x, 0);
    EXPECT_EQ(view.m_width, 10);
    EXPECT_EQ(view.m_height, 100);
    // Alt+Delete removed no curve, so all three remain.
    EXPECT_EQ(plot->GetCurveCount(), 3);
    EXPECT_TRUE(types().empty());

    // Without them the same keys are the chart's.
    EXPECT_TRUE(send(wxEVT_CHAR, 'x', false, false));
    // Plain 'x' is consumed and zooms y out by 1.5, taking the height from 100 to 150.
    EXPECT_NEAR(plot->GetViewRect().m_height, 150, 1e-9);
}

} // namespace
