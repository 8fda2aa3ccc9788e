#pragma once

// The built-in words of evaluative expressions and the codes that stand for
// them. Kept free of the description classes so that the expression parser
// can use them without the settings headers.

// Evaluative atoms with their signed forms; the first argument of
// getMeaning.
enum atTerms {
    AT_SMALL = 0,
    AT_MEDIUM = 1,
    AT_BIG = 2,
    AT_ZERO = 3,
    AT_POS_SMALL = 4,
    AT_POS_MEDIUM = 5,
    AT_POS_BIG = 6,
    AT_POS_ZERO = 7,
    AT_NEG_SMALL = 8,
    AT_NEG_MEDIUM = 9,
    AT_NEG_BIG = 10,
    AT_NEG_ZERO = 11
};

// Hedge codes, shared by the parser's keyword table and CLingTerm.
enum TModifIndex {
    MOD_NONE = -1,
    MOD_EXTREMELY = 0,
    MOD_SIGNIFICANTLY = 1,
    MOD_VERY = 2,
    MOD_RATHER = 3,
    MOD_MORE_OR_LESS = 4,
    MOD_ROUGHLY = 5,
    MOD_QUITE_ROUGHLY = 6,
    MOD_VERY_ROUGHLY = 7,
    MOD_NOT = 8,
    MOD_ABOUT = 10
};

enum TSign { SIGN_NEG = -1, SIGN_NONE = 0, SIGN_POS = 1 };

enum TTermIndex { TERM_SMALL = 0, TERM_MEDIUM = 1, TERM_BIG = 2 };

enum TOpIndex { OP_AND = 0, OP_OR = 1 };

// Codes of CLingTerm::m_atom beside the atoms 0..3.
enum TAtomKind {
    ATOM_UNDEF = -2,
    ATOM_USER_TERM = -3,
    ATOM_COMPOUND = -4,
    ATOM_FUZZY_NUMBER = -5,
    ATOM_IGNOR = -6,
    ATOM_NOT_PARSED = -10
};

namespace ling_vocabulary {

constexpr int atTermCount = 12;
constexpr int modifCount = 8;
constexpr int opCount = 2;

// Token readers of the evaluator return a built-in entry's index plus this.
constexpr int builtinBase = 100;

inline constexpr const char* atTermNames[atTermCount]
    = {"small", "medium", "big",    "zero",    "+small", "+medium",
       "+big",  "+zero",  "-small", "-medium", "-big",   "-zero"};
inline constexpr const char* atTermAbbrevs[atTermCount]
    = {"sm", "me", "bi", "ze", "+sm", "+me", "+bi", "+ze", "-sm", "-me", "-bi", "-ze"};
inline constexpr const char* modifNames[modifCount]
    = {"extremely",    "significantly", "very",          "rather",
       "more or less", "roughly",       "quite roughly", "very roughly"};
inline constexpr const char* modifAbbrevs[modifCount]
    = {"ex", "si", "ve", "ra", "ml", "ro", "qr", "vr"};

// The order in which hedges are tried on a text: "very roughly" before
// "very", so that the two words read as one hedge.
inline constexpr int modifScanOrder[modifCount] = {0, 1, 7, 2, 3, 4, 5, 6};

} // namespace ling_vocabulary

// Two built-in connectives that the evaluator recognises and refuses.
inline constexpr const char* OpNam[ling_vocabulary::opCount] = {"shem ham and az", "fug ho or az"};
inline constexpr const char* OpAbb[ling_vocabulary::opCount] = {"land", "lor"};
