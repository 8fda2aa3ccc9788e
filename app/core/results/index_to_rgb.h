#pragma once

// The colour of a shown variant: its position among the shown ones mapped
// onto the cube of base^3 colours, so neighbouring variants differ clearly;
// and the colour of a stand-in beyond them.

#include "app/core/rgb.h"

namespace palvex {
namespace app {

// r, g and b (each 0 ... base - 1) of variant index out of count shown:
// x = floor(base^3 * (index + 1) / (count + 2)) read as a three-digit
// number in base `base`, blue the lowest digit. The frame passes base 255.
void IndexToRGB(int index, int count, int base, int& r, int& g, int& b);

// The same with base 255, as one colour.
Rgb index_to_rgb(int index, int count);

// The colour of the variant that forecast the future values in place of
// the best one when it is drawn beyond the shown ones (index_to_rgb would
// give it a near white there): a violet that reads on the white chart and
// text pane, is no shown variant's colour (their blue stays below 255) and
// is far from the black series.
inline constexpr Rgb stand_in_rgb{160, 0, 255};

} // namespace app
} // namespace palvex
