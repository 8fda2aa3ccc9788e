#pragma once
// What every chart curve carries besides its points: a pen for each of its
// looks, a name for the key, where the key keeps clear of it, and a tag of
// the caller's.
#include <array>

#include <wx/string.h>

#include "app/chart/data/generic_pen.h"

// The looks of a curve: normal, the active (selected) curve, and its
// selected points.
enum wxPlotPen_Type {
    wxPLOTPEN_NORMAL = 0,
    wxPLOTPEN_ACTIVE = 1,
    wxPLOTPEN_SELECTED = 2,
    wxPLOTPEN_MAXTYPE = 3
};

class wxPlotCurve {
public:
    // No tag; the default pens are black (normal), blue (active) and red
    // (selected), one pixel wide.
    wxPlotCurve();
    virtual ~wxPlotCurve() = default;
    wxPlotCurve(const wxPlotCurve&) = default;
    wxPlotCurve& operator=(const wxPlotCurve&) = default;
    wxPlotCurve(wxPlotCurve&&) = default;
    wxPlotCurve& operator=(wxPlotCurve&&) = default;

    // `type` is a wxPlotPen_Type; other values are ignored (SetPen) or give
    // the normal pen (GetPen).
    const wxGenericPen& GetPen(int type) const;
    void SetPen(int type, const wxGenericPen& pen);

    // A number of the caller's that stays with the curve while others are
    // added or deleted; kNoTag until set.
    static constexpr long kNoTag = -1;
    long GetTag() const { return tag_; }
    void SetTag(long tag) { tag_ = tag; }

    // The curve's entry in the key; empty (the default) lists it by its
    // place in the chart's curves.
    const wxString& GetName() const { return name_; }
    void SetName(const wxString& name) { name_ = name; }

    // The index of the curve's first point that the key keeps clear of:
    // the key stands where it hides the fewest such points of all curves,
    // and among those places where it hides the least of the rest. -1 (the
    // default): no point of the curve comes before the others.
    int GetKeepClearFrom() const { return keepClearFrom_; }
    void SetKeepClearFrom(int index) { keepClearFrom_ = index < 0 ? -1 : index; }

private:
    std::array<wxGenericPen, wxPLOTPEN_MAXTYPE> pens_;
    long tag_ = kNoTag;
    wxString name_;
    int keepClearFrom_ = -1;
};
