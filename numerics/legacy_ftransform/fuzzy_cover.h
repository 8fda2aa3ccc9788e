#pragma once

// The basis-function shapes of the older F-transform: one shape on
// [low, high], peaking at center = (low + high) / 2.

#include "numerics/legacy_ftransform/cover_info.h"

class TFuzzyCover {
public:
    TFuzzyCover(double low, double high);
    virtual ~TFuzzyCover() = default;

    // The membership degree of x.
    virtual double getMebDeg(double x) = 0;
    // The shape's name as the text dump writes it.
    virtual const char* type() = 0;

    // A new cover of the given shape on [low, high], owned by the caller;
    // null for a type outside the four shapes.
    static TFuzzyCover* Create(TCoveringType type, double low, double high);

protected:
    double low;
    double high;
    double center;
};

// Linear from 0 at the ends to 1 at the center.
class TFuzzyTriangCover : public TFuzzyCover {
public:
    TFuzzyTriangCover(double low, double high);
    double getMebDeg(double x) override;
    const char* type() override;
};

// Two quadratic pieces on each side, meeting at 0.5 halfway to the center.
class TFuzzyQuadraticCover : public TFuzzyCover {
public:
    TFuzzyQuadraticCover(double low, double high);
    double getMebDeg(double x) override;
    const char* type() override;

protected:
    double lowMid;
    double highMid;
};

// Half a period of a sine wave, 0 at the ends.
class TFuzzySinusCover : public TFuzzyCover {
public:
    TFuzzySinusCover(double low, double high);
    double getMebDeg(double x) override;
    const char* type() override;
};

// A fuzzy number with a flat core: 1 up to (1 - c) of the half-width from
// the center, 0.5 at (1 - b), 0 from (1 - a) on, quadratic in between.
class TFuzzyNumberCover : public TFuzzyCover {
public:
    TFuzzyNumberCover(double low, double high);
    double getMebDeg(double x) override;
    const char* type() override;

    // Sets a, b, c, K1 and K2; every constructor calls it first.
    static void initConstants();

    static double a;
    static double b;
    static double c;
    static double K1;
    static double K2;

protected:
    double leftWidth;
    double rightWidth;
    double cLow, cHigh;
    double bLow, bHigh;
    double aLow, aHigh;
};
