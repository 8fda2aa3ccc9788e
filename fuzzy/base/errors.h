#pragma once

// The engine's error objects. Both are thrown as pointers to new heap
// objects; the handler that catches one deletes it.

class CRuleBase;

// An error in a text: message, offending text and the character position
// of the error in it (0 when none is given).
class ESyntax {
public:
    // Copies msg and text; a NULL argument gives a NULL field.
    ESyntax(const char* msg, int pos, const char* text);
    ~ESyntax();
    ESyntax(const ESyntax&) = delete;
    ESyntax& operator=(const ESyntax&) = delete;

    // Diagnostic output on standard output, with a marker line that points
    // at the position; m_text itself is left as it is.
    void display();

    char* m_msg;
    char* m_text;
    int m_pos;
};

// The expressions of a rule base that failed to evaluate: one flag byte per
// rule and variable, rule-major (rule r, variable v at r * nVar + v).
class ESyntaxRB {
public:
    // Adopts both flag arrays (released with delete[]). The counts are kept
    // so that display() never needs the rule base, which may be gone by then.
    ESyntaxRB(CRuleBase* rb, char* antErr, char* sucErr, int nRules, int nAntVar, int nSucVar);
    // Takes over other's arrays and rule base and leaves other with NULLs.
    ESyntaxRB(ESyntaxRB& other);
    ~ESyntaxRB();
    ESyntaxRB& operator=(const ESyntaxRB&) = delete;

    void display();

    char* m_antErr;
    char* m_sucErr;
    CRuleBase* m_ruleBase; // not owned
    int m_nRules;
    int m_nAntVar;
    int m_nSucVar;
};
