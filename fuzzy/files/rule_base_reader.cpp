// Reader of the rule-base text file: the CRuleBase constructor from a path
// and addUserTerm. The whole file is loaded and every key is found by a
// plain search, so header keys may stand anywhere; only the variable
// sections, the user-term blocks and the rule lines have an order. Files
// and meanings past the bounds of rule_base_file.h are refused before
// their memory is taken.

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/basic_settings.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/descriptions/triang_settings.h"
#include "fuzzy/files/rule_base_file.h"
#include "fuzzy/inference/defuzzification_methods.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/sets/param_sets.h"
#include "fuzzy/sets/universe.h"
#include "numerics/text/c_locale.h"

namespace {

using TextBytes::code;
using TextBytes::isBlank;
using TextBytes::isNl;

[[noreturn]] void fail(const char* msg, const char* text = nullptr)
{
    throw new ESyntax(msg, 0, text);
}

const char* skipBlanks(const char* p)
{
    while (isBlank(*p))
        ++p;
    return p;
}

// A decimal integer as the file writes it: after optional blanks, an
// optional sign and the digits up to the first non-digit. value saturates
// to the range of long long (0 when there is no digit); text is the number
// in decimal without a plus sign or leading zeros, whatever its size; any
// tells whether a digit was read.
struct FileInteger {
    long long value = 0;
    std::string text = "0";
    bool any = false;
};

FileInteger readInteger(const char* p)
{
    p = skipBlanks(p);
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    FileInteger n;
    std::string digits;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n.any = true;
        if (digits.empty() && *p == '0')
            continue;
        digits += *p;
        const int digit = *p - '0';
        n.value = n.value <= (LLONG_MAX - digit) / 10 ? n.value * 10 + digit : LLONG_MAX;
    }
    if (!digits.empty())
        n.text = (negative ? "-" : "") + digits;
    if (negative)
        n.value = -n.value;
    return n;
}

// readInteger's value, saturated to the range of int.
int readInt(const char* p)
{
    const long long v = readInteger(p).value;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

double readDouble(const char* p) { return strtod_l(skipBlanks(p), nullptr, norva::c_locale()); }

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The text after key's first occurrence, or NULL.
const char* after(const char* text, const char* key)
{
    const char* found = std::strstr(text, key);
    return found ? found + std::strlen(key) : nullptr;
}

// Copies [start, end) with the blanks and one line break dropped at both
// ends.
std::string trimmedBlock(const char* start, const char* end)
{
    start = blockStart(start, end);
    return std::string(start, blockEnd(start, end));
}

// A name from p up to a comma or a control byte. A byte of 128 to 255
// would end it unseen, so it is refused.
std::string readName(const char* p)
{
    const char* e = p;
    while (*e != ',' && code(*e) >= 32)
        ++e;
    if (code(*e) < 0)
        fail("bad character in name", p);
    return std::string(p, e);
}

// Names of a user-term block, each a new[]'d text in a new[]'d NULL
// terminated list; released unless adopted.
struct NameList {
    std::vector<char*> names;
    ~NameList()
    {
        for (char* n : names)
            delete[] n;
    }
    char** release()
    {
        char** list = new char*[names.size() + 1];
        for (std::size_t i = 0; i < names.size(); ++i)
            list[i] = names[i];
        list[names.size()] = nullptr;
        names.clear();
        return list;
    }
};

// The variables read so far by name, answering what
// CRuleBase::indexByVarName answers without its linear search: the first
// variable in index order, that is the last succedent of the name, else the
// first antecedent.
class VarNames {
public:
    void add(const std::string& name, int var)
    {
        if (var < 0)
            m_suc[name] = var;
        else
            m_ant.emplace(name, var);
    }
    int find(const std::string& name) const
    {
        auto s = m_suc.find(name);
        if (s != m_suc.end())
            return s->second;
        auto a = m_ant.find(name);
        return a != m_ant.end() ? a->second : NOT_FOUND_VAR;
    }

private:
    std::unordered_map<std::string, int> m_ant;
    std::unordered_map<std::string, int> m_suc;
};

void readVariables(CRuleBase& rb, const char* buf, bool succedents, int& lastDisc, VarNames& names)
{
    const char* tagWord = succedents ? "SucVariable" : "AntVariable";
    const char* endWord = succedents ? "End_SucVariable" : "End_AntVariable";
    const std::size_t tagLen = std::strlen(tagWord);
    const std::size_t endLen = std::strlen(endWord);
    const bool linguisticBase = rb.getTypeOfBase() == enums::linguistic;

    const char* cursor = buf;
    for (int n = 0;; ++n) {
        const char* tag = std::strstr(cursor, tagWord);
        if (!tag)
            return;
        if (readInt(tag + tagLen) != n + 1)
            fail("variables out of order", tag);
        const char* endTag = std::strstr(tag, endWord);
        if (!endTag || readInt(endTag + endLen) != n + 1)
            fail("Variable dont match End_Variable", tag);
        const char* wordEnd = endTag;
        while (*wordEnd && !isBlank(*wordEnd))
            ++wordEnd;
        // Every search below stays inside the section.
        const std::string sec(tag, wordEnd);
        const char* s = sec.c_str();
        const char* number = s + tagLen;

        const char* p = after(s, "name=");
        if (!p)
            fail("missing: name");
        std::string name = readName(skipBlanks(p));

        const char* value = after(s, "settings=");
        if (!value)
            fail("missing: settings");
        value = skipBlanks(value);
        int kind = -1; // LSNames index; 4 basic
        for (int i = 0; i < 4 && kind < 0; ++i)
            if (startsWith(value, LSNames[i]))
                kind = i;
        if (kind < 0 && startsWith(value, "basic"))
            kind = 4;
        const bool alias = kind == 0;
        const bool linguistic = kind == 1;
        const bool triang = kind == 2;
        const bool tesk = kind == 3;

        double low = 0;
        double high = 0;
        const char* ctx = nullptr;
        if (!alias) {
            ctx = std::strstr(s, "context=<");
            if (!ctx)
                fail("missing: context");
            const char* lowText = ctx + std::strlen("context=<");
            low = readDouble(lowText);
            const char* comma = std::strchr(lowText, ',');
            if (!comma)
                fail("bad context bounds", ctx);
            high = readDouble(comma + 1);
            if (!(low < high) || !std::isfinite(low) || !std::isfinite(high))
                fail("bad context bounds", ctx);
        }

        int disc = lastDisc;
        // A basic section may lack it, as triangular ones do.
        const char* d = linguistic || kind == 4 ? after(s, "discretization=") : nullptr;
        if (linguistic && !d)
            fail("missing: discretization");
        if (d) {
            disc = readInt(d);
            if (disc < rb_file::kMinDiscretization || disc > rb_file::kMaxDiscretization)
                fail("bad value of discretization");
        }
        if (!alias && !gridArithmeticFits(low, high, disc))
            fail("bad context bounds", ctx);

        if (!alias) {
            if (tesk && linguisticBase)
                fail("wrong settings type for a given description type", number);
            if ((linguistic || triang || kind == 4) && succedents && !linguisticBase)
                fail("wrong settings type for a given description type", number);
        }

        CSettings* shared = nullptr;
        std::unique_ptr<CSettings> own;
        if (alias) {
            const char* open = std::strchr(value, '(');
            if (!open)
                fail("missing: (", value);
            const char* close = std::strchr(open, ')');
            if (!close)
                fail("missing: )", value);
            const char* a = open + 1;
            const char* b = close;
            while (a < b && isBlank(*a))
                ++a;
            while (b > a && isBlank(b[-1]))
                --b;
            std::string target(a, b);
            int var = names.find(target);
            if (var == NOT_FOUND_VAR)
                fail("alias to nonexistent variable ", value);
            shared = rb.getVarSet(var);
            low = rb.getVarContextLow(var);
            high = rb.getVarContextHigh(var);
            disc = rb.getVarDisc(var);
        } else if (linguistic) {
            auto ls = std::make_unique<CLinguisticSettings>(low, high);
            if (const char* lp = after(s, "lingparams=")) {
                double v[4];
                if (double2buf(lp, v, 4) < 4)
                    fail("missing or bad parameter", number);
                if (!(v[0] < v[1] && v[1] < v[2] && v[2] < v[3]))
                    fail("missing or bad parameter", number);
                ATBasePar par;
                par.m_smc2 = v[0];
                par.m_mea1 = v[1];
                par.m_centOfTerms = v[2];
                par.m_bic1 = v[3];
                try {
                    ls->setATBasePar(par);
                } catch (ESyntax* e) {
                    delete e;
                    fail("missing or bad parameter", number);
                }
            }
            own = std::move(ls);
        } else if (triang) {
            own = std::make_unique<CTriangSettings>(low, high);
        } else if (tesk) {
            if (!succedents)
                fail("Takagi-Sugeno or singleton type variable among antecedents", number);
            own = std::make_unique<CTeskSettings>(low, high);
        } else if (kind == 4) {
            own = std::make_unique<CBasicSettings>(low, high);
        } else {
            fail("unknown type of settings ", value);
        }

        CSettings* settings = own ? own.get() : shared;
        CFuzzyVariable* var = new CFuzzyVariable(strnew(name.c_str()), settings, disc);
        const int at = (succedents ? rb.m_sucVars : rb.m_antVars).Add(var);
        own.release(); // the base deletes it with its variable
        names.add(name, succedents ? ~at : at);
        lastDisc = disc;

        CBasicSettings* terms = tesk ? nullptr : dynamic_cast<CBasicSettings*>(settings);
        // A shared Takagi-Sugeno description has no user terms: blocks in an
        // alias of one are skipped as in its own section.
        for (const char* u = terms ? std::strstr(s, "UserTerm") : nullptr; u;
             u = std::strstr(u, "UserTerm")) {
            const char* body = u + std::strlen("UserTerm");
            const char* end = std::strstr(body, "End_UserTerm");
            if (!end)
                fail("missing: End_UserTerm", u);
            // User terms are numbered 0 to 99 in expressions.
            if (terms->m_userTerms.full()) {
                const std::string msg = "more than " + std::to_string(kMaxUserItems)
                    + " user terms in variable " + name;
                fail(msg.c_str(), u);
            }
            std::string block = trimmedBlock(body, end);
            addUserTerm(&block[0], disc, low, high, terms);
            u = end + std::strlen("End_UserTerm");
        }
        cursor = wordEnd;
    }
}

template <class Row> int methodRow(const Row* table, int rows, const char* value)
{
    for (int i = 0; i < rows; ++i)
        if (startsWith(value, table[i].key) || startsWith(value, table[i].shortName))
            return i;
    return -1;
}

void readRules(CRuleBase& rb, const char* buf, const FileInteger& declared,
               std::vector<char>& enabled)
{
    const char* p = after(buf, "RULES");
    if (!p)
        fail("missing: RULES");
    p = skipBlanks(p);
    const int nAnt = rb.nAntVar();
    const int nSuc = rb.nSucVar();
    std::vector<std::string> texts(static_cast<std::size_t>(nAnt + nSuc));
    auto quoted = [&p](std::string& out) {
        const char* open = std::strchr(p, '"');
        if (!open || open[1] == '\0')
            fail("error in rules");
        const char* close = std::strchr(open + 2, '"');
        if (!close)
            fail("error in rules");
        out.assign(open + 1, close);
        p = close + 1;
    };
    long long read = 0;
    while (read < declared.value) {
        while (*p == ';') {
            char* q = const_cast<char*>(p);
            nextline(q);
            p = skipBlanks(q);
        }
        char on = 1;
        if (*p == '#') {
            on = 0;
            ++p;
        }
        if (startsWith(p, "END_RULES"))
            break;
        for (int i = 0; i < nAnt; ++i)
            quoted(texts[static_cast<std::size_t>(i)]);
        const char* bar = std::strchr(p, '|');
        if (!bar)
            fail("error in rules");
        p = bar + 1;
        for (int j = 0; j < nSuc; ++j)
            quoted(texts[static_cast<std::size_t>(nAnt + j)]);
        // The whole line is read before any list grows, so every
        // variable's list keeps one entry per rule.
        for (int i = 0; i < nAnt; ++i)
            rb.m_antVars[i]->m_indices.Add(
                rb.indexOf(texts[static_cast<std::size_t>(i)].c_str(), i));
        for (int j = 0; j < nSuc; ++j)
            rb.m_sucVars[j]->m_indices.Add(
                rb.indexOf(texts[static_cast<std::size_t>(nAnt + j)].c_str(), ~j));
        enabled.push_back(on);
        ++read;
        char* q = const_cast<char*>(p);
        nextline(q);
        p = skipBlanks(q);
    }
    if (read != declared.value)
        std::cout << "warning: bad value of NumberOfRules=" << declared.text
                  << ", new value NumberOfRules=" << read << "\n";
}

// Refuses a base whose meanings would take more grid points to evaluate
// than any rule base does, before updateMeanings evaluates them.
void checkMeaningPoints(const CRuleBase& rb)
{
    const long long points = rb_file::meaningPoints(rb);
    if (points > rb_file::kMaxMeaningPoints) {
        const std::string msg = "meanings need " + std::to_string(points)
            + " discretized points, more than " + std::to_string(rb_file::kMaxMeaningPoints);
        fail(msg.c_str());
    }
}

// Reads the file at path into rb, a base in its initial state.
void readFile(CRuleBase& rb, const char* path)
{
    rb.m_name = strnew(path);
    char* raw = nullptr;
    fread2buf(raw, path, rb_file::kMaxFileBytes);
    std::unique_ptr<char[]> text(raw);
    const char* buf = text.get();

    if (!std::strstr(buf, "END_RULES"))
        fail("bad file type");

    char* comment = nullptr;
    newstrBetw(comment, buf, "!COMMENT!", "!END_COMMENT!", 0);
    rb.m_comment = comment;

    if (const char* t = after(buf, "TypeOfDescription=")) {
        t = skipBlanks(t);
        int type = -1;
        for (int i = 0; BaseNames[i] && type < 0; ++i)
            if (startsWith(t, BaseNames[i]))
                type = i;
        if (type < 0)
            fail("unknown type of description ", t);
        rb.setTypeOfBase(static_cast<enums::typeOfBase>(type));
    } else {
        rb.setTypeOfBase(enums::linguistic);
    }

    int lastDisc = rb_file::kDefaultDiscretization;
    VarNames names;
    readVariables(rb, buf, false, lastDisc, names);
    readVariables(rb, buf, true, lastDisc, names);

    const char* inf = after(buf, "InfMethod=");
    if (!inf)
        fail("missing: InfMethod");
    inf = skipBlanks(inf);
    int infRow = methodRow(CRuleBase::m_infTable, 8, inf);
    if (infRow < 0)
        fail("unknown type of inference method ", inf);
    // Takagi-Sugeno inference is the only one for Takagi-Sugeno and
    // singleton bases, and no linguistic base can use it.
    if ((rb.getTypeOfBase() == enums::linguistic) == (infRow == 7))
        fail("inference method does not fit the type of description ", inf);
    rb.m_infMethod = CRuleBase::m_infTable[infRow].handler;

    const char* def = after(buf, "DefuzzMethod=");
    if (!def)
        fail("missing: DefuzzMethod");
    def = skipBlanks(def);
    int defRow = methodRow(CRuleBase::m_defTable, 6, def);
    if (defRow < 0)
        fail("unknown type of defuzzification method ", def);
    rb.m_defMethod = CRuleBase::m_defTable[defRow].handler;

    bool filter = false;
    if (const char* f = after(buf, "UseFuzzyFilter="))
        filter = startsWith(skipBlanks(f), "true");

    const char* count = after(buf, "NumberOfAntecedentVariables=");
    if (!count)
        fail("missing: NumberOfAntecedentVariables");
    if (readInt(count) != rb.nAntVar())
        fail("bad value of NumberOfAntecedentVariables");
    count = after(buf, "NumberOfSuccedentVariables=");
    if (!count)
        fail("missing: NumberOfSuccedentVariables");
    if (readInt(count) != rb.nSucVar())
        fail("bad value of NumberOfSuccedentVariables");
    count = after(buf, "NumberOfRules=");
    if (!count)
        fail("missing: NumberOfRules");
    const FileInteger declared = readInteger(count);
    // 0 is what the writer writes for a base without rules.
    if (!declared.any)
        fail("bad value of NumberOfRules");

    std::vector<char> enabled;
    readRules(rb, buf, declared, enabled);

    const int n = static_cast<int>(enabled.size());
    delete[] rb.m_enabled;
    rb.m_enabled = new char[static_cast<std::size_t>(n) + 1];
    for (int r = 0; r < n; ++r)
        rb.m_enabled[r] = enabled[static_cast<std::size_t>(r)];
    delete[] rb.m_sharpness;
    rb.m_sharpness = new unsigned short[static_cast<std::size_t>(n) + 1]();
    delete[] rb.m_lastInput;
    rb.m_lastInput = new double[static_cast<std::size_t>(rb.nAntVar()) + 1]();

    // Counted before any meaning is built: the smoothing infers again at up
    // to 81 points per antecedent, and what no answer can do within its
    // limit is refused here. Any other answer is judged as it is done.
    if (rb.getTypeOfBase() == enums::linguistic && rb.m_defMethod == &SmoothDeffuzLingExpr) {
        const std::string refusal = smoothingRefusal(rb);
        if (!refusal.empty())
            fail(refusal.c_str());
    }

    checkMeaningPoints(rb);
    rb.updateMeanings();
    rb.setUseFilter(filter);
}

template <class A> void moveAll(A& to, A& from)
{
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(from[i]);
    from.RemoveAll();
}

} // namespace

namespace {

// The words of an expression text: runs of bytes that are neither blanks
// nor brackets, and each bracket; at least 1. Evaluating a text computes a
// set of the variable's discretization for about each word.
long long wordCount(const char* text)
{
    long long words = 0;
    bool inWord = false;
    for (const char* p = text; *p; ++p) {
        const bool bracket = *p == '(' || *p == ')';
        if (bracket || isBlank(*p)) {
            words += bracket ? 1 : 0;
            inWord = false;
        } else if (!inWord) {
            ++words;
            inWord = true;
        }
    }
    return words > 0 ? words : 1;
}

} // namespace

long long rb_file::meaningPoints(const CRuleBase& rb)
{
    long long points = 0;
    for (int i = 0; i < rb.m_values.GetSize(); ++i) {
        const CValue* v = rb.m_values[i];
        if (dynamic_cast<const CFuzValue*>(v) != nullptr)
            points += rb.getVarDisc(v->m_variable) * wordCount(v->m_text);
    }
    return points;
}

void addUserTerm(char* block, int /*discretization*/, double low, double high,
                 CBasicSettings* settings)
{
    const char* p = after(block, "name=");
    if (!p)
        fail("missing: name");
    NameList names;
    for (;;) {
        std::string name = readName(p);
        p += name.size();
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (!name.empty())
            names.names.push_back(strnew(name.c_str()));
        if (*p != ',')
            break;
        while (*p == ',' || (isBlank(*p) && !isNl(*p)))
            ++p;
    }
    if (names.names.empty())
        fail("missing: name");

    const char* type = after(block, "type=");
    int kind = -1;
    for (int i = 0; type && i < 4 && kind < 0; ++i)
        if (startsWith(type, FSNames[i]))
            kind = i;
    if (kind < 0)
        fail("unknown type of fuzzy set ", type);

    std::unique_ptr<CFuzzyParamSet> set(rb_file::newParamSet(kind, low, high));
    const char* numbers = after(block, "parameters=");
    if (!numbers)
        fail("missing or bad parameter");
    double v[8];
    if (double2buf(numbers, v, set->paramCnt()) < set->paramCnt())
        fail("missing or bad parameter", numbers);
    try {
        set->setParams(v);
    } catch (ESyntax* e) {
        delete e;
        fail("missing or bad parameter", numbers);
    }
    // The description adopts the term; a 101st is deleted and refused.
    settings->m_userTerms.Add(new CNamedElement<CFuzzySet>(set.release(), names.release()));
}

CRuleBase::CRuleBase(char* path)
{
    initialSettings();
    // Built aside, so that a failure leaves nothing behind: the partial base
    // goes with its own destructor.
    CRuleBase read;
    readFile(read, path);

    std::swap(m_useFilter, read.m_useFilter);
    std::swap(m_comment, read.m_comment);
    std::swap(m_name, read.m_name);
    std::swap(m_typeOfBase, read.m_typeOfBase);
    std::swap(m_infMethod, read.m_infMethod);
    std::swap(m_defMethod, read.m_defMethod);
    std::swap(m_lastInput, read.m_lastInput);
    std::swap(m_smoothGrid, read.m_smoothGrid);
    std::swap(m_sharpness, read.m_sharpness);
    std::swap(m_enabled, read.m_enabled);
    moveAll(m_antVars, read.m_antVars);
    moveAll(m_sucVars, read.m_sucVars);
    moveAll(m_values, read.m_values);
    m_poolIndex.invalidate();
    read.m_poolIndex.invalidate();
}
