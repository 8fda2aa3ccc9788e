#pragma once
// A colour with alpha that the chart keeps with its curves, convertible to
// and from the toolkit's colour.
#include <wx/colour.h>

class wxGenericColour {
public:
    // Not set: IsOk() is false.
    wxGenericColour() = default;
    wxGenericColour(unsigned char red, unsigned char green, unsigned char blue,
                    unsigned char alpha = 255);
    explicit wxGenericColour(const wxColour& colour);

    bool IsOk() const { return ok_; }
    bool Ok() const { return ok_; }

    unsigned char Red() const { return red_; }
    unsigned char Green() const { return green_; }
    unsigned char Blue() const { return blue_; }
    unsigned char Alpha() const { return alpha_; }

    void Set(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 255);

    // The toolkit colour, wxNullColour when not set.
    wxColour GetColour() const;

    bool operator==(const wxGenericColour& other) const;
    bool operator!=(const wxGenericColour& other) const { return !(*this == other); }

private:
    unsigned char red_ = 0;
    unsigned char green_ = 0;
    unsigned char blue_ = 0;
    unsigned char alpha_ = 255;
    bool ok_ = false;
};
