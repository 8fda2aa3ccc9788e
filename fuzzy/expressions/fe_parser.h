#pragma once

#include "fuzzy/expressions/ling_expr.h"
#include "fuzzy/expressions/node_list.h"

class CSettings;
class CBasicSettings;

// Cursor over one expression text (not owned) and the outcome of a parse.
class BaseParser {
public:
    enum { STATUS_ERROR = 0, STATUS_OK = 1, STATUS_SIGN = 2 };

    BaseParser() : m_text(nullptr), m_pos(0), m_tokenStart(0), m_status(STATUS_OK) { }
    virtual ~BaseParser() = default;
    BaseParser(const BaseParser&) = delete;
    BaseParser& operator=(const BaseParser&) = delete;

    virtual void init(const char* text);

    static bool isWSpace(char c) { return c == ' ' || c == '\t'; }
    void skipWSpaces();
    // True, moving past s, when the text at the cursor starts with s and no
    // letter or digit follows it.
    bool testStr(const char* s);

    const char* m_text;
    int m_pos;
    int m_tokenStart;
    int m_status; // STATUS_*
};

// Semantic value of the last scanned token.
union TFEValue {
    int ival;
    double dval;
};

// The expression parser of one description (an LALR(1) parser generated
// from fe_grammar.y). A parse never throws: a failure gives a NULL result,
// m_status (0 error, 2 a "-" on a context that is not symmetric) and
// m_errorPos (start of the token scanned last). A failed parse leaves no
// node behind.
class CFEParser : public BaseParser {
public:
    // Token codes of the scanner; single characters stand for themselves.
    enum {
        OR = 258,
        AND = 259,
        NUMBER = 260,
        ML = 261,
        RO = 262,
        QR = 263,
        VR = 264,
        EX = 265,
        SI = 266,
        VE = 267,
        RA = 268,
        ABOUT = 269,
        NOT = 270,
        SM = 271,
        BI = 272,
        ME = 273,
        USERTERM = 274,
        UNDEF = 275,
        IGNOR = 276,
        ZE = 277
    };

    // owner may be NULL (then both linguistic and singleton texts pass).
    explicit CFEParser(CSettings* owner);
    ~CFEParser() override;

    void init(const char* text) override;
    // Deletes every partial tree, sets status 0 and the error position.
    virtual void parseError(const char* message);
    // The next token; its value goes to m_lval.
    virtual int scan();

    // The tree of text, owned by the caller, or NULL on failure.
    ELingExpr* parse(const char* text);

    bool isLinguistic() const;
    bool isSingleton() const { return m_basic == nullptr; }

    // Grammar actions: record a new node as a partial tree, and join two.
    ELingExpr* keep(ELingExpr* node);
    ELingExpr* join(ELingExpr* left, int op, ELingExpr* right);
    // Records a hedge just read (for getStructOfLingExpr); returns it.
    int hedgeRead(int modifier);

    int m_errorPos;
    TFEValue m_lval;
    ELingExpr* m_result;
    List<ELingExpr>* m_nodes; // owned list; its items are the partial trees
    CBasicSettings* m_basic;  // the owner when it reads linguistic texts
    CSettings* m_settings;    // the owning description, not owned
    int m_lastReduced;        // -1, 0 hedge, 1 term, 2 user term
    int m_lastModifier;       // hedge of the last reduced hedge
};
