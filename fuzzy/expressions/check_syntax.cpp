/*
 * Turns a parse and a check of its tree into at most one new error for the caller, taking the
 * message from the parser's status.
 */
#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/settings.h"
#include "fuzzy/expressions/fe_parser.h"

ESyntax* CSettings::checkSyntax(const char* text)
{
    ELingExpr* tree = m_parser->parse(text);
    ESyntax* result = nullptr;
    if (m_parser->m_status == CFEParser::STATUS_OK && tree) {
        // The tree check reports a fault by throwing, and that error is returned instead.
        try {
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
    delete tree;
    return result;
}
