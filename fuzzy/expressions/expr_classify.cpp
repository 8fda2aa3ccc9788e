/*
 * Turns an expression text into a CLingTerm by parsing it with the description's parser and
 * letting the tree's root fill the term. It also writes a CLingTerm back as text. substToken uses
 * both steps to put the parts of one text in place of those of another.
 */
#include <string>

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/expressions/fe_parser.h"

int CBasicSettings::getStructOfLingExpr(const char* text, CLingTerm& t)
{
    ELingExpr* tree = m_parser->parse(text);
    // Defaults are set first, so a failed parse still leaves a defined term: not parsed, no user
    // term, no hedge.
    t.m_atom = ATOM_NOT_PARSED;
    t.m_userTerm = -1;
    t.m_modifier = MOD_NONE;
    if (m_parser->m_status != CFEParser::STATUS_OK || !tree) {
        delete tree;
        // When hedgeRead was the last reduction recorded, the hedge it read is kept even though
        // the parse failed.
        if (m_parser->m_lastReduced == 0)
            t.m_modifier = m_parser->m_lastModifier;
        return 0;
    }
    // Only the root classifies: a binary root gives ATOM_COMPOUND, a leaf gives its own atom and,
    // where it has them, hedge and sign.
    tree->toLingTerm(t);
    delete tree;
    return 1;
}

std::string CBasicSettings::cLingTermToStr(const CLingTerm& t)
{
    if (t.m_atom == ATOM_USER_TERM) {
        // An index outside the user-term array gives an empty string instead of an element.
        if (t.m_userTerm < 0 || t.m_userTerm >= m_userTerms.GetSize())
            return std::string();
        return m_userTerms[t.m_userTerm]->firstName();
    }
    char buf[CLingTerm::TEXT_SIZE];
    t.lingTerm2str(buf);
    return buf;
}

std::string CBasicSettings::substToken(const char* dst, const char* src)
{
    CLingTerm d;
    CLingTerm s;
    getStructOfLingExpr(dst, d);
    getStructOfLingExpr(src, s);
    // Atom, user term and sign come from src together, and only when src parsed; src's hedge
    // replaces dst's whenever src has one, even from a failed parse.
    if (s.m_atom != ATOM_NOT_PARSED) {
        d.m_atom = s.m_atom;
        d.m_userTerm = s.m_userTerm;
        d.m_sign = s.m_sign;
    }
    if (s.m_modifier != MOD_NONE)
        d.m_modifier = s.m_modifier;
    return cLingTermToStr(d);
}
