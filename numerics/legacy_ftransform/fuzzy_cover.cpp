/*
 * Builds and evaluates four basis-function shapes over [low, high] that peak at the centre. Create
 * picks a shape by type, and each getMebDeg returns 0 outside its support. The fuzzy-number shape
 * reads shared static constants, which every construction resets before its fields use them.
 */
#include "numerics/legacy_ftransform/fuzzy_cover.h"

#include <cmath>

TFuzzyCover::TFuzzyCover(double low, double high) : low(low), high(high), center((low + high) / 2)
{
}

// Each call allocates a new cover; a type outside the four answers nullptr.
TFuzzyCover* TFuzzyCover::Create(TCoveringType type, double low, double high)
{
    switch (type) {
    case ctTriangular:
        return new TFuzzyTriangCover(low, high);
    case ctQuadratic:
        return new TFuzzyQuadraticCover(low, high);
    case ctSinusoidal:
        return new TFuzzySinusCover(low, high);
    case ctFuzzyNumber:
        return new TFuzzyNumberCover(low, high);
    }
    return nullptr;
}

// ---- triangular -------------------------------------------------------------

TFuzzyTriangCover::TFuzzyTriangCover(double low, double high) : TFuzzyCover(low, high) { }

double TFuzzyTriangCover::getMebDeg(double x)
{
    if (x < low || x > high)
        return 0;
    // x at the centre takes the falling branch, which gives 1 there.
    if (x < center)
        return (x - low) / (center - low);
    return (high - x) / (high - center);
}

const char* TFuzzyTriangCover::type() { return "triangular"; }

// ---- quadratic --------------------------------------------------------------

TFuzzyQuadraticCover::TFuzzyQuadraticCover(double low, double high)
    : TFuzzyCover(low, high), lowMid((low + center) / 2), highMid((high + center) / 2)
{
}

double TFuzzyQuadraticCover::getMebDeg(double x)
{
    if (x < low || x > high)
        return 0;
    double q;
    // Four parabolic pieces meet at 1/2 at the quarter points and at 1 at the centre. Example low
    // 0, high 4: x = 0.5 gives 0.5² / 2 = 0.125.
    if (x < lowMid) {
        q = (x - low) / (lowMid - low);
        return q * q / 2;
    }
    if (x < center) {
        q = (center - x) / (center - lowMid);
        return 1 - q * q / 2;
    }
    if (x < highMid) {
        q = (x - center) / (highMid - center);
        return 1 - q * q / 2;
    }
    q = (high - x) / (high - highMid);
    return q * q / 2;
}

const char* TFuzzyQuadraticCover::type() { return "quadratic"; }

// ---- sinusoidal -------------------------------------------------------------

TFuzzySinusCover::TFuzzySinusCover(double low, double high) : TFuzzyCover(low, high) { }

double TFuzzySinusCover::getMebDeg(double x)
{
    if (x < low || x > high)
        return 0;
    const double pi = 3.141592653589793;
    // The phase runs from -π/2 at low through π/2 at the centre to 3π/2 at high, so the degree
    // goes 0, 1, 0.
    return (std::sin(((x - low) * 2 / (high - low) - 0.5) * pi) + 1) / 2;
}

const char* TFuzzySinusCover::type() { return "sinusoidal"; }

// ---- fuzzy number -----------------------------------------------------------

double TFuzzyNumberCover::a = 0.2;
double TFuzzyNumberCover::b = 0.5;
double TFuzzyNumberCover::c = 0.8;
double TFuzzyNumberCover::K1 = 0.18;
double TFuzzyNumberCover::K2 = 0.18;

void TFuzzyNumberCover::initConstants()
{
    a = 0.2;
    // With a = 0.2 this gives c = 0.8, b = 0.5 and K1 = K2 = 0.3 · 0.6 = 0.18, the same values as
    // the static definitions.
    c = 1 - a;
    b = (a + c) / 2;
    K1 = (c - b) * (c - a);
    K2 = (b - a) * (c - a);
}

namespace {
// The constants are static, so they must be set before the first field
// that reads them is initialised.
double initialisedWidth(double width)
{
    // a is reset to 0.2 on each construction, so every fuzzy-number cover uses the same constants.
    TFuzzyNumberCover::initConstants();
    return width;
}
} // namespace

TFuzzyNumberCover::TFuzzyNumberCover(double low, double high)
    : TFuzzyCover(low, high), leftWidth(initialisedWidth(center - low)), rightWidth(high - center),
      cLow(center - leftWidth * (1 - c)), cHigh(center + rightWidth * (1 - c)),
      bLow(center - leftWidth * (1 - b)), bHigh(center + rightWidth * (1 - b)),
      aLow(center - leftWidth * (1 - a)), aHigh(center + rightWidth * (1 - a))
{
}

double TFuzzyNumberCover::getMebDeg(double x)
{
    // Example low 0, high 10: the centre is 5 and leftWidth is 5, so cLow = 4, bLow = 2.5 and aLow
    // = 1, and the degree is already 0 at 1, not only at low.
    if (cLow <= x && x <= cHigh)
        return 1;
    if (x <= aLow || x >= aHigh)
        return 0;
    if (bLow <= x && x < cLow)
        return 1 - (cLow - x) * (cLow - x) / (leftWidth * leftWidth * K1);
    // Both left pieces give 0.5 at bLow, 0.3² / 0.18 from each side; in the example, x = 2 gives 1
    // / 4.5 ≈ 0.22.
    if (aLow < x && x < bLow)
        return (x - aLow) * (x - aLow) / (leftWidth * leftWidth * K2);
    if (cHigh < x && x <= bHigh)
        return 1 - (cHigh - x) * (cHigh - x) / (rightWidth * rightWidth * K1);
    if (bHigh < x && x < aHigh)
        return (x - aHigh) * (x - aHigh) / (rightWidth * rightWidth * K2);
    return 0;
}

const char* TFuzzyNumberCover::type() { return "fuzzynumber"; }
