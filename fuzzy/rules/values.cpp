/*
 * Keeps a rule base's pooled expression texts and turns each one into what it means for its
 * variable. CValue parses the text into a linguistic term on first request and caches both the
 * term and the parse result. CFuzValue::update builds a discrete fuzzy set from the text.
 * CTeskValue::update fills the coefficient array of a linear consequent, which getValue then
 * evaluates. Each update reads the variable's description, discretization or antecedent count from
 * the rule base. Because of that, it must run before m_meaning or getValue are read.
 */
#include "fuzzy/rules/values.h"

#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/ling_term.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/sets/compressed_set.h"

CValue::CValue(char* text, int variable)
    : m_text(text), m_variable(variable), m_instances(0), m_term(nullptr), m_termStatus(0)
{
}

CValue::~CValue()
{
    delete[] m_text;
    delete m_term;
}

int CValue::lingTerm(CRuleBase* rb, CLingTerm& t)
{
    // The term and its status are cached together, so the description parses the text once per
    // value. When the description is not a CBasicSettings nothing is cached, and a later call
    // tries again.
    if (m_term == nullptr) {
        CBasicSettings* s = dynamic_cast<CBasicSettings*>(rb->getVarSet(m_variable));
        if (s == nullptr)
            return 0;
        CLingTerm parsed;
        // If this parse throws, m_term stays NULL and the next call parses again.
        m_termStatus = s->getStructOfLingExpr(m_text, parsed);
        m_term = new CLingTerm(parsed);
    }
    t = *m_term;
    return m_termStatus;
}

CFuzValue::CFuzValue(char* text, int variable) : CValue(text, variable), m_meaning(nullptr) { }

CFuzValue::~CFuzValue() { delete m_meaning; }

void CFuzValue::update(CRuleBase* rb)
{
    delete m_meaning;
    m_meaning = nullptr;
    CBasicSettings* s = dynamic_cast<CBasicSettings*>(rb->getVarSet(m_variable));
    CFuzzyDiscreteSet* set
        = s ? s->getDiscreteMeaning(m_text, rb->getVarDisc(m_variable)) : nullptr;
    FUZZY_ASSERT_TEXT(set != nullptr, "m_meaning", "fuzzy/rulebase");
    // The value keeps the returned set, so its temporary mark is cleared; otherwise a consumer
    // would delete it.
    set->clrTemp();
    // An all-zero set (right support -1) is kept whole. Otherwise only its support window is
    // copied, e.g. degrees 0, 0, .5, 1, 0 keep indices 2 to 3, and the full set is freed.
    if (set->getRightSuppI() != -1) {
        m_meaning = new CCompressedFuzzyDiscreteSet(*set);
        delete set;
    } else {
        m_meaning = set;
    }
}

CTeskValue::CTeskValue(char* text, int variable, double* coefficients)
    : CValue(text, variable), m_coefficients(coefficients)
{
}

CTeskValue::~CTeskValue() { delete[] m_coefficients; }

void CTeskValue::update(CRuleBase* rb)
{
    CTeskSettings* s = dynamic_cast<CTeskSettings*>(rb->getVarSet(m_variable));
    FUZZY_ASSERT(s != nullptr, "fuzzy/rulebase");
    // Sized by today's antecedent count: a variable added since the value
    // was made must not let the reader write past the array.
    const int nAnt = rb->nAntVar();
    delete[] m_coefficients;
    m_coefficients = new double[nAnt + 1]();
    // Slots that getMeaning leaves unset stay 0 from the value-initialized array.
    s->getMeaning(m_text, m_coefficients, nAnt);
}

double CTeskValue::getValue(InfInput x, int n, int singleton) const
{
    // The caller keeps n within the antecedent count of the last update. Example: coefficients {1,
    // 2, 3}, x {4, 5}, n 2 give 1 + 8 + 15 = 24, or 1 for a singleton.
    double v = m_coefficients[0];
    if (singleton)
        return v;
    for (int i = 0; i < n; ++i)
        v += x[i] * m_coefficients[i + 1];
    return v;
}
