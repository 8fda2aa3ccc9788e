#pragma once
// A curve of n points (x, y), kept as doubles exactly as set. Points may be
// NaN or infinite; the chart skips them when fitting and drawing.
#include <vector>

#include <wx/geometry.h>

#include "app/chart/data/plot_curve.h"

class wxPlotData : public wxPlotCurve {
public:
    // No points: IsOk() is false until Create succeeds.
    wxPlotData() = default;
    explicit wxPlotData(int points, bool zero = true);

    // Makes a curve of `points` points (0 allowed), every point (0, 0) when
    // `zero`, (NaN, NaN) (not drawn) otherwise; the pens, name and tag stay.
    // A negative count leaves the curve unchanged and returns false.
    bool Create(int points, bool zero = true);
    void Destroy();

    bool IsOk() const { return ok_; }
    bool Ok() const { return ok_; }
    int GetCount() const { return static_cast<int>(xs_.size()); }

    // Point access; an index outside [0, GetCount()) throws std::out_of_range.
    double GetXValue(int index) const;
    double GetYValue(int index) const;
    wxPoint2DDouble GetPoint(int index) const;
    void SetValue(int index, double x, double y);
    void SetXValue(int index, double x);
    void SetYValue(int index, double y);

    const std::vector<double>& GetXData() const { return xs_; }
    const std::vector<double>& GetYData() const { return ys_; }

    // Bounds of the finite points (huge values clamped); a zero rectangle
    // when there are none.
    wxRect2DDouble GetBoundingRect() const;

private:
    void check(int index) const;

    std::vector<double> xs_;
    std::vector<double> ys_;
    bool ok_ = false;
};
