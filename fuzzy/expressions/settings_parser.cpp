// CSettings's members that hold its expression parser: the constructor and
// destructor that make and delete it, and checkSyntax.

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/settings.h"
#include "fuzzy/expressions/fe_parser.h"

CSettings::CSettings(double low, double high) : m_mainUniv(low, high, 1), m_parser(nullptr)
{
    // The parser is given this object as its owner and is deleted together with it in the
    // destructor.
    m_parser = new CFEParser(this);
}

CSettings::~CSettings() { delete m_parser; }

// Returns null when the text parses and fits the context; otherwise it returns a newly allocated
// ESyntax that the caller owns.
ESyntax* CSettings::checkSyntax(const char* text)
{
    ELingExpr* tree = m_parser->parse(text);
    ESyntax* result = nullptr;
    if (m_parser->m_status == CFEParser::STATUS_OK && tree) {
        try {
            // check throws a heap-allocated ESyntax, with position -2, when the context does not
            // fit; it is caught and returned as it is.
            tree->check();
        } catch (ESyntax* e) {
            result = e;
        }
    } else if (m_parser->m_status == CFEParser::STATUS_SIGN) {
        result = new ESyntax("negative term is not allowed in this context", m_parser->m_errorPos,
                             text);
    } else {
        result = new ESyntax("parse error", m_parser->m_errorPos, text);
    }
    // The tree is deleted on every path; it is null after a failed parse.
    delete tree;
    return result;
}
