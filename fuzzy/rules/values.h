#pragma once

class CRuleBase;
class CFuzzyDiscreteSet;
class CLingTerm;
class InfInput;

// A pooled expression text of a rule base with what it evaluates to. The
// variable index names the variable whose description and discretization
// evaluate the text; rules share a value through its pool index and the
// instance count says how many rule entries name it.
class CValue {
public:
    // Adopts text (released with delete[]).
    CValue(char* text, int variable);
    virtual ~CValue();
    CValue(const CValue&) = delete;
    CValue& operator=(const CValue&) = delete;

    // Evaluates the text with the description of the value's variable;
    // throws the description's ESyntax* on a text it rejects.
    virtual void update(CRuleBase* rb) = 0;
    virtual int incInstance() { return ++m_instances; }
    virtual int decInstance() { return --m_instances; }

    // The text classified by getStructOfLingExpr of the variable's
    // description, parsed on the first call and kept: t receives what a
    // fresh CLingTerm would hold after that call, and the result is the
    // call's (1 parsed, 0 not). A description that is not a CBasicSettings
    // gives 0 and leaves t unchanged.
    int lingTerm(CRuleBase* rb, CLingTerm& t);

    char* m_text;    // owned
    int m_variable;  // variable index in the rule base
    int m_instances; // 0 at construction

private:
    CLingTerm* m_term; // owned; NULL until lingTerm parsed the text
    int m_termStatus;  // lingTerm's result once m_term is set
};

// A value with a fuzzy meaning on the variable's context.
class CFuzValue : public CValue {
public:
    CFuzValue(char* text, int variable);
    ~CFuzValue() override;

    // Replaces the meaning by the description's getDiscreteMeaning of the
    // text at the variable's discretization, compressed to its support when
    // it has one. The old meaning is gone before the evaluation starts, so
    // a throw leaves the value without a meaning, never with a dangling one.
    void update(CRuleBase* rb) override;

    CFuzzyDiscreteSet* m_meaning; // owned; NULL until the first update
};

// A Takagi-Sugeno or singleton consequent: y = c0 + c1 x1 + ... + cn xn.
class CTeskValue : public CValue {
public:
    // Adopts coefficients (nAnt + 1 values, released with delete[]).
    CTeskValue(char* text, int variable, double* coefficients);
    ~CTeskValue() override;

    // Fills the coefficients from the text (CTeskSettings::getMeaning).
    void update(CRuleBase* rb) override;
    // c0 when singleton is not 0, else c0 + x[0] c1 + ... + x[n-1] cn.
    double getValue(InfInput x, int n, int singleton) const;

    double* m_coefficients; // owned
};
