// What the mouse does in the chart, and what the parent hears of it.
#include <cmath>
#include <limits>

#include "app/chart_gui/chart_fixture.h"

namespace {

using Types = std::vector<wxEventType>;

// Two 11-point curves whose x is each point's data index. Curve 0 rises from 10 to 110; curve 1
// falls from 90 to -10 and is NaN at index 2.
class MouseTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        addCurve({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, 100);
        addCurve({90, 80, nan, 60, 50, 40, 30, 20, 10, 0, -10}, 101);
        // The view is fixed so that pixelOf maps plot values to predictable pixels. area is read
        // after the view is set.
        plot->SetViewRect(wxRect2DDouble(0, 0, 10, 100));
        area = plot->GetPlotAreaRect();
        clear();
    }

    // area is the plot area in chart pixels, used to build click positions and per-pixel
    // tolerances.
    wxRect area;
};

TEST_F(MouseTest, MotionReachesTheParentInPlotCoordinates)
{
    ASSERT_GT(area.width, 100);
    ASSERT_GT(area.height, 100);
    // A quarter of the way across and down maps to x = 10 / 4 = 2.5 and y = 100 - 100 / 4 = 75.
    const wxPoint at(area.x + area.width / 4, area.y + area.height / 4);

    mouse(wxEVT_MOTION, at);

    ASSERT_EQ(types(), (Types{wxEVT_PLOTCTRL_MOUSE_MOTION}));
    // Tolerances of 1.5 pixels, converted to plot units, absorb rounding to whole pixels.
    const double xPerPixel = 10.0 / area.width, yPerPixel = 100.0 / area.height;
    EXPECT_NEAR(received[0].x, 2.5, 1.5 * xPerPixel);
    EXPECT_NEAR(received[0].y, 75, 1.5 * yPerPixel); // y grows upwards
    EXPECT_EQ(received[0].curve, -1);

    // Outside the plot area (over the tick labels) nothing is sent.
    clear();
    // 10 pixels left of the plot area is over the y tick labels.
    mouse(wxEVT_MOTION, wxPoint(area.x - 10, area.y + 10));
    EXPECT_TRUE(received.empty());
}

TEST_F(MouseTest, ClickOnAPointMakesItsCurveActiveAndPutsTheCursorThere)
{
    mouse(wxEVT_MOTION, pixelOf(4, 50)); // both curves cross here
    clear();

    // (6, 30) is curve 1's point 6. The 2 and -1 pixel offset must still fall within the hit
    // radius, while curve 0 is at 70 there.
    click(pixelOf(6, 30) + wxPoint(2, -1));

    EXPECT_EQ(plot->GetActiveIndex(), 1);
    ASSERT_TRUE(plot->IsCursorValid());
    EXPECT_EQ(plot->GetCursorCurveIndex(), 1);
    EXPECT_EQ(plot->GetCursorDataIndex(), 6);
    EXPECT_EQ(plot->GetCursorPoint().m_x, 6);
    EXPECT_EQ(plot->GetCursorPoint().m_y, 30);
    // The order is selection change first, then cursor change, then the point-click report.
    EXPECT_EQ(types(),
              (Types{wxEVT_PLOTCTRL_CURVE_SEL_CHANGING, wxEVT_PLOTCTRL_CURVE_SEL_CHANGED,
                     wxEVT_PLOTCTRL_CURSOR_CHANGING, wxEVT_PLOTCTRL_CURSOR_CHANGED,
                     wxEVT_PLOTCTRL_POINT_CLICKED}));
    const Notification* hit = last(wxEVT_PLOTCTRL_POINT_CLICKED);
    EXPECT_EQ(hit->curve, 1);
    EXPECT_EQ(hit->dataIndex, 6);
    EXPECT_EQ(hit->x, 6);
    EXPECT_EQ(hit->y, 30);
}

TEST_F(MouseTest, ClickOnALineBetweenPointsSelectsTheCurve)
{
    // Curve 0's points 2 (30) and 3 (40) are joined at x 2.5 by y 35. The click hits the line but
    // no point, so the curve becomes active and no cursor is set.
    click(pixelOf(2.5, 35)); // on curve 0 between its points 2 and 3
    EXPECT_EQ(plot->GetActiveIndex(), 0);
    EXPECT_FALSE(plot->IsCursorValid());
    EXPECT_EQ(count(wxEVT_PLOTCTRL_CLICKED), 1);

    clear();
    click(pixelOf(8, 95)); // far from both curves: the selection stays
    EXPECT_EQ(plot->GetActiveIndex(), 0);
    EXPECT_EQ(types(), (Types{wxEVT_PLOTCTRL_CLICKED}));
    // The reported position is checked in plot units: within 0.1 in x and within 1 in y.
    EXPECT_NEAR(received[0].x, 8, 0.1);
    EXPECT_NEAR(received[0].y, 95, 1);
}

TEST_F(MouseTest, DoubleClicksAreReportedOnPointsAndElsewhere)
{
    // (3, 40) is curve 0's point 3 and gives POINT_DOUBLECLICKED; (8, 95) hits no point and gives
    // DOUBLECLICKED.
    mouse(wxEVT_LEFT_DCLICK, pixelOf(3, 40), true);
    mouse(wxEVT_LEFT_UP, pixelOf(3, 40));
    mouse(wxEVT_LEFT_DCLICK, pixelOf(8, 95), true);
    mouse(wxEVT_LEFT_UP, pixelOf(8, 95));
    EXPECT_EQ(types(), (Types{wxEVT_PLOTCTRL_POINT_DOUBLECLICKED, wxEVT_PLOTCTRL_DOUBLECLICKED}));
    EXPECT_EQ(received[0].curve, 0);
    EXPECT_EQ(received[0].dataIndex, 3);
}

TEST_F(MouseTest, DraggingAnAreaZoomsIntoItAndSFitsBack)
{
    // Dragging from (2, 80) down to (6, 20) must zoom to x 2..6 and y 20..80, even though the drag
    // runs from high y to low.
    drag(pixelOf(2, 80), pixelOf(6, 20));

    wxRect2DDouble view = plot->GetViewRect();
    const double xPerPixel = 10.0 / area.width, yPerPixel = 100.0 / area.height;
    EXPECT_NEAR(view.m_x, 2, 1.5 * xPerPixel);
    EXPECT_NEAR(view.m_x + view.m_width, 6, 1.5 * xPerPixel);
    EXPECT_NEAR(view.m_y, 20, 1.5 * yPerPixel);
    EXPECT_NEAR(view.m_y + view.m_height, 80, 1.5 * yPerPixel);
    EXPECT_FALSE(plot->IsFitView());
    EXPECT_EQ(count(wxEVT_PLOTCTRL_AREA_SEL_CREATING), 1);
    EXPECT_GE(count(wxEVT_PLOTCTRL_AREA_SEL_CHANGING), 1);
    EXPECT_EQ(count(wxEVT_PLOTCTRL_AREA_SEL_CREATED), 1);
    ASSERT_EQ(count(wxEVT_PLOTCTRL_VIEW_CHANGED), 1);
    // VIEW_CHANGED carries the new view's origin.
    EXPECT_EQ(last(wxEVT_PLOTCTRL_VIEW_CHANGED)->x, view.m_x);
    EXPECT_EQ(last(wxEVT_PLOTCTRL_VIEW_CHANGED)->y, view.m_y);

    clear();
    // 's' fits all data again. The values span -10 to 110, so the fitted y range reaches past both
    // ends.
    charKey('s');
    EXPECT_TRUE(plot->IsFitView());
    view = plot->GetViewRect();
    EXPECT_LT(view.m_y, -10); // every value shows again
    EXPECT_GT(view.m_y + view.m_height, 110);
    EXPECT_EQ(types(), (Types{wxEVT_PLOTCTRL_VIEW_CHANGING, wxEVT_PLOTCTRL_VIEW_CHANGED}));
}

TEST_F(MouseTest, AVetoedViewChangeKeepsTheView)
{
    // A veto at VIEW_CHANGING leaves the 0, 0, 10 by 100 view in place, and no VIEW_CHANGED
    // follows.
    veto(wxEVT_PLOTCTRL_VIEW_CHANGING);
    drag(pixelOf(2, 80), pixelOf(6, 20));
    wxRect2DDouble view = plot->GetViewRect();
    EXPECT_EQ(view.m_x, 0);
    EXPECT_EQ(view.m_width, 10);
    EXPECT_EQ(count(wxEVT_PLOTCTRL_VIEW_CHANGED), 0);
}

TEST_F(MouseTest, ShiftDragSelectsAndCtrlDragUnselectsPointsOfTheActiveCurve)
{
    plot->SetActiveIndex(0);
    clear();
    // x 1.5..4.5 covers data indexes 2, 3 and 4, and y 5..95 covers their values. Only the active
    // curve 0 gets points selected.
    drag(pixelOf(1.5, 5), pixelOf(4.5, 95), true); // points 2, 3, 4 of each curve

    EXPECT_EQ(plot->GetSelectedPointCount(0), 3);
    EXPECT_TRUE(plot->IsPointSelected(0, 2));
    EXPECT_TRUE(plot->IsPointSelected(0, 4));
    EXPECT_FALSE(plot->IsPointSelected(0, 5));
    EXPECT_EQ(plot->GetSelectedPointCount(1), 0); // not the active curve
    EXPECT_EQ(plot->GetViewRect().m_width, 10);   // no zoom
    ASSERT_NE(last(wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGED), nullptr);
    // During the Shift-drag the mouse function becomes SELECT, and MOUSE_FUNC_CHANGED reports it.
    EXPECT_EQ(last(wxEVT_PLOTCTRL_MOUSE_FUNC_CHANGED)->mouseFunction, wxPLOTCTRL_MOUSE_SELECT);

    // The Ctrl-drag over x 2.5..3.5 covers only index 3, taking the selected count from 3 to 2.
    // The mouse function is left at DESELECT.
    drag(pixelOf(2.5, 5), pixelOf(3.5, 95), false, true); // unselect point 3
    EXPECT_EQ(plot->GetSelectedPointCount(0), 2);
    EXPECT_FALSE(plot->IsPointSelected(0, 3));
    EXPECT_EQ(plot->GetMouseFunction(), wxPLOTCTRL_MOUSE_DESELECT);

    // With no active curve the points of every curve are selected; the NaN
    // point of curve 1 is not.
    plot->SetActiveIndex(-1);
    // x 1.5..2.5 covers only index 2, and y -5..105 spans every value. Curve 1's index 2 is NaN
    // and stays unselected.
    drag(pixelOf(1.5, -5), pixelOf(2.5, 105), true);
    EXPECT_TRUE(plot->IsPointSelected(0, 2));
    EXPECT_FALSE(plot->IsPointSelected(1, 2));
}

TEST_F(MouseTest, ShiftCtrlAltDragAndAxisDragMoveTheOrigin)
{
    const double xPerPixel = 10.0 / area.width, yPerPixel = 100.0 / area.height;
    const wxPoint from(area.x + 100, area.y + 100);
    // The drag starts 100 pixels into the area and moves 40 right and 20 down, with Shift, Ctrl
    // and Alt held.
    drag(from, from + wxPoint(40, 20), true, true, true);
    wxRect2DDouble view = plot->GetViewRect();
    // Moving 40 pixels right shifts the origin left by 40 pixel widths. Moving 20 pixels down
    // raises y by 20 pixel heights, since y grows upwards.
    EXPECT_NEAR(view.m_x, -40 * xPerPixel, 1e-9); // the plot follows the mouse
    EXPECT_NEAR(view.m_y, 20 * yPerPixel, 1e-9);
    EXPECT_NEAR(view.m_width, 10, 1e-9);
    EXPECT_EQ(plot->GetMouseFunction(), wxPLOTCTRL_MOUSE_PAN);

    // Dragging the x tick labels moves only along x.
    const wxPoint onXAxis(area.x + 100, area.GetBottom() + 8);
    drag(onXAxis, onXAxis + wxPoint(-30, 25));
    wxRect2DDouble moved = plot->GetViewRect();
    // Dragging 30 pixels left moves the origin right by 30 pixel widths. The 25 pixels down leave
    // y unchanged.
    EXPECT_NEAR(moved.m_x, view.m_x + 30 * xPerPixel, 1e-9);
    EXPECT_EQ(moved.m_y, view.m_y);
}

} // namespace
