#pragma once

// The colour of a shown variant: its position among the shown ones mapped
// onto the cube of base^3 colours, so neighbouring variants differ clearly.

#include "app/core/rgb.h"

namespace palvex {
namespace app {

// r, g and b (each 0 ... base - 1) of variant index out of count shown:
// x = floor(base^3 * (index + 1) / (count + 2)) read as a three-digit
// number in base `base`, blue the lowest digit. The frame passes base 255.
void IndexToRGB(int index, int count, int base, int& r, int& g, int& b);

// The same with base 255, as one colour.
Rgb index_to_rgb(int index, int count);

} // namespace app
} // namespace palvex
