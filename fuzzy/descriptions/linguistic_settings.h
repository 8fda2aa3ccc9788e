#pragma once

#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/ling_vocabulary.h"
#include "fuzzy/sets/param_sets.h"

// The four base parameters of the evaluative expressions.
struct ATBasePar {
    double m_smc2;        // right kernel end of small
    double m_bic1;        // left kernel end of big
    double m_mea1;        // left support of medium
    double m_centOfTerms; // centre dividing small from big
};

// The description of learned variables: the evaluative linguistic
// expressions "small", "medium", "big", "zero" with their hedges and signed
// forms. Meanings lie on the normalised context: [0, 1], or [-1, 1] when
// the context is symmetric around 0.
//
// Bodies in linguistic_settings.cpp, except the token readers getTermI,
// getModI and getOpI (fuzzy/expressions/token_readers.cpp), isLess
// (fuzzy/expressions/evaluator.cpp) and the recognizer steps checkFMod,
// checkOp and checkTerm (fuzzy/tools/syntax_checker.cpp).
class CLinguisticSettings : public CBasicSettings {
public:
    static constexpr const char* const* atTermNames = ling_vocabulary::atTermNames;
    static constexpr const char* const* atTermAbbrevs = ling_vocabulary::atTermAbbrevs;
    static constexpr const char* const* modifNames = ling_vocabulary::modifNames;
    static constexpr const char* const* modifAbbrevs = ling_vocabulary::modifAbbrevs;

    CLinguisticSettings(double low, double high);
    ~CLinguisticSettings() override;

    const char* getName() const override; // "linguistic"

    // A new quadratic set owned by the caller. Throws ESyntax* for a pair
    // that has no meaning (a hedge its atom does not take, a "-" form on a
    // context that is not symmetric).
    CFuzzyQuadraticSet* getMeaning(atTerms t, int hedge) override;

    // Built-in words first (index + 100), then the user vocabulary.
    int getTermI(char*& cursor) override;
    int getModI(char*& cursor) override;
    int getOpI(char*& cursor) override;

    int checkFMod() override;
    int checkOp() override;
    int checkTerm() override;

    // A representative value of t on the normalised context (sign unused).
    virtual double getTypicalValue(CLingTerm& t);
    // The expression that best fits x into t (atom, hedge, sign); mode 0
    // unhedged only, 1 also very and more or less, otherwise every hedge.
    // Returns 0.
    virtual int findSuitableTerm(double x, CLingTerm* t, int mode);
    // 1 when a precedes b, 0 when not, -1 when either fails the syntax check
    // or the texts cannot be ordered.
    virtual int isLess(const char* a, const char* b);

    // m_symmetric from the context.
    void setType();
    void setATBasePar(const ATBasePar& p);
    void getATBasePar(ATBasePar& p) const;
    void recomputeAtTerms();
    void recomputeModifConsts();

    // The 25 (atom, hedge) entries with their coefficients; owned.
    CTypedPtrArray<CPtrArray, CLingTerm*> m_terms;
    double m_smc2;
    double m_bic1;
    double m_mea1;
    double m_centOfTerms;
    // Rows small, medium, big, zero: left support, left equilibrium, left
    // kernel, right kernel, right equilibrium, right support.
    double m_atomPoints[4][6];
};

// The best candidate around atom (small or big, then medium) for the
// normalised value d into t; used by findSuitableTerm. Returns 0.
int findTerm(CLingTerm* t, double d, int atom, CLinguisticSettings* s, int mode);
