/*
 * Stores an RGBA colour together with a flag saying whether it was ever set, and converts to and
 * from the toolkit colour. An unset value turns into wxNullColour, and a toolkit colour that is
 * not OK stays unset.
 */
#include "app/chart/data/generic_colour.h"

#include <wx/gdicmn.h>

wxGenericColour::wxGenericColour(unsigned char red, unsigned char green, unsigned char blue,
                                 unsigned char alpha)
{
    Set(red, green, blue, alpha);
}

wxGenericColour::wxGenericColour(const wxColour& colour)
{
    // A colour that is not OK leaves every channel at its default and ok_ false.
    if (colour.IsOk())
        Set(colour.Red(), colour.Green(), colour.Blue(), colour.Alpha());
}

void wxGenericColour::Set(unsigned char red, unsigned char green, unsigned char blue,
                          unsigned char alpha)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    alpha_ = alpha;
    ok_ = true;
}

wxColour wxGenericColour::GetColour() const
{
    if (!ok_)
        return wxNullColour;
    return wxColour(red_, green_, blue_, alpha_);
}

bool wxGenericColour::operator==(const wxGenericColour& other) const
{
    if (ok_ != other.ok_)
        return false;
    // Two unset colours are equal whatever their channels hold.
    return !ok_
        || (red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_
            && alpha_ == other.alpha_);
}
