#pragma once
// A pen (colour, width, style, cap, join) that the chart keeps with its
// curves, convertible to the toolkit's pen.
#include <wx/pen.h>

#include "app/chart/data/generic_colour.h"

class wxGenericPen {
public:
    // Not set: IsOk() is false.
    wxGenericPen() = default;
    // `style`, `cap` and `join` take the toolkit's values (wxSOLID or
    // wxPENSTYLE_SOLID, wxCAP_ROUND, wxJOIN_ROUND, ...).
    wxGenericPen(const wxGenericColour& colour, int width = 1, int style = wxPENSTYLE_SOLID,
                 int cap = wxCAP_ROUND, int join = wxJOIN_ROUND);
    explicit wxGenericPen(const wxPen& pen);

    bool IsOk() const { return ok_; }
    bool Ok() const { return ok_; }

    const wxGenericColour& GetColour() const { return colour_; }
    int GetWidth() const { return width_; }
    int GetStyle() const { return style_; }
    int GetCap() const { return cap_; }
    int GetJoin() const { return join_; }

    void SetColour(const wxGenericColour& colour);
    void SetWidth(int width) { width_ = width; }
    void SetStyle(int style) { style_ = style; }
    void SetCap(int cap) { cap_ = cap; }
    void SetJoin(int join) { join_ = join; }

    // The toolkit pen, wxNullPen when not set.
    wxPen GetPen() const;

    bool operator==(const wxGenericPen& other) const;
    bool operator!=(const wxGenericPen& other) const { return !(*this == other); }

private:
    wxGenericColour colour_;
    int width_ = 1;
    int style_ = wxPENSTYLE_SOLID;
    int cap_ = wxCAP_ROUND;
    int join_ = wxJOIN_ROUND;
    bool ok_ = false;
};
