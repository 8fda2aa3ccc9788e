/*
 * Keeps a pen's colour, width, style, cap and join as plain values and builds the toolkit pen from
 * them on demand. A pen counts as set exactly when its colour is set, so each path that changes
 * the colour also refreshes ok_.
 */
#include "app/chart/data/generic_pen.h"

#include <algorithm>

wxGenericPen::wxGenericPen(const wxGenericColour& colour, int width, int style, int cap, int join)
    : colour_(colour), width_(width), style_(style), cap_(cap), join_(join), ok_(colour.IsOk())
{
}

wxGenericPen::wxGenericPen(const wxPen& pen)
{
    if (!pen.IsOk())
        return;
    colour_ = wxGenericColour(pen.GetColour());
    width_ = pen.GetWidth();
    style_ = pen.GetStyle();
    cap_ = pen.GetCap();
    join_ = pen.GetJoin();
    ok_ = colour_.IsOk();
}

void wxGenericPen::SetColour(const wxGenericColour& colour)
{
    colour_ = colour;
    // Setting an unset colour makes the whole pen unset.
    ok_ = colour.IsOk();
}

wxPen wxGenericPen::GetPen() const
{
    if (!ok_)
        return wxNullPen;
    // A negative width is passed on as 0.
    wxPen pen(colour_.GetColour(), std::max(width_, 0), static_cast<wxPenStyle>(style_));
    pen.SetCap(static_cast<wxPenCap>(cap_));
    pen.SetJoin(static_cast<wxPenJoin>(join_));
    return pen;
}

bool wxGenericPen::operator==(const wxGenericPen& other) const
{
    // Two unset pens must still match in every field to be equal.
    return ok_ == other.ok_ && colour_ == other.colour_ && width_ == other.width_
        && style_ == other.style_ && cap_ == other.cap_ && join_ == other.join_;
}
