// Adding, deleting and selecting curves, and the notifications they send.
#include <cmath>
#include <limits>

#include "app/chart_gui/chart_fixture.h"

namespace {

using Types = std::vector<wxEventType>;

TEST_F(ChartTest, AddCurveKeepsAnUnselectedCopyOfTheValuesAsSet)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The values include a huge negative number and a subnormal one, and are compared exactly, so
    // any conversion or rounding in the stored copy would show.
    const double values[] = {0.1, -1e300, 1e-310, 3.0};
    wxPlotData data;
    ASSERT_TRUE(data.Create(4, true));
    for (int i = 0; i < 4; ++i)
        data.SetValue(i, i, values[i]);
    data.SetTag(7);

    ASSERT_TRUE(plot->AddCurve(data, false, true));
    data.SetValue(0, 0, nan); // the chart holds its own copy

    ASSERT_EQ(plot->GetCurveCount(), 1);
    // Added with select false, so no curve becomes active.
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetActiveDataCurve(), nullptr);
    const wxPlotData* kept = plot->GetDataCurve(0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetCount(), 4);
    EXPECT_EQ(kept->GetTag(), 7);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(kept->GetXValue(i), i);
        EXPECT_EQ(kept->GetYValue(i), values[i]);
    }
    // Only the add notification is sent for an unselected curve, and it names the new curve's
    // index 0.
    EXPECT_EQ(types(), (Types{wxEVT_PLOTCTRL_ADD_CURVE}));
    EXPECT_EQ(received[0].curve, 0);
}

TEST_F(ChartTest, AddCurveWithSelectMakesItActive)
{
    addCurve({1, 2});
    wxPlotData data(3, true);
    // Selecting on add makes the new curve (index 1) active. The add notification comes before the
    // selection's changing and changed pair.
    ASSERT_TRUE(plot->AddCurve(data, true, true));
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_EQ(types(),
              (Types{wxEVT_PLOTCTRL_ADD_CURVE, wxEVT_PLOTCTRL_CURVE_SEL_CHANGING,
                     wxEVT_PLOTCTRL_CURVE_SEL_CHANGED}));
}

TEST_F(ChartTest, AddCurveRefusesACurveThatWasNeverCreated)
{
    wxPlotData empty;
    // A default-constructed wxPlotData that was never created is refused with an error
    // notification carrying a message.
    EXPECT_FALSE(plot->AddCurve(empty, true, true));
    EXPECT_EQ(plot->GetCurveCount(), 0);
    ASSERT_EQ(types(), (Types{wxEVT_PLOTCTRL_ERROR}));
    EXPECT_FALSE(received[0].text.empty());
}

TEST_F(ChartTest, DeletingAllCurvesNotifiesTheParentAndLeavesNoActiveCurve)
{
    addCurve({1, 2, 3}, 10);
    addCurve({4, 5, 6}, 11);
    addCurve({7, 8, 9}, 12);
    ASSERT_TRUE(plot->SetActiveIndex(1));
    ASSERT_TRUE(plot->SetCursorDataIndex(1, 2));
    // The active curve and cursor are set first so the test can check that deleting clears them;
    // clear() leaves only the deletion's notifications.
    clear();

    // Index -1 deletes every curve, and both notifications carry -1 as the curve.
    ASSERT_TRUE(plot->DeleteCurve(-1, true));

    EXPECT_EQ(plot->GetCurveCount(), 0);
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(plot->GetActiveDataCurve(), nullptr);
    EXPECT_FALSE(plot->IsCursorValid());
    ASSERT_EQ(types(), (Types{wxEVT_PLOTCTRL_DELETING_CURVE, wxEVT_PLOTCTRL_DELETED_CURVE}));
    EXPECT_EQ(received[0].curve, -1);
    EXPECT_EQ(received[1].curve, -1);
}

TEST_F(ChartTest, AVetoedDeletionKeepsEveryCurve)
{
    addCurve({1, 2}, 10);
    addCurve({3, 4}, 11);
    veto(wxEVT_PLOTCTRL_DELETING_CURVE);

    // A veto of the deleting notification stops both the deletion of all curves and the deletion
    // of one curve, and no deleted notification follows.
    EXPECT_FALSE(plot->DeleteCurve(-1, true));
    EXPECT_FALSE(plot->DeleteCurve(0, true));

    EXPECT_EQ(tags(), (std::vector<long>{10, 11}));
    EXPECT_EQ(count(wxEVT_PLOTCTRL_DELETED_CURVE), 0);
}

TEST_F(ChartTest, DeletingCurveOneOfThreeKeepsTheOthersInOrder)
{
    addCurve({1, 2, 3}, 10);
    addCurve({4, 5, 6}, 11);
    addCurve({7, 8, 9}, 12);
    ASSERT_TRUE(plot->SetActiveIndex(2));
    ASSERT_TRUE(plot->SetCursorDataIndex(2, 1));
    clear();

    // The curve tagged 12 moves from index 2 to 1, and its cursor point (data index 1) still has y
    // 8.
    ASSERT_TRUE(plot->DeleteCurve(1, true));

    EXPECT_EQ(tags(), (std::vector<long>{10, 12}));
    EXPECT_EQ(plot->GetDataCurve(1)->GetYValue(0), 7);
    // The active curve and the cursor stay on the curve they were on.
    EXPECT_EQ(plot->GetActiveIndex(), 1);
    EXPECT_EQ(plot->GetCursorCurveIndex(), 1);
    EXPECT_EQ(plot->GetCursorPoint().m_y, 8);
    ASSERT_EQ(types(), (Types{wxEVT_PLOTCTRL_DELETING_CURVE, wxEVT_PLOTCTRL_DELETED_CURVE}));
    EXPECT_EQ(received[0].curve, 1);
    EXPECT_EQ(received[1].curve, 1);
}

TEST_F(ChartTest, TheDeleteKeyDeletesTheActiveCurve)
{
    addCurve({1, 2, 3}, 10);
    addCurve({4, 5, 6}, 11);
    addCurve({7, 8, 9}, 12);
    ASSERT_TRUE(plot->SetActiveIndex(1));
    ASSERT_TRUE(plot->SetCursorDataIndex(1, 0));
    clear();

    // The key deletes the active curve 1; unlike an index deletion, active curve and cursor are
    // both cleared.
    keyDown(WXK_DELETE);

    EXPECT_EQ(tags(), (std::vector<long>{10, 12}));
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_FALSE(plot->IsCursorValid());
    EXPECT_EQ(types(), (Types{wxEVT_PLOTCTRL_DELETING_CURVE, wxEVT_PLOTCTRL_DELETED_CURVE}));

    clear();
    keyDown(WXK_DELETE); // no active curve: nothing happens
    EXPECT_EQ(plot->GetCurveCount(), 2);
    EXPECT_TRUE(received.empty());
}

TEST_F(ChartTest, BadIndicesAreRefusedQuietly)
{
    addCurve({1, 2});
    // Index 1 is past the only curve and -2 is below the -1 that means every curve. No call here
    // sends any notification.
    EXPECT_FALSE(plot->DeleteCurve(1, true));
    EXPECT_FALSE(plot->DeleteCurve(-2, true));
    EXPECT_FALSE(plot->SetActiveIndex(1, true));
    EXPECT_FALSE(plot->SetCursorDataIndex(0, 2, true));
    EXPECT_FALSE(plot->SetCursorDataIndex(1, 0, true));
    EXPECT_EQ(plot->GetDataCurve(1), nullptr);
    EXPECT_EQ(plot->GetDataCurve(-1), nullptr);
    EXPECT_EQ(plot->GetCurveCount(), 1);
    EXPECT_TRUE(received.empty());
}

TEST_F(ChartTest, AVetoedSelectionKeepsTheActiveCurve)
{
    addCurve({1, 2});
    addCurve({3, 4});
    veto(wxEVT_PLOTCTRL_CURVE_SEL_CHANGING);
    // A vetoed selection change returns false and is followed by no changed notification.
    EXPECT_FALSE(plot->SetActiveIndex(1, true));
    EXPECT_EQ(plot->GetActiveIndex(), -1);
    EXPECT_EQ(count(wxEVT_PLOTCTRL_CURVE_SEL_CHANGED), 0);
}

TEST_F(ChartTest, TheViewFitsTheFiniteValuesOfEveryCurve)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    addCurve({nan, inf, -inf, nan});
    // A curve with no finite value still leaves a view of positive width and height.
    wxRect2DDouble empty = plot->GetViewRect();
    EXPECT_GT(empty.m_width, 0);
    EXPECT_GT(empty.m_height, 0);

    addCurve({2, inf, 5, nan, 3});
    wxRect2DDouble view = plot->GetViewRect();
    EXPECT_TRUE(std::isfinite(view.m_y) && std::isfinite(view.m_height));
    // Values 2, 5 and 3 give a view reaching just below 2 and above 5 but under 6, so the
    // infinities are left out of the fit.
    EXPECT_LT(view.m_y, 2);
    EXPECT_GT(view.m_y + view.m_height, 5);
    EXPECT_LT(view.m_y + view.m_height, 6); // the infinities do not widen it
    EXPECT_TRUE(plot->IsFitView());

    // Deleting every curve fits again after the user's own view.
    plot->SetViewRect(wxRect2DDouble(0, 0, 1, 1));
    // Setting the view by hand ends fitting, and deleting every curve with the default argument
    // fits the view again.
    EXPECT_FALSE(plot->IsFitView());
    plot->DeleteCurve(-1);
    EXPECT_TRUE(plot->IsFitView());
}

} // namespace
