#pragma once

#include <cstdio>
#include <string>

#include "fuzzy/base/array.h"
#include "fuzzy/rules/base_type.h"
#include "fuzzy/rules/fuzzy_variable.h"
#include "fuzzy/rules/inf_input.h"
#include "fuzzy/rules/value_pool.h"
#include "fuzzy/rules/values.h"

class CFuzzyDiscreteSet;
class CLingTerm;
class CSettings;
class CUniverse;
class Rules;
class CRuleBase;
class WorkMeter;

// An inference method: a new set on the first succedent's context, marked
// temporary. Row 7 of m_infTable (and the row of m_infSingleTable) holds
// LTeskInfCrisp, whose result is a crisp value: it is stored cast to this
// type and only ever called through doInference, which recognises it.
typedef CFuzzyDiscreteSet* (*InfMethod)(CRuleBase&, InfInput);
// A defuzzification method: writes the crisp value of the set and deletes
// the set when it is temporary.
typedef void (*DefMethod)(CRuleBase&, CFuzzyDiscreteSet*, double*);

// A row of an inference method table.
struct InfMethodRow {
    const char* key; // the file key after "InfMethod="
    InfMethod handler;
    const char* shortName;
    const char* longName;
};

// A row of the defuzzification method table.
struct DefMethodRow {
    const char* key; // the file key after "DefuzzMethod="
    DefMethod handler;
    const char* shortName;
    const char* longName;
};

// Lists of rule indices (new CArray objects in a new array); whoever
// receives one deletes the lists and the array.
typedef CTypedPtrArray<CPtrArray, CArray<int, int>*> RuleGroups;

// The not-found answer of the variable searches (2^24).
const int NOT_FOUND_VAR = 16777216;

// A fuzzy rule base: antecedent and succedent variables, each with a
// description of its context, and rules holding one expression per
// variable. Every distinct text of a description and discretization is kept
// once in the value pool with its meaning; a variable holds, per rule, the
// pool index of its expression.
//
// Variable index: antecedent i is i, succedent j is ~j (-1 - j). A search
// that finds nothing answers NOT_FOUND_VAR.
//
// Ownership: the base owns its variables, their descriptions (deleted once
// even when shared), the pool values, the per-rule arrays, the comment, the
// name and the last-input buffer. One inference at a time: doInference
// writes the last-input buffer and clamps the caller's inputs in place.
//
// Code that changes m_values other than through indexOf must call
// m_poolIndex.invalidate().
//
// The bodies live in rule_base.cpp, except the groups whose comments below
// name another file: the reader's constructor, rule comparison and merging,
// the file's writer, doInference and the method tables.
class CRuleBase {
public:
    // Empty base in the initial state: linguistic, no inference method.
    CRuleBase();
    // Demonstration base "X" -> "Y" with one rule.
    explicit CRuleBase(enums::typeOfBase type);
    // Learning constructor: one CLinguisticSettings per variable on the
    // interval of dimension i of universe; kinds[i] 0 antecedent, 1
    // succedent, other values no variable. names and universe stay the
    // caller's. No rules yet.
    CRuleBase(int nAnt, int nSuc, char** names, int* kinds, CUniverse* universe,
              int discretization);
    // Reads a rule-base text file (body in fuzzy/files/rule_base_reader.cpp).
    explicit CRuleBase(char* path);
    ~CRuleBase();
    CRuleBase(const CRuleBase&) = delete;
    CRuleBase& operator=(const CRuleBase&) = delete;

    // Filter off, no comment, default defuzzification (row 2 of m_defTable),
    // no last-input buffer, smoothing grid 100, no per-rule arrays.
    void initialSettings();

    // Counts and variable index bounds.
    int nAntVar() const { return m_antVars.GetSize(); }
    int nSucVar() const { return m_sucVars.GetSize(); }
    int nRules() const;
    int minVarIndex() const { return -nSucVar(); }
    int maxVarIndex() const { return nAntVar() - 1; }

    // The variable named by a variable index, or its parts; an index that
    // names no variable fails the array's index assertion.
    CFuzzyVariable* getFVar(int var) const;
    char* getVarName(int var) const;
    int getVarDisc(int var) const;
    CSettings* getVarSet(int var) const;
    double getVarContextLow(int var) const;
    double getVarContextHigh(int var) const;

    // Texts of antecedent var (succedent var, counted from 0) in a rule.
    char* getAntExpression(int var, int rule) const;
    char* getSucExpression(int var, int rule) const;
    // Degrees of the meanings (values with a fuzzy meaning only).
    double getAntMembDeg(int var, int rule, double x) const;
    double getAntMembDeg(int var, int rule, int i) const;
    double getSucMembDeg(int var, int rule, int i) const;
    CFuzzyDiscreteSet* getSucDiscMeaning(int var, int rule) const;
    // The pooled value that a variable (variable index) uses in a rule.
    CValue* getValue(int var, int rule) const;
    // getStructOfLingExpr of a variable's (variable index) expression in a
    // rule, by its pooled value: each pooled text is parsed once.
    int getLingTerm(int var, int rule, CLingTerm& t) const;

    enums::typeOfBase getTypeOfBase() const { return m_typeOfBase; }
    void setTypeOfBase(enums::typeOfBase type) { m_typeOfBase = type; }

    // Pool index of the value for text in variable's description and
    // discretization, created when missing; counts one more instance. The
    // caller keeps text.
    int indexOf(const char* text, int variable);
    // First variable in index order with that name, else NOT_FOUND_VAR.
    int indexByVarName(const char* name) const;
    // First variable in index order before variable that uses settings,
    // else NOT_FOUND_VAR.
    int aliasBase(CSettings* settings, int variable) const;
    // Appends v (adopted) as an antecedent with, in every rule, the text of
    // variable a; then updateMeanings. Returns 0.
    int addFVar(CFuzzyVariable* v, int a);
    // Deletes a variable, its description when no other variable uses it,
    // and its pool references. Returns 0.
    int deleteFVar(int variable);

    // Replaces all rules; every rule holds nAnt + nSuc texts, antecedents
    // first. Throws the ESyntaxRB* of updateMeanings, leaving the new rules.
    void setRules(const Rules& rules);
    // Replace all rules from n rows of nAnt + nSuc + 1 cells: cell 0 points
    // to the enabled byte, then the texts. The cells stay the caller's.
    void rebuildPool2(char** cells, int n);
    // The same from a column-major matrix; column 0 NULL for a disabled
    // rule.
    void rebuildPool(char** cells, int n);
    // The rules as LaTeX table rows.
    std::string getRules() const;
    // Evaluates every pooled value; throws one new ESyntaxRB* flagging every
    // rule and variable whose value failed (then sharpness and last-input
    // buffer are not updated, and doInference refuses until a later call
    // succeeds).
    void updateMeanings();
    // Sum of the antecedent terms' sharpness per rule. Returns 0.
    int computeSharpness();

    // Rule comparison, redundancy and merging: bodies in rule_comparison.cpp,
    // except createDescriptionFrom (rule_selection.cpp) and
    // mergeInconsistentRules (rule_merging.cpp).
    int testSameness(int a, int b, int relation);
    RuleGroups* findIdenticalRules(int relation);
    int findRedundantRulesFromMeanings(int);
    RuleGroups* findRedundantRulesFromExpreswrtSucc();
    RuleGroups* findRedundantRulesFromExpreswrtAnt();
    int cmpExpressions(int varA, int ruleA, int varB, int ruleB);
    int cmpAntecedents(int a, int b);
    int isInconsistent(int r);
    int isRedundantWRTAnt(int r);
    // Throws the refusal of CUserItemArray (a new ESyntax*) when a copied
    // description would hold more than 100 user terms: a triang copy holds
    // its own built-in terms besides all those it copies.
    CRuleBase* createDescriptionFrom(int* ruleMask, int* roles);
    int rule2str(int r, char* out);
    int mergeInconsistentRules(int);

    // Copies the nAnt crisp inputs into the last-input buffer; returns nAnt.
    int updateInput(InfInput x);
    // Clamps each crisp input into its antecedent's context; returns nAnt.
    int boundInput(InfInput x);
    // Crisp output of the first succedent for crisp inputs (clamped in
    // place). A linguistic base runs its crisp inference method and its
    // defuzzification; a Takagi-Sugeno or singleton base answers
    // LTeskInfCrisp. A method that does not fit the base (fuzzy-input
    // methods, LTeskInfCrisp on a linguistic base, none set) and a base
    // whose last updateMeanings failed or is still due (m_unevaluated) throw
    // std::logic_error; SmoothDeffuzLingExpr throws std::length_error on a
    // base that no answer could take within its work limit
    // (smoothingRefusal), before it starts, and where the answer's work
    // passes the limit as it is done. The body dispatches to
    // the methods, beside them in fuzzy/inference/rule_base_inference.cpp.
    double doInference(InfInput x);
    void setUseFilter(bool useFilter);
    void updateFilter() { }
    double filteredInference(InfInput* x);

    // Rule-base text file (bodies in fuzzy/files/rule_base_writer.cpp). A base
    // the file cannot hold as it is throws a new ESyntax* before anything is
    // written. save writes to an open file and closes it: 0, or -1 when a
    // write or the close failed. savetofile writes path whole or not at all
    // (beside it, then renamed over it): 0, or -1 when the file could not be
    // written (errno says why; EFBIG when it would be longer than the reader
    // takes), path then keeping what it held.
    int save(FILE* file);
    int savetofile(char* path);
    int writeFVar(FILE* file, int kind, int k);
    // File key of the table row whose handler is method, "" when none.
    const char* getInfName(void* method);
    const char* getDefName(void* method);

    // The method tables, where the inference methods are
    // (fuzzy/inference/method_tables.cpp).
    static const InfMethodRow m_infTable[8];
    static const InfMethodRow m_infCrispTable[5];
    static const InfMethodRow m_infSingleTable[1];
    static const DefMethodRow m_defTable[6];

    bool m_useFilter = false;
    char* m_comment = nullptr; // owned; NULL when none
    char* m_name = nullptr;    // owned; NULL when none
    enums::typeOfBase m_typeOfBase = enums::linguistic;
    InfMethod m_infMethod = nullptr; // NULL until set
    DefMethod m_defMethod = nullptr;
    CTypedPtrArray<CPtrArray, CFuzzyVariable*> m_antVars; // owned
    CTypedPtrArray<CPtrArray, CFuzzyVariable*> m_sucVars; // owned
    CTypedPtrArray<CPtrArray, CValue*> m_values;          // owned; NULL for deleted values
    double* m_lastInput = nullptr;                        // owned; nAnt values once rules are set
    int m_smoothGrid = 100;
    unsigned short* m_sharpness = nullptr; // owned, one per rule
    char* m_enabled = nullptr;             // owned, one per rule: 1 enabled, 0 disabled
    ValuePoolIndex m_poolIndex;            // lookup of indexOf
    // Set while values or variables changed after the last successful
    // updateMeanings (a value without its meaning, a last-input buffer of
    // another size): doInference refuses then.
    bool m_unevaluated = false;
    // The count of the smoothing answer in progress, which the crisp
    // inference methods add their work to (fuzzy/inference/work_meter.h);
    // null otherwise. Not owned.
    WorkMeter* m_workMeter = nullptr;

private:
    // Frees everything the base owns (the destructor's work).
    void release();
};
