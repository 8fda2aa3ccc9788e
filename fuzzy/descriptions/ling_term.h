#pragma once

#include "fuzzy/descriptions/ling_vocabulary.h"

// The classified form of one expression: an evaluative term (atom 0 small,
// 1 medium, 2 big, 3 zero, with hedge and sign) or one of the other kinds
// (TAtomKind: undef, user term, compound, fuzzy number, ignor, not parsed).
class CLingTerm {
public:
    // lingTerm2str never writes more than this, terminator included.
    static constexpr int TEXT_SIZE = 16;

    CLingTerm(); // atom, hedge, coefficients, sign and user-term index 0
    CLingTerm(int atom, int modifier, double kL, double kR);
    virtual ~CLingTerm() = default;

    // Equal atom, hedge and sign.
    bool operator==(const CLingTerm& b) const;
    bool operator!=(const CLingTerm& b) const { return !(*this == b); }
    // Order along the axis of the context (negative forms first).
    bool operator<(const CLingTerm& b) const;
    // 0 equal; 1 this term is narrower than b, 2 wider; 100 incomparable
    // (other kinds, different atoms or signs).
    int cmpLingTerms(const CLingTerm& b) const;
    // Lower is sharper; -1 for a combination that is no expression.
    int sharpness() const;
    // Writes the abbreviated text ("ve sm", "-ro bi", "ze", "undef") into
    // buf, which holds at least TEXT_SIZE chars. 0, or -1 when a code has no
    // text ("N/A" stands in its place).
    virtual int lingTerm2str(char* buf) const;

    // 0 extremely .. 2 very, 3 no hedge, 4 rather .. 9 not: narrowest first.
    static int hedgeRank(int modifier);

    int m_atom;
    int m_userTerm; // user-term index, for atom ATOM_USER_TERM
    int m_modifier; // TModifIndex
    double m_kL;    // hedge coefficients of the evaluative table
    double m_kR;
    int m_sign; // TSign
};
