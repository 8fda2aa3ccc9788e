/*
 * Holds a curve's three pens in an array indexed by wxPlotPen_Type and guards every index into it.
 */
#include "app/chart/data/plot_curve.h"

wxPlotCurve::wxPlotCurve()
    : pens_{wxGenericPen(wxGenericColour(0, 0, 0)), wxGenericPen(wxGenericColour(0, 0, 255)),
            wxGenericPen(wxGenericColour(255, 0, 0))}
{
}

const wxGenericPen& wxPlotCurve::GetPen(int type) const
{
    // An out-of-range read falls back to the normal pen instead of failing.
    if (type < 0 || type >= wxPLOTPEN_MAXTYPE)
        return pens_[wxPLOTPEN_NORMAL];
    return pens_[type];
}

void wxPlotCurve::SetPen(int type, const wxGenericPen& pen)
{
    if (type >= 0 && type < wxPLOTPEN_MAXTYPE)
        pens_[type] = pen;
}
