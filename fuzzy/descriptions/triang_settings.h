#pragma once

#include "fuzzy/descriptions/basic_settings.h"

// A basic description with ready-made triangular user terms (on [0, b] and
// on contexts around 0) and the power hedges "ve" (0.5) and "ro" (2).
class CTriangSettings : public CBasicSettings {
public:
    CTriangSettings(double low, double high);

    const char* getName() const override; // "triang"
};
