#pragma once

#include "fuzzy/descriptions/settings.h"

// The description of Takagi-Sugeno and singleton consequent variables.
// getMeaning reads an expression text: its body lives with the other
// readers, in fuzzy/expressions/tesk_consequent.cpp.
class CTeskSettings : public CSettings {
public:
    CTeskSettings(double low, double high);

    const char* getName() const override; // "tesk"
    bool isTesk() const override;         // true

    // Reads the linear consequent text ("1.5 + 2*x1 - x2") into
    // coef[0..nAnt]: the constant, then one coefficient per antecedent.
    // Compacts text in place. Throws ESyntax* on a malformed text or an
    // index outside 1..nAnt. Returns coef.
    virtual double* getMeaning(char* text, double* coef, int nAnt);
};
