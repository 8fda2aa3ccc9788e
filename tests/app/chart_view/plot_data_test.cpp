// The curve data, its pens and colours.
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/chart/data/plot_data.h"

namespace {

TEST(PlotData, KeepsEveryValueExactlyAsSet)
{
    // An ordinary fraction, negative zero, a subnormal, the largest finite double, infinity and
    // NaN: each kind of value that a store could round, clamp or normalise on the way in.
    const double values[] = {0.1,
                             -0.0,
                             1e-320,
                             1.7976931348623157e308,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    wxPlotData data;
    // The second argument true gives zero-filled points, as the next test shows; SetValue below
    // only overwrites them.
    ASSERT_TRUE(data.Create(6, true));
    for (int i = 0; i < 6; ++i)
        data.SetValue(i, -i * 0.7, values[i]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(data.GetXValue(i), -i * 0.7);
        // NaN never compares equal to itself, so the NaN point is checked with isnan instead of
        // EXPECT_EQ.
        if (std::isnan(values[i]))
            EXPECT_TRUE(std::isnan(data.GetYValue(i)));
        else
            EXPECT_EQ(data.GetYValue(i), values[i]);
    }
    // -0.0 == 0.0 is true, so the equality check above cannot tell the zeros apart; only the sign
    // bit shows that negative zero was kept.
    EXPECT_TRUE(std::signbit(data.GetYValue(1)));
    // GetPoint reads the same stored pair, so the subnormal must also come back unchanged through
    // the point's m_y.
    EXPECT_EQ(data.GetPoint(2).m_y, 1e-320);
}

TEST(PlotData, CreateGivesZeroOrUnsetPoints)
{
    wxPlotData data;
    // A default-constructed wxPlotData is not ok until a Create succeeds.
    EXPECT_FALSE(data.IsOk());
    ASSERT_TRUE(data.Create(3, true));
    EXPECT_TRUE(data.IsOk());
    EXPECT_EQ(data.GetCount(), 3);
    EXPECT_EQ(data.GetXValue(2), 0);
    EXPECT_EQ(data.GetYValue(2), 0);

    // A second Create replaces the three earlier points instead of adding to them, so the count
    // goes from 3 to 2.
    ASSERT_TRUE(data.Create(2, false));
    EXPECT_EQ(data.GetCount(), 2);
    EXPECT_TRUE(std::isnan(data.GetYValue(1))); // not set: not drawn

    // A negative count is refused and leaves the two existing points in place, so a failed Create
    // clears nothing.
    EXPECT_FALSE(data.Create(-1, true));
    EXPECT_EQ(data.GetCount(), 2);
    // Zero points is an ok size, unlike the default-constructed state.
    ASSERT_TRUE(data.Create(0, true));
    EXPECT_TRUE(data.IsOk());
    EXPECT_EQ(data.GetCount(), 0);
}

TEST(PlotData, AnIndexOutsideThePointsThrows)
{
    // Valid indices are 0 to 2; one past the end, a negative index and any index of an empty
    // object all throw, for SetValue as well as for the getters.
    wxPlotData data(3, true);
    EXPECT_THROW(data.GetYValue(3), std::out_of_range);
    EXPECT_THROW(data.GetXValue(-1), std::out_of_range);
    EXPECT_THROW(data.SetValue(3, 0, 0), std::out_of_range);
    EXPECT_THROW(wxPlotData().GetYValue(0), std::out_of_range);
}

TEST(PlotData, BoundsCoverTheFinitePointsOnly)
{
    wxPlotData data(4, true);
    data.SetValue(0, 1, 5);
    data.SetValue(1, 2, std::numeric_limits<double>::infinity());
    data.SetValue(2, 3, -2);
    data.SetValue(3, std::numeric_limits<double>::quiet_NaN(), 100);
    // Point 1 (infinite y) and point 3 (NaN x) are left out, so x runs from 1 to 3 (width 2) and y
    // from -2 to 5 (height 7).
    wxRect2DDouble r = data.GetBoundingRect();
    EXPECT_EQ(r.m_x, 1);
    EXPECT_EQ(r.m_width, 2);
    EXPECT_EQ(r.m_y, -2);
    EXPECT_EQ(r.m_height, 7);
}

TEST(PlotCurve, OnePenPerLookAndATagThatCopiesWithTheCurve)
{
    wxGenericPen pen(wxGenericColour(21, 63, 191, 255), 1, wxSOLID, wxCAP_ROUND, wxJOIN_ROUND);
    wxPlotData data(2, true);
    EXPECT_EQ(data.GetTag(), wxPlotCurve::kNoTag);
    data.SetPen(wxPLOTPEN_NORMAL, pen);
    data.SetPen(wxPLOTPEN_SELECTED, pen);
    data.SetPen(wxPLOTPEN_ACTIVE, pen);
    data.SetTag(4);
    // The copy has to carry all three pens and the tag; the loop reads pen types 0 to 2 by number.
    wxPlotData copy = data;
    for (int type : {0, 1, 2})
        EXPECT_EQ(copy.GetPen(type), pen);
    EXPECT_EQ(copy.GetTag(), 4);

    wxGenericPen other(wxGenericColour(1, 2, 3));
    copy.SetPen(7, other); // not a pen type: ignored
    // Reading type 7 still gives the first pen, not `other`.
    EXPECT_EQ(copy.GetPen(7), pen);
}

TEST(GenericPen, BecomesASolidToolkitPenOfItsColourAndWidth)
{
    wxGenericPen pen(wxGenericColour(0, 0, 0, 255), 2, wxSOLID, wxCAP_ROUND, wxJOIN_ROUND);
    EXPECT_EQ(pen.GetStyle(), 100);
    EXPECT_EQ(pen.GetCap(), 130);
    EXPECT_EQ(pen.GetJoin(), 122);
    // GetPen converts the generic pen into a toolkit wxPen that carries its width, style, cap,
    // join and colour.
    wxPen p = pen.GetPen();
    ASSERT_TRUE(p.IsOk());
    EXPECT_EQ(p.GetWidth(), 2);
    EXPECT_EQ(p.GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(p.GetCap(), wxCAP_ROUND);
    EXPECT_EQ(p.GetJoin(), wxJOIN_ROUND);
    EXPECT_EQ(p.GetColour(), wxColour(0, 0, 0, 255));

    // A default wxGenericPen is not ok, and neither is the wxPen it converts to.
    EXPECT_FALSE(wxGenericPen().IsOk());
    EXPECT_FALSE(wxGenericPen().GetPen().IsOk());
}

TEST(GenericColour, KeepsItsBytesAndAlpha)
{
    // Channel values at both ends and in the middle of 0..255, with an alpha below 255, so a
    // clamped or dropped channel would show.
    wxGenericColour c(254, 0, 127, 40);
    EXPECT_TRUE(c.IsOk());
    EXPECT_EQ(c.Red(), 254);
    EXPECT_EQ(c.Green(), 0);
    EXPECT_EQ(c.Blue(), 127);
    EXPECT_EQ(c.Alpha(), 40);
    EXPECT_EQ(c.GetColour(), wxColour(254, 0, 127, 40));
    // A round trip through wxColour gives an equal colour, and alpha counts in equality, so the
    // same colour with alpha 255 differs.
    EXPECT_EQ(wxGenericColour(c.GetColour()), c);
    EXPECT_NE(c, wxGenericColour(254, 0, 127, 255));
    EXPECT_FALSE(wxGenericColour().IsOk());
}

} // namespace
