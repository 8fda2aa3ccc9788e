#pragma once
// A rectangle in plot coordinates and a rectangle in client pixels, with the
// coordinate limits that keep every width and pixel position finite.

namespace norva::chart {

// Data coordinates beyond this size are clamped before any arithmetic, so
// that the difference of two coordinates never overflows.
constexpr double kCoordLimit = 1e300;

// Smallest view width relative to the size of its centre; below it the
// doubles no longer tell neighbouring pixels apart.
constexpr double kMinRelativeWidth = 1e-12;

// Largest view width (twice the coordinate limit).
constexpr double kMaxWidth = 2 * kCoordLimit;

// Clamps a finite value to [-kCoordLimit, kCoordLimit]; NaN and infinities
// are returned unchanged (callers skip them).
double clamp_coord(double value);

// Axis-aligned rectangle in plot coordinates (y grows upwards).
struct PlotRect {
    double xmin = 0.0;
    double xmax = 1.0;
    double ymin = 0.0;
    double ymax = 1.0;

    double width() const { return xmax - xmin; }
    double height() const { return ymax - ymin; }
    double centreX() const { return xmin + width() / 2; }
    double centreY() const { return ymin + height() / 2; }
    bool contains(double x, double y) const
    {
        return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
    }
    // Finite bounds and a strictly positive width and height.
    bool isValid() const;
};

bool operator==(const PlotRect& a, const PlotRect& b);
inline bool operator!=(const PlotRect& a, const PlotRect& b) { return !(a == b); }

// The smallest rectangle holding both.
PlotRect united(const PlotRect& a, const PlotRect& b);

// Rectangle in client pixels: x, y of the top left corner, width, height.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }   // one past the last column
    int bottom() const { return y + height; } // one past the last row
    bool contains(int px, int py) const
    {
        return px >= x && px < right() && py >= y && py < bottom();
    }
};

} // namespace norva::chart
