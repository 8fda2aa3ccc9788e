#pragma once

#include "fuzzy/sets/universe.h"

class CFEParser;
class ESyntax;

// The description of one variable: its context (the interval of its values)
// and the expression parser that reads the variable's rule texts. The
// description owns its parser; the parser's result belongs to the caller of
// a parse.
//
// The members that make, delete and use the parser (the constructor, the
// destructor, checkSyntax) live with the parser, in
// fuzzy/expressions/settings_parser.cpp; isTesk in settings.cpp.
class CSettings {
public:
    CSettings(double low, double high);
    virtual ~CSettings();
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // The description's kind: "basic", "linguistic", "triang" or "tesk".
    virtual const char* getName() const = 0;
    // True for Takagi-Sugeno and singleton consequent descriptions.
    virtual bool isTesk() const;
    // Parses text and tests it against the context: NULL when it is sound,
    // otherwise a new error that the caller deletes. Never throws.
    virtual ESyntax* checkSyntax(const char* text);

    double contextLow() const { return m_mainUniv.m_bounds[0].low; }
    double contextHigh() const { return m_mainUniv.m_bounds[0].high; }

    CUniverse m_mainUniv; // one dimension: [low, high]
    CFEParser* m_parser;  // owned
};
