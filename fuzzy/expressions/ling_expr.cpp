/*
 * Implements the expression-tree nodes: printing them back to text, classifying them into a
 * CLingTerm, checking them against the description's context, and moving values between contexts.
 * Each concrete node's constructor sets m_kind to a number of its own. Singletons and fuzzy
 * numbers carry a value, so they are the classes that override the context methods; the base
 * versions do nothing or accept. Binary nodes own their operands, and both delete and print them
 * with an explicit stack instead of recursion.
 */
#include "fuzzy/expressions/ling_expr.h"

#include <locale>
#include <sstream>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/zurn_math.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/ling_term.h"

namespace {
// "%g" without regard to the process locale.
std::string formatG(double v)
{
    // The classic locale keeps '.' as the decimal point, and the default stream precision of 6
    // significant digits matches %g; for example, 0.1234567 prints as 0.123457.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    return out.str();
}

double mapToContext(double v, double a, double b, double c, double d)
{
    // Linear map from [c, d] onto [a, b]: with c=0, d=10, a=0, b=100, the value 2.5 becomes 0 +
    // 2.5/10 * 100 = 25.
    return a + (v - c) / (d - c) * (b - a);
}
} // namespace

// The base node leaves t exactly as the caller set it.
void ELingExpr::toLingTerm(CLingTerm&) const { }

int ELingExpr::check() { return 1; }

void ELingExpr::changeContext(double, double, double, double) { }

void ELingExpr::boundToContext(double, double) { }

bool ELingExpr::isInContext(double, double) const { return true; }

ESingletonExpr::ESingletonExpr(double value) : m_value(value) { m_kind = 1; }

std::string ESingletonExpr::print() const { return formatG(m_value); }

void ESingletonExpr::changeContext(double a, double b, double c, double d)
{
    m_value = mapToContext(m_value, a, b, c, d);
}

void ESingletonExpr::boundToContext(double lo, double hi)
{
    m_value = ZurnMath::bound(lo, m_value, hi);
}

bool ESingletonExpr::isInContext(double lo, double hi) const
{
    // Both ends are inclusive.
    return lo <= m_value && m_value <= hi;
}

ESpecialExpr::ESpecialExpr() { m_kind = 2; }

EUndefExpr::EUndefExpr() { m_kind = 4; }

std::string EUndefExpr::print() const { return "undef"; }

void EUndefExpr::toLingTerm(CLingTerm& t) const { t.m_atom = ATOM_UNDEF; }

EIgnorExpr::EIgnorExpr() { m_kind = 5; }

std::string EIgnorExpr::print() const { return "ignor"; }

void EIgnorExpr::toLingTerm(CLingTerm& t) const { t.m_atom = ATOM_IGNOR; }

EFuzzyExpr::EFuzzyExpr() { m_kind = 3; }

ETerm::ETerm() { m_kind = 7; }

EUserTerm::EUserTerm(CBasicSettings* settings, int index) : m_index(index)
{
    m_kind = 8;
    m_settings = settings;
}

std::string EUserTerm::print() const
{
    // Without settings, or with an index no longer in the user-term array, the term prints as an
    // empty string.
    if (!m_settings || m_index < 0 || m_index >= m_settings->m_userTerms.GetSize())
        return std::string();
    return m_settings->m_userTerms[m_index]->firstName();
}

void EUserTerm::toLingTerm(CLingTerm& t) const
{
    t.m_atom = ATOM_USER_TERM;
    // Only the atom and the index are set; hedge and sign stay as the caller left them.
    t.m_userTerm = m_index;
}

EModifTerm::EModifTerm(TModifIndex modifier, TSign sign) : m_modifier(modifier), m_sign(sign)
{
    m_kind = 6;
}

std::string EModifTerm::hedgeText() const
{
    if (m_modifier == MOD_ABOUT)
        return "about ";
    if (m_modifier == MOD_NOT)
        return "no ";
    // Hedges from MOD_EXTREMELY through MOD_VERY_ROUGHLY print by their full name from modifNames;
    // about and not have their own words, and any other value prints nothing.
    if (m_modifier >= MOD_EXTREMELY && m_modifier <= MOD_VERY_ROUGHLY)
        return std::string(ling_vocabulary::modifNames[m_modifier]) + " ";
    return std::string();
}

namespace {
// SIGN_NONE prints nothing, so an unsigned term gets no prefix.
const char* signText(TSign sign) { return sign == SIGN_NEG ? "-" : sign == SIGN_POS ? "+" : ""; }
} // namespace

EFuzzyTerm::EFuzzyTerm(CBasicSettings* settings, TSign sign, TModifIndex modifier, TTermIndex term)
    : EModifTerm(modifier, sign), m_term(term)
{
    m_kind = 9;
    m_settings = settings;
}

EFuzzyTerm::EFuzzyTerm(CBasicSettings* settings, TModifIndex modifier, TTermIndex term)
    : EFuzzyTerm(settings, SIGN_NONE, modifier, term)
{
}

std::string EFuzzyTerm::print() const
{
    return signText(m_sign) + hedgeText() + ling_vocabulary::atTermNames[m_term];
}

void EFuzzyTerm::toLingTerm(CLingTerm& t) const
{
    t.m_atom = m_term;
    t.m_modifier = m_modifier;
    t.m_sign = m_sign;
}

int EFuzzyTerm::check()
{
    // A negative term needs a context that reaches below 0. The error is thrown as a new pointer,
    // which checkSyntax catches and returns.
    if (m_settings && m_sign == SIGN_NEG && m_settings->contextLow() >= 0)
        throw new ESyntax("negative term is not allowed in this context", -2, nullptr);
    return 1;
}

EFuzzyNumber::EFuzzyNumber(CBasicSettings* settings, TModifIndex modifier, double value)
    : EModifTerm(modifier, SIGN_NONE), m_value(value)
{
    m_kind = 10;
    m_settings = settings;
}

std::string EFuzzyNumber::print() const { return hedgeText() + formatG(m_value); }

// The value is not carried into the CLingTerm; only the atom marks it as a fuzzy number.
void EFuzzyNumber::toLingTerm(CLingTerm& t) const { t.m_atom = ATOM_FUZZY_NUMBER; }

int EFuzzyNumber::check()
{
    // Both bounds are inclusive; the test is written with !, so a NaN value also throws.
    if (m_settings
        && !(m_settings->contextLow() <= m_value && m_value <= m_settings->contextHigh()))
        throw new ESyntax("fuzzy number out of context", -2, nullptr);
    return 1;
}

void EFuzzyNumber::changeContext(double a, double b, double c, double d)
{
    m_value = mapToContext(m_value, a, b, c, d);
}

void EFuzzyNumber::boundToContext(double lo, double hi)
{
    m_value = ZurnMath::bound(lo, m_value, hi);
}

bool EFuzzyNumber::isInContext(double lo, double hi) const
{
    return lo <= m_value && m_value <= hi;
}

EZeroTerm::EZeroTerm(TModifIndex modifier) : EModifTerm(modifier, SIGN_NONE) { m_kind = 11; }

std::string EZeroTerm::print() const { return signText(m_sign) + hedgeText() + "zero"; }

void EZeroTerm::toLingTerm(CLingTerm& t) const
{
    t.m_atom = AT_ZERO;
    t.m_modifier = m_modifier;
    t.m_sign = m_sign;
}

EBinaryExpr::EBinaryExpr(ELingExpr* left, TOpIndex op, ELingExpr* right)
    : m_left(left), m_op(op), m_right(right)
{
    m_kind = 12;
}

EBinaryExpr::~EBinaryExpr()
{
    // Operands go onto a work list. A binary operand has its children moved to the list and its
    // pointers nulled before it is deleted, so its own destructor frees nothing and the call stack
    // does not grow with the depth of the tree.
    std::vector<ELingExpr*> pending{m_left, m_right};
    while (!pending.empty()) {
        ELingExpr* e = pending.back();
        pending.pop_back();
        if (EBinaryExpr* b = dynamic_cast<EBinaryExpr*>(e)) {
            pending.push_back(b->m_left);
            pending.push_back(b->m_right);
            b->m_left = b->m_right = nullptr;
        }
        delete e;
    }
}

std::string EBinaryExpr::print() const
{
    // Walks the tree with a stack of its own, so that a chain of any length
    // prints; every text is appended once.
    struct Step {
        const ELingExpr* node; // null: text is a piece to append
        const char* text;
    };
    std::string out;
    std::vector<Step> pending{{this, nullptr}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (!step.node) {
            out += step.text;
            continue;
        }
        const EBinaryExpr* b = dynamic_cast<const EBinaryExpr*>(step.node);
        if (!b) {
            out += step.node->print();
            continue;
        }
        // Pushed in reverse of the order they are written.
        if (b->m_parenthesised)
            pending.push_back({nullptr, ")"});
        // A null operand is skipped instead of printed.
        if (b->m_right)
            pending.push_back({b->m_right, nullptr});
        // Any operator other than OP_AND prints as or.
        pending.push_back({nullptr, b->m_op == OP_AND ? " and " : " or "});
        if (b->m_left)
            pending.push_back({b->m_left, nullptr});
        if (b->m_parenthesised)
            pending.push_back({nullptr, "("});
    }
    return out;
}

// A compound expression has no single atom; the hedge and sign in t are left untouched.
void EBinaryExpr::toLingTerm(CLingTerm& t) const { t.m_atom = ATOM_COMPOUND; }
