#include <cstring>
#include <string>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/expressions/decimal_reader.h"
#include "fuzzy/operators/set_oper.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/param_sets.h"

namespace {

const int kBuiltin = ling_vocabulary::builtinBase;

// The spaced copy of an expression text in which a tab stands as a blank,
// since the parser takes tabs between words as blanks too; runs of blanks
// collapse to one. Other control characters stay words of their own, which
// the parser refuses as well.
char* spacedText(const char* text)
{
    char* spaced = spcComp(text);
    char* out = spaced;
    for (const char* in = spaced; *in; ++in) {
        const char c = *in == '\t' ? ' ' : *in;
        if (c == ' ' && (out == spaced || out[-1] == ' '))
            continue;
        *out++ = c;
    }
    if (out != spaced && out[-1] == ' ')
        --out;
    *out = '\0';
    return spaced;
}

// The state of one evaluation. Owns the spaced text and every partial set,
// so that an error anywhere frees them all.
class Evaluation {
public:
    Evaluation(CBasicSettings& s, const char* text)
        : m_s(s), m_text(spacedText(text)), m_cur(m_text)
    {
        int words = 0;
        char** w = extWords(m_text, &words);
        delWords(w, words);
        // Every '(' is a word of its own, so the levels never exceed words + 1.
        m_sets.assign(static_cast<size_t>(words) + 2, nullptr);
        m_pending.assign(static_cast<size_t>(words) + 2, -1);
    }
    ~Evaluation()
    {
        for (CFuzzyDiscreteSet* set : m_sets)
            delete set;
        delete[] m_text;
    }
    Evaluation(const Evaluation&) = delete;
    Evaluation& operator=(const Evaluation&) = delete;

    [[noreturn]] void fail(const char* message, const char* at) const
    {
        throw new ESyntax(message, static_cast<int>(at - m_text), m_text);
    }
    [[noreturn]] void fail(const char* message) const { fail(message, m_cur); }

    // Sign and hedge in front of a term; the term's index or -1. A sign
    // before a hedge is written onto the term so that it reads as its signed
    // form.
    int readTerm(int& hedge, int& sign)
    {
        hedge = -1;
        sign = 0;
        int term = m_s.getTermI(m_cur);
        if (term >= 0)
            return term;
        if (*m_cur == '+' || *m_cur == '-') {
            sign = *m_cur == '+' ? 1 : -1;
            ++m_cur;
        }
        if (*m_cur == ' ')
            ++m_cur;
        hedge = m_s.getModI(m_cur);
        if ((*m_cur == '+' && sign < 0) || (*m_cur == '-' && sign > 0))
            fail("bad sign");
        if (*m_cur != '+' && *m_cur != '-' && sign != 0) {
            --m_cur;
            *m_cur = sign > 0 ? '+' : '-';
        }
        return m_s.getTermI(m_cur);
    }

    CFuzzyDiscreteSet* sample(const CFuzzySet& set, int disc)
    {
        CFuzzyDiscreteSet* d = set.getDiscretization(&disc);
        // Every operand is read over the variable's context point by point.
        *d->m_universe = m_s.m_mainUniv;
        return d;
    }

    void skipBlank()
    {
        if (*m_cur == ' ')
            ++m_cur;
    }

    // True when word stands at the cursor followed by a blank or the end,
    // as the token readers take a name.
    bool atWord(const char* word) const
    {
        const size_t n = std::strlen(word);
        return std::strncmp(m_cur, word, n) == 0 && (m_cur[n] == ' ' || m_cur[n] == '\0');
    }

    // The set of one operand. "about N" stands where a term may stand;
    // "undef" and "ignor" only make up the whole text (alone: the first
    // operand, outside parentheses). None of the three takes a hedge, as in
    // the parser's grammar.
    CFuzzyDiscreteSet* operand(int term, int hedge, int disc, bool alone)
    {
        if (term < 0) {
            if (hedge >= 0)
                fail("atomic term expected");
            if (atWord("about")) {
                m_cur += 5;
                const char* afterAbout = m_cur;
                double x = 0;
                const int length = readDecimalAfterSpace(m_cur, &x);
                if (length == 0) {
                    while (TextBytes::isCSpace(*m_cur))
                        ++m_cur;
                    fail("Number expected");
                }
                m_cur += length;
                if (x < m_s.contextLow() || x > m_s.contextHigh())
                    fail("fuzzy number out of context", afterAbout);
                // The number ends its word, as a term's name does.
                if (*m_cur != ' ' && *m_cur != '\0')
                    fail("connective expected");
                CFuzzySet* meaning = m_s.getFuzzyConst(x);
                CFuzzyDiscreteSet* d = sampleAndRelease(meaning, disc);
                skipBlank();
                return d;
            }
            if (atWord("undef") || atWord("ignor")) {
                if (!alone)
                    fail("atomic term expected");
                m_cur += 5;
                skipBlank();
                if (*m_cur != '\0')
                    fail("connective expected");
                const CFuzzyQuadraticSet everywhere(0, 0, 0, 1, 1, 1, 0, 1);
                return sample(everywhere, disc);
            }
            fail("atomic term expected");
        }
        if (term < kBuiltin)
            return sample(*m_s.m_userTerms[term]->m_element, disc);
        CFuzzySet* meaning = nullptr;
        try {
            meaning = m_s.getMeaning(static_cast<atTerms>(term - kBuiltin),
                                     hedge >= kBuiltin ? hedge - kBuiltin : -1);
        } catch (ESyntax* err) {
            // Reported where the expression stands.
            const std::string message = err->m_msg ? err->m_msg : "";
            delete err;
            fail(message.c_str());
        }
        if (!meaning)
            fail("atomic term expected");
        return sampleAndRelease(meaning, disc);
    }

    CFuzzyDiscreteSet* sampleAndRelease(CFuzzySet* meaning, int disc)
    {
        CFuzzyDiscreteSet* d = nullptr;
        try {
            d = sample(*meaning, disc);
        } catch (...) {
            delete meaning;
            throw;
        }
        delete meaning;
        return d;
    }

    // The connective applied to the sets in slots a and b (both released);
    // the result is stored in slot target.
    void combine(int conn, size_t a, size_t b, size_t target)
    {
        if (conn >= kBuiltin)
            fail("no linguistic connective expected");
        CFuzzyDiscreteSet* left = m_sets[a];
        CFuzzyDiscreteSet* right = m_sets[b];
        m_sets[a] = nullptr;
        m_sets[b] = nullptr;
        left->setTemp();
        right->setTemp();
        store(target, (*m_s.m_operators[conn]->m_element)(*left, *right));
    }

    void store(size_t slot, CFuzzyDiscreteSet* set)
    {
        delete m_sets[slot];
        m_sets[slot] = set;
    }

    CBasicSettings& m_s;
    char* m_text; // the spaced copy, owned
    char* m_cur;
    std::vector<CFuzzyDiscreteSet*> m_sets; // by level; slot 0 the right operand
    std::vector<int> m_pending;             // connective by level, -1 none
};

} // namespace

CFuzzyDiscreteSet* CBasicSettings::getDiscreteMeaning(const char* text, int disc)
{
    if (disc < 2)
        throw new ESyntax("discretization below 2 points", 0, text);
    Evaluation e(*this, text);
    size_t level = 1;
    int lastHedge = -1;
    int lastSign = 0;
    for (;;) {
        while (*e.m_cur == '(') {
            ++level;
            if (level >= e.m_sets.size()) {
                e.m_sets.resize(level + 1, nullptr);
                e.m_pending.resize(level + 1, -1);
            }
            e.m_pending[level] = -1;
            ++e.m_cur;
            e.skipBlank();
        }
        int hedge;
        int sign;
        const int term = e.readTerm(hedge, sign);
        const size_t slot = e.m_pending[level] == -1 ? level : 0;
        const bool alone = level == 1 && e.m_pending[1] == -1;
        CFuzzyDiscreteSet* set = e.operand(term, hedge, disc, alone);
        if (hedge >= 0 && hedge < kBuiltin) {
            set->setTemp();
            set = (*m_modifiers[hedge]->m_element)(*set);
        }
        e.store(slot, set);
        lastHedge = hedge;
        lastSign = sign;

        while (*e.m_cur == ')') {
            if (level == 1)
                e.fail("too much right parentheses");
            const size_t target = e.m_pending[level - 1] != -1 ? 0 : level - 1;
            if (e.m_pending[level] == -1) {
                CFuzzyDiscreteSet* moved = e.m_sets[level];
                e.m_sets[level] = nullptr;
                e.store(target, moved);
            } else {
                e.combine(e.m_pending[level], level, 0, target);
            }
            --level;
            ++e.m_cur;
            e.skipBlank();
        }

        const bool atEnd = *e.m_cur == '\0';
        int conn = -1;
        if (atEnd) {
            if (level > 1)
                e.fail("missing right parenthesis");
        } else {
            conn = getOpI(e.m_cur);
            if (conn < 0)
                e.fail("connective expected");
        }
        if (e.m_pending[level] != -1)
            e.combine(e.m_pending[level], level, 0, level);
        e.m_pending[level] = conn;
        if (atEnd)
            break;
    }

    CFuzzyDiscreteSet* result = e.m_sets[1];
    e.m_sets[1] = nullptr;
    if (lastHedge == 0 && m_symmetric) {
        // A negation on a symmetric context keeps to the side of its sign.
        const int n = result->m_totalMembNum;
        const int h = n / 2;
        const int from = lastSign < 0 ? h : 0;
        const int to = lastSign < 0 ? n : h;
        for (int i = from; i < to; ++i)
            result->m_membDeg[i] = 0;
    }
    *result->m_universe = m_mainUniv;
    result->clrTemp();
    return result;
}

int CBasicSettings::str2lingTerm(const char* text, CLingTerm& t)
{
    Evaluation e(*this, text);
    t.m_sign = 0;
    int result = -1;
    while (*e.m_cur) {
        int hedge;
        int sign;
        const int term = e.readTerm(hedge, sign);
        if (term < 0)
            break;
        if (term < kBuiltin)
            continue;
        t.m_atom = term - kBuiltin;
        t.m_modifier = hedge >= kBuiltin ? hedge - kBuiltin : -1;
        result = 0;
    }
    if (result == 0) {
        if (t.m_atom >= AT_NEG_SMALL)
            t.m_sign = -1;
        t.m_atom %= 4;
    }
    return result;
}

int CLinguisticSettings::isLess(const char* a, const char* b)
{
    for (const char* text : {a, b}) {
        if (ESyntax* e = checkSyntax(text)) {
            delete e;
            return -1;
        }
    }
    CLingTerm ta;
    CLingTerm tb;
    int ra = -1;
    int rb = -1;
    try {
        ra = str2lingTerm(a, ta);
        rb = str2lingTerm(b, tb);
    } catch (ESyntax* e) {
        delete e;
        ra = rb = -1;
    }
    if (ra == 0 && rb == 0)
        return ta < tb ? 1 : 0;
    for (const signed char *p = reinterpret_cast<const signed char*>(a),
                           *q = reinterpret_cast<const signed char*>(b);
         *p && *q; ++p, ++q) {
        // Codes 97 to 127 are lowered by 32, so letters compare as capitals.
        const int ca = *p >= 97 ? *p - 32 : *p;
        const int cb = *q >= 97 ? *q - 32 : *q;
        if (ca != cb)
            return ca < cb ? 1 : 0;
    }
    return -1;
}
