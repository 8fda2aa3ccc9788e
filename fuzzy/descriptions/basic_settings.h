#pragma once

#include <string>

#include "fuzzy/base/ptr_array.h"
#include "fuzzy/descriptions/ling_term.h"
#include "fuzzy/descriptions/ling_vocabulary.h"
#include "fuzzy/descriptions/named_element.h"
#include "fuzzy/descriptions/settings.h"
#include "fuzzy/descriptions/user_item_array.h"

class CFuzzySet;
class CFuzzyDiscreteSet;
class C1ArgOper;
class C2ArgOper;

typedef CUserItemArray<CFuzzySet> CUserTermArray;
typedef CUserItemArray<C1ArgOper> CUserModifArray;
typedef CUserItemArray<C2ArgOper> CUserOperArray;

// A description with user vocabulary: named fuzzy sets (user terms), named
// one-argument operators (user hedges; hedge 0 is the negation "not"/"no")
// and named two-argument operators (connectives 0 "and" = minimum, 1 "or" =
// maximum). The description owns every named element. Vocabulary indices:
// user items 0..99 in registration order, built-in words 100 + table index,
// -1 not found; so each kind holds at most 100 items, and adding a 101st
// throws a new ESyntax* (user_item_array.h).
//
// Texts handed in are never kept. Malformed expression texts end in a new
// ESyntax thrown by pointer (the catcher deletes it).
//
// The bodies live by what they work on: the vocabulary itself (construction,
// getMeaning, getFuzzyConst, the user terms) in basic_settings.cpp;
// getDiscreteMeaning and str2lingTerm with the evaluator
// (fuzzy/expressions/evaluator.cpp); the token readers getTermI, getModI and
// getOpI in fuzzy/expressions/token_readers.cpp; getStructOfLingExpr,
// cLingTermToStr and substToken in fuzzy/expressions/expr_classify.cpp; the
// syntax checker's recognizer (abbrevToName to testStr) in
// fuzzy/tools/syntax_checker.cpp.
class CBasicSettings : public CSettings {
public:
    CBasicSettings(double low, double high);
    ~CBasicSettings() override;

    const char* getName() const override; // "basic"

    // The meaning of an expression text sampled at disc points over the
    // context; a new set owned by the caller, not temporary.
    virtual CFuzzyDiscreteSet* getDiscreteMeaning(const char* text, int disc);
    // The built-in meaning of an evaluative term with hedge (-1 none): NULL
    // here, a basic description has none.
    virtual CFuzzySet* getMeaning(atTerms t, int hedge);
    // "about x": a new quadratic set on the normalised context ([0, 1], or
    // [-1, 1] when m_symmetric is set), owned by the caller.
    virtual CFuzzySet* getFuzzyConst(double x);
    // Reads a built-in evaluative expression into t: 0, or -1 when the text
    // holds none. Throws ESyntax* "bad sign".
    virtual int str2lingTerm(const char* text, CLingTerm& t);
    // Appends copies of src's user terms (parametric shapes only), placed on
    // this context with the same parameters. Returns 0. Copies that would
    // take this description past 100 user terms throw the refusal of
    // CUserItemArray (naming the first that does not fit), none added.
    virtual int copyUserExpressions(CBasicSettings* src);
    // The user term of highest degree at x into t (atom ATOM_USER_TERM):
    // 1, or 0 with t untouched when there are no user terms.
    virtual int findBestFitTerm(double x, CLingTerm* t);
    // Token readers: the index of the term, hedge or connective whose name
    // stands at cursor followed by a blank or the end; the cursor then moves
    // past it and one blank. -1 (cursor unchanged) when none matches.
    virtual int getTermI(char*& cursor);
    virtual int getModI(char*& cursor);
    virtual int getOpI(char*& cursor);

    // The syntax checker's recognizer (bodies in
    // fuzzy/tools/syntax_checker.cpp): the expression with every
    // abbreviation replaced by its full name, a new[]'d text the caller
    // deletes; never fails (stops at the first error).
    virtual char* abbrevToName(const char* text);
    // Appends the first n chars of piece (all of it when n is 0) to the
    // translation.
    virtual void addTranslation(const char* piece, int n);
    // Recognizer steps: 1 recognised, 0 not; errors throw ESyntax*.
    virtual int checkExpr();
    virtual int checkFactor();
    virtual int checkMod();
    virtual int checkFMod();
    virtual int checkOp();
    virtual int checkTerm();

    void prepareSyntaxAnalyser(const char* text);
    void skipSpaces();
    bool isEnd();
    bool isRightSeparator(char c);
    bool testStr(const char* token, bool needBlank, bool needSeparator, bool translate);

    // Classifies text with this description's parser. On success fills t
    // and returns 1; otherwise 0 with t's atom ATOM_NOT_PARSED and, when a
    // hedge was read before the error, that hedge in t's modifier.
    int getStructOfLingExpr(const char* text, CLingTerm& t);
    // The text of t: the first name of a user term, else lingTerm2str.
    std::string cLingTermToStr(const CLingTerm& t);
    // dst with its atom (and sign, user term) and/or hedge replaced by those
    // that src holds: substToken("very big", "small") is "ve sm".
    std::string substToken(const char* dst, const char* src);

    CUserTermArray m_userTerms;
    CUserModifArray m_modifiers;
    CUserOperArray m_operators;
    int m_symmetric; // the context is [-a, a]

    // The recognizer's state during one abbrevToName call.
    const char* m_chkText; // not owned
    int m_chkPos;
    bool m_chkBlankSeen;
    bool m_chkTranslate;
    std::string m_chkTranslation;
};
