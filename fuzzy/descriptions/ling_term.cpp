/*
 * Compares, orders, rates and prints classified expressions. hedgeRank puts the hedges on one
 * narrow-to-wide scale that operator< and cmpLingTerms share. sharpness reads fixed tables by atom
 * and hedge. lingTerm2str builds its text in a std::string and copies it out together with the
 * terminator.
 */
#include "fuzzy/descriptions/ling_term.h"

#include <cstring>
#include <string>

CLingTerm::CLingTerm() : CLingTerm(0, 0, 0, 0) { }

CLingTerm::CLingTerm(int atom, int modifier, double kL, double kR)
    : m_atom(atom), m_userTerm(0), m_modifier(modifier), m_kL(kL), m_kR(kR), m_sign(0)
{
}

bool CLingTerm::operator==(const CLingTerm& b) const
{
    return m_atom == b.m_atom && m_modifier == b.m_modifier && m_sign == b.m_sign;
}

int CLingTerm::hedgeRank(int modifier)
{
    // MOD_NONE sits between very (2) and rather, and the hedges from rather on move up by one:
    // rather 3 becomes 4, and not 8 becomes 9.
    if (modifier == MOD_NONE)
        return 3;
    return modifier <= MOD_VERY ? modifier : modifier + 1;
}

bool CLingTerm::operator<(const CLingTerm& b) const
{
    if (m_sign != b.m_sign)
        return m_sign < b.m_sign;
    // Negative terms run in mirror order: the atoms are reversed here and the hedge ranks are
    // reversed below.
    if (m_sign == SIGN_NEG && m_atom != b.m_atom)
        return m_atom > b.m_atom;
    if (m_atom != b.m_atom)
        return m_atom < b.m_atom;
    const int ra = hedgeRank(m_modifier);
    const int rb = hedgeRank(b.m_modifier);
    const bool negative = m_sign == SIGN_NEG;
    switch (m_atom) {
    case TERM_SMALL:
        // Example for positive terms: very small (rank 2) < small (rank 3). For big, big (3) <
        // very big (2), because ra >= rb holds.
        return negative ? ra >= rb : ra < rb;
    case TERM_MEDIUM:
        return negative ? ra >= rb : ra < rb;
    case TERM_BIG:
        return negative ? ra < rb : ra >= rb;
    default:
        return false;
    }
}

int CLingTerm::cmpLingTerms(const CLingTerm& b) const
{
    if (*this == b)
        return 0;
    // Atom 3 (zero) also counts as incomparable.
    if (m_atom < 0 || m_atom > 2 || b.m_atom < 0 || b.m_atom > 2 || m_atom != b.m_atom
        || m_sign != b.m_sign)
        return 100;
    return hedgeRank(m_modifier) < hedgeRank(b.m_modifier) ? 1 : 2;
}

int CLingTerm::sharpness() const
{
    // Columns: no hedge, then hedges 0 (extremely) to 8 (not).
    static const int smallBig[10] = {19, 12, 17, 18, 20, 22, 24, 26, 28, 50};
    static const int medium[10] = {29, -1, -1, -1, -1, 32, 34, 36, 38, 45};
    static const int zero[10] = {8, -1, -1, -1, -1, -1, 12, -1, -1, 60};
    // MOD_NONE maps to column 0 and hedge 8 to column 9. MOD_ABOUT falls outside the table and
    // gives -1. Example: very big is column 3, which gives 18.
    const int column = m_modifier + 1;
    const bool inTable = column >= 0 && column < 10;
    switch (m_atom) {
    case TERM_SMALL:
    case TERM_BIG:
        return inTable ? smallBig[column] : -1;
    case TERM_MEDIUM:
        return inTable ? medium[column] : -1;
    case AT_ZERO:
        return inTable ? zero[column] : -1;
    case ATOM_UNDEF:
        return 35;
    case ATOM_USER_TERM:
        return 10;
    case ATOM_COMPOUND:
        return 30;
    case ATOM_FUZZY_NUMBER:
        return 8;
    case ATOM_IGNOR:
        return 0;
    default:
        return -1;
    }
}

int CLingTerm::lingTerm2str(char* buf) const
{
    static const char* const hedges[9] = {"ex", "si", "ve", "ra", "ml", "ro", "qr", "vr", "no"};
    static const char* const atoms[4] = {"sm", "me", "bi", "ze"};
    int result = 0;
    std::string text;
    if (m_sign == SIGN_NEG)
        text += '-';
    if (m_modifier != MOD_NONE) {
        if (m_modifier >= 0 && m_modifier <= MOD_NOT) {
            text += hedges[m_modifier];
        } else {
            text += "N/A";
            result = -1;
        }
        text += ' ';
    }
    if (m_atom >= 0 && m_atom <= 3) {
        text += atoms[m_atom];
    } else if (m_atom == ATOM_UNDEF) {
        text += "undef";
    } else {
        text += "N/A";
        result = -1;
    }
    // The longest possible text, "-N/A undef", takes 11 chars including the terminator.
    std::memcpy(buf, text.c_str(), text.size() + 1);
    return result;
}
