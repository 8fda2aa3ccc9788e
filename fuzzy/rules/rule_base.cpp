/*
 * Keeps a rule base as index lists into a pool of expression values. Each variable holds, per
 * rule, the index of its expression in m_values, and equal texts on one description and grid share
 * one value through m_poolIndex and instance counts. Antecedents are numbered from 0 and
 * succedents by bitwise complement. setRules and rebuildPool load rules through rebuildPool2,
 * which empties the pool and re-adds every cell. updateMeanings must then evaluate the values,
 * which sizes the last-input buffer and clears m_unevaluated, before inference runs.
 */
#include "fuzzy/rules/rule_base.h"

#include <cstring>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/fuzzy_assert.h"
#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/ling_term.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/descriptions/tesk_settings.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/sets/discrete_set.h"
#include "fuzzy/sets/universe.h"

namespace {
const char* const kSource = "fuzzy/rulebase";
const int kDemoDisc = 301;
} // namespace

CRuleBase::CRuleBase() { initialSettings(); }

// Builds a demo base: antecedent X and succedent Y on [0, 1], with one enabled rule mapping 'ze'
// to 'ze' for a linguistic base or 'ze' to 0.5 otherwise. A throw from setRules skips the
// destructor, so release frees what was built before the exception is passed on.
CRuleBase::CRuleBase(enums::typeOfBase type)
{
    initialSettings();
    m_comment = strnew("Enter your description of the rulebase here.");
    m_typeOfBase = type;
    m_antVars.Add(new CFuzzyVariable(strnew("X"), new CLinguisticSettings(0, 1), kDemoDisc));
    Rule rule(true);
    rule.items.push_back("ze");
    if (type == enums::linguistic) {
        m_infMethod = m_infCrispTable[0].handler;
        m_sucVars.Add(new CFuzzyVariable(strnew("Y"), new CLinguisticSettings(0, 1), kDemoDisc));
        rule.items.push_back("ze");
    } else {
        m_infMethod = m_infSingleTable[0].handler;
        m_sucVars.Add(new CFuzzyVariable(strnew("Y"), new CTeskSettings(0, 1), kDemoDisc));
        rule.items.push_back("0.5");
    }
    Rules rules(true);
    rules.insert(rule);
    try {
        setRules(rules);
    } catch (...) {
        release();
        throw;
    }
}

// Builds a linguistic base without rules. Entry i of names and kinds makes an antecedent for kind
// 0 or a succedent for kind 1 on universe dimension i, and any other kind skips that dimension.
// The last-input buffer holds one 0 per antecedent.
CRuleBase::CRuleBase(int nAnt, int nSuc, char** names, int* kinds, CUniverse* universe,
                     int discretization)
{
    initialSettings();
    m_typeOfBase = enums::linguistic;
    m_comment = strnew("Ahoj");
    for (int i = 0; i < nAnt + nSuc; ++i) {
        // A kind that makes no variable gets no description either.
        if (kinds[i] != 0 && kinds[i] != 1)
            continue;
        const TInterval* b = universe->getUniverseBounds(i);
        CFuzzyVariable* v = new CFuzzyVariable(
            strnew(names[i]), new CLinguisticSettings(b->low, b->high), discretization);
        if (kinds[i] == 0)
            m_antVars.Add(v);
        else
            m_sucVars.Add(v);
    }
    m_infMethod = m_infCrispTable[0].handler;
    m_defMethod = m_defTable[2].handler;
    m_sharpness = new unsigned short[0];
    m_enabled = new char[0];
    m_lastInput = new double[nAntVar()]();
    m_name = strnew("Default name");
}

CRuleBase::~CRuleBase() { release(); }

void CRuleBase::release()
{
    delete[] m_comment;
    delete[] m_name;
    delete[] m_sharpness;
    delete[] m_enabled;
    delete[] m_lastInput;
    // Nulled so that a later delete[] of these members does nothing.
    m_comment = m_name = nullptr;
    m_sharpness = nullptr;
    m_enabled = nullptr;
    m_lastInput = nullptr;
    // Everything goes at once: deleting the variables one by one with
    // deleteFVar would renumber the rest each time.
    for (int i = 0; i < m_values.GetSize(); ++i)
        delete m_values[i];
    m_values.RemoveAll();
    m_poolIndex.invalidate();
    std::unordered_set<CSettings*> descriptions;
    for (int v = minVarIndex(); v <= maxVarIndex(); ++v) {
        CFuzzyVariable* fv = getFVar(v);
        // A description shared by several variables is deleted only for the first variable that
        // holds it.
        if (descriptions.insert(fv->m_settings).second)
            delete fv->m_settings;
        delete fv;
    }
    m_antVars.RemoveAll();
    m_sucVars.RemoveAll();
}

// Restores the defaults: no filter, the third defuzzification handler and a smoothing grid of 100,
// with no comment, last input, sharpness or enabled flags.
void CRuleBase::initialSettings()
{
    m_useFilter = false;
    delete[] m_comment;
    m_comment = nullptr;
    m_defMethod = m_defTable[2].handler;
    delete[] m_lastInput;
    m_lastInput = nullptr;
    m_smoothGrid = 100;
    delete[] m_sharpness;
    m_sharpness = nullptr;
    delete[] m_enabled;
    m_enabled = nullptr;
}

// Rules are counted on the first antecedent's list, so a base without antecedents has 0 rules.
int CRuleBase::nRules() const { return nAntVar() == 0 ? 0 : m_antVars[0]->m_indices.GetSize(); }

CFuzzyVariable* CRuleBase::getFVar(int var) const
{
    // Example: var 1 is the second antecedent, var -1 the first succedent and var -2 the second.
    return var >= 0 ? m_antVars[var] : m_sucVars[~var];
}

char* CRuleBase::getVarName(int var) const { return getFVar(var)->m_name; }

int CRuleBase::getVarDisc(int var) const { return getFVar(var)->m_discretization; }

CSettings* CRuleBase::getVarSet(int var) const { return getFVar(var)->m_settings; }

double CRuleBase::getVarContextLow(int var) const { return getVarSet(var)->contextLow(); }

double CRuleBase::getVarContextHigh(int var) const { return getVarSet(var)->contextHigh(); }

CValue* CRuleBase::getValue(int var, int rule) const
{
    return m_values[getFVar(var)->m_indices[rule]];
}

char* CRuleBase::getAntExpression(int var, int rule) const
{
    return m_values[m_antVars[var]->m_indices[rule]]->m_text;
}

char* CRuleBase::getSucExpression(int var, int rule) const
{
    return m_values[m_sucVars[var]->m_indices[rule]]->m_text;
}

double CRuleBase::getAntMembDeg(int var, int rule, double x) const
{
    return static_cast<CFuzValue*>(m_values[m_antVars[var]->m_indices[rule]])
        ->m_meaning->getMembDeg(&x);
}

double CRuleBase::getAntMembDeg(int var, int rule, int i) const
{
    return static_cast<CFuzValue*>(m_values[m_antVars[var]->m_indices[rule]])
        ->m_meaning->getMembDegI(&i);
}

double CRuleBase::getSucMembDeg(int var, int rule, int i) const
{
    return static_cast<CFuzValue*>(m_values[m_sucVars[var]->m_indices[rule]])
        ->m_meaning->getMembDegI(&i);
}

CFuzzyDiscreteSet* CRuleBase::getSucDiscMeaning(int var, int rule) const
{
    return static_cast<CFuzValue*>(m_values[m_sucVars[var]->m_indices[rule]])->m_meaning;
}

int CRuleBase::getLingTerm(int var, int rule, CLingTerm& t) const
{
    return getValue(var, rule)->lingTerm(const_cast<CRuleBase*>(this), t);
}

// Reuses an equal value when m_poolIndex finds one for this description and grid. Otherwise the
// new value is a Takagi-Sugeno expression with nAnt + 1 zeroed coefficients for a succedent whose
// description is Takagi-Sugeno, and a fuzzy expression in every other case. A new value marks the
// base unevaluated. Each call adds one instance for the cell that uses the value.
int CRuleBase::indexOf(const char* text, int variable)
{
    CSettings* s = getVarSet(variable);
    const int d = getVarDisc(variable);
    int index = m_poolIndex.find(*this, text, s, d);
    if (index < 0) {
        CValue* v;
        if (variable < 0 && s->isTesk())
            v = new CTeskValue(strnew(text), variable, new double[nAntVar() + 1]());
        else
            v = new CFuzValue(strnew(text), variable);
        index = m_values.Add(v);
        m_poolIndex.add(*this, index);
        m_unevaluated = true;
    }
    m_values[index]->incInstance();
    return index;
}

int CRuleBase::indexByVarName(const char* name) const
{
    for (int v = minVarIndex(); v <= maxVarIndex(); ++v)
        if (std::strcmp(getVarName(v), name) == 0)
            return v;
    return NOT_FOUND_VAR;
}

// The loop stops on reaching variable, so only variables before it in index order are checked.
int CRuleBase::aliasBase(CSettings* settings, int variable) const
{
    for (int v = minVarIndex(); v <= maxVarIndex() && v != variable; ++v)
        if (getVarSet(v) == settings)
            return v;
    return NOT_FOUND_VAR;
}

// Appends v as the last antecedent, with the same expression text as variable a in each rule. It
// then evaluates all meanings, which throws ESyntaxRB if any value fails.
int CRuleBase::addFVar(CFuzzyVariable* v, int a)
{
    const int n = nRules();
    const int added = m_antVars.Add(v);
    for (int r = 0; r < n; ++r) {
        // The text of a is copied: indexOf may grow the pool.
        std::string text = getValue(a, r)->m_text;
        v->m_indices.Add(indexOf(text.c_str(), added));
    }
    updateMeanings();
    return 0;
}

// Values whose instance count drops to 0 are deleted and their slots left null, so the pool keeps
// its indices and the other lists stay valid. The pool index is invalidated at the end; meanings
// are not re-evaluated.
int CRuleBase::deleteFVar(int variable)
{
    CFuzzyVariable* fv = getFVar(variable);
    bool shared = false;
    for (int v = minVarIndex(); v <= maxVarIndex() && !shared; ++v)
        shared = v != variable && getVarSet(v) == fv->m_settings;
    if (!shared)
        delete fv->m_settings;

    for (int r = 0; r < fv->m_indices.GetSize(); ++r) {
        const int i = fv->m_indices[r];
        if (m_values[i]->decInstance() == 0) {
            delete m_values[i];
            m_values[i] = nullptr;
        }
    }
    // The values left keep naming a variable that has their description:
    // indices past the deleted one move down with their variables, and a
    // value of the deleted variable that another variable shares goes to
    // the first variable in index order that uses it. Those first users
    // come from one pass over the lists, made only when such a value is
    // left.
    std::vector<int> firstUser;
    auto userOf = [&](int i) {
        if (firstUser.empty()) {
            firstUser.assign(static_cast<std::size_t>(m_values.GetSize()), NOT_FOUND_VAR);
            for (int v = minVarIndex(); v <= maxVarIndex(); ++v) {
                if (v == variable)
                    continue;
                const CArray<int, int>& list = getFVar(v)->m_indices;
                for (int r = 0; r < list.GetSize(); ++r) {
                    const int i = list[r];
                    if (i >= 0 && i < m_values.GetSize()
                        && firstUser[static_cast<std::size_t>(i)] == NOT_FOUND_VAR)
                        firstUser[static_cast<std::size_t>(i)] = v;
                }
            }
        }
        return firstUser[static_cast<std::size_t>(i)];
    };
    for (int i = 0; i < m_values.GetSize(); ++i) {
        CValue* value = m_values[i];
        if (value == nullptr)
            continue;
        // A value passed to its first other user is then renumbered like the rest. Deleting
        // antecedent 1 of 3 turns a value of variable 2 into 1; deleting succedent -1 of two turns
        // -2 into -1.
        if (value->m_variable == variable)
            value->m_variable = userOf(i);
        if (value->m_variable == NOT_FOUND_VAR)
            continue;
        if (variable >= 0 && value->m_variable > variable)
            --value->m_variable;
        else if (variable < 0 && value->m_variable < variable)
            ++value->m_variable;
    }
    delete fv;
    if (variable >= 0)
        m_antVars.RemoveAt(variable);
    else
        m_sucVars.RemoveAt(~variable);
    m_poolIndex.invalidate();
    return 0;
}

// Reads a row-major table of n rules with width 1 + nAnt + nSuc. Cell 0 of a row points to a char
// whose non-zero value enables the rule, followed by the antecedent texts and then the succedent
// texts. With 2 antecedents and 1 succedent, rule j's succedent is cells[4j + 3]. The pool and
// lists are emptied first, sharpness starts at 0 and meanings stay unevaluated.
void CRuleBase::rebuildPool2(char** cells, int n)
{
    const int nAnt = nAntVar();
    const int nSuc = nSucVar();
    const int width = nAnt + nSuc + 1;
    delete[] m_enabled;
    delete[] m_sharpness;
    m_enabled = nullptr;
    m_sharpness = nullptr;
    for (int i = 0; i < m_values.GetSize(); ++i)
        delete m_values[i];
    m_values.RemoveAll();
    m_poolIndex.invalidate();
    for (int v = minVarIndex(); v <= maxVarIndex(); ++v)
        getFVar(v)->m_indices.RemoveAll();

    m_enabled = new char[n];
    for (int j = 0; j < n; ++j)
        m_enabled[j] = *cells[j * width] != 0 ? 1 : 0;
    for (int i = 0; i < nAnt; ++i) {
        CArray<int, int>& list = m_antVars[i]->m_indices;
        list.SetSize(0, n > 0 ? n : -1);
        for (int j = 0; j < n; ++j)
            list.Add(indexOf(cells[j * width + i + 1], i));
    }
    for (int s = 0; s < nSuc; ++s) {
        CArray<int, int>& list = m_sucVars[s]->m_indices;
        list.SetSize(0, n > 0 ? n : -1);
        for (int j = 0; j < n; ++j)
            list.Add(indexOf(cells[j * width + nAnt + 1 + s], ~s));
    }
    m_sharpness = new unsigned short[n]();
}

// Takes a column-major table, where cells[i * n + j] is column i of rule j and a non-null column-0
// entry enables the rule. It transposes the table into rows for rebuildPool2, which reads the
// local enabled flags before it returns. Meanings are not evaluated here.
void CRuleBase::rebuildPool(char** cells, int n)
{
    const int width = nAntVar() + nSucVar() + 1;
    std::vector<char> enabled(static_cast<size_t>(n));
    std::vector<char*> rows(static_cast<size_t>(n) * width);
    for (int j = 0; j < n; ++j) {
        enabled[j] = cells[j] != nullptr ? 1 : 0;
        rows[j * width] = &enabled[j];
        for (int i = 1; i < width; ++i)
            rows[j * width + i] = cells[i * n + j];
    }
    rebuildPool2(rows.data(), n);
}

void CRuleBase::setRules(const Rules& rules)
{
    const int n = static_cast<int>(rules.size());
    const int texts = nAntVar() + nSucVar();
    const int width = texts + 1;
    // The rows point into the rules' own texts: rebuildPool2 only reads the
    // cells, and indexOf copies what it keeps.
    std::vector<char> enabled(static_cast<size_t>(n));
    std::vector<char*> cells(static_cast<size_t>(n) * width);
    for (int j = 0; j < n; ++j) {
        const Rule& rule = rules[j];
        // Each rule needs exactly one text per variable.
        FUZZY_ASSERT(static_cast<int>(rule.items.size()) == texts, kSource);
        enabled[j] = rule.enabled ? 1 : 0;
        cells[j * width] = &enabled[j];
        for (int i = 0; i < texts; ++i)
            cells[j * width + 1 + i] = const_cast<char*>(rule.items[i].c_str());
    }
    rebuildPool2(cells.data(), n);
    updateMeanings();
}

// Writes the rules as LaTeX table rows. Each row holds the rule number, a '#' before the first
// antecedent of a disabled rule, the antecedents, an arrow column and the succedents. Fields are
// separated by tab, '&', tab, and each row ends with a row break.
std::string CRuleBase::getRules() const
{
    std::string out;
    const int n = nRules();
    for (int r = 0; r < n; ++r) {
        out += "\t";
        out += std::to_string(r + 1);
        out += "\t&\t";
        if (m_enabled != nullptr && !m_enabled[r])
            out += "#";
        for (int i = 0; i < nAntVar(); ++i) {
            if (i > 0)
                out += "\t&\t";
            out += getAntExpression(i, r);
        }
        out += "\t&\t$\\longrightarrow$\t&\t";
        for (int s = 0; s < nSucVar(); ++s) {
            if (s > 0)
                out += "\t&\t";
            out += getSucExpression(s, r);
        }
        out += "\\\\\n";
    }
    return out;
}

void CRuleBase::updateMeanings()
{
    const int nAnt = nAntVar();
    const int nSuc = nSucVar();
    const int n = nRules();
    // The failures are marked in the grids after the loop, in one pass over
    // the lists rather than one per failing value. Meanings are replaced one
    // by one, and the last-input buffer is sized only at the end.
    std::vector<char> failed;
    // Set first so that a throw below leaves the base marked.
    m_unevaluated = true;
    for (int i = 0; i < m_values.GetSize(); ++i) {
        CValue* v = m_values[i];
        if (v == nullptr)
            continue;
        try {
            v->update(this);
        } catch (ESyntax* e) {
            // Syntax errors arrive as heap pointers; each is deleted and its pool index is marked.
            delete e;
            if (failed.empty())
                failed.assign(static_cast<size_t>(m_values.GetSize()), 0);
            failed[static_cast<size_t>(i)] = 1;
        }
    }
    if (!failed.empty()) {
        // Flag of variable j in rule k is entry j + k * nAnt; with 2 antecedents, rule 3's second
        // flag is entry 7.
        std::unique_ptr<char[]> antFlags(new char[static_cast<size_t>(nAnt) * n]());
        std::unique_ptr<char[]> sucFlags(new char[static_cast<size_t>(nSuc) * n]());
        auto isFailed = [&failed](int i) {
            return i >= 0 && i < static_cast<int>(failed.size()) && failed[static_cast<size_t>(i)];
        };
        for (int j = 0; j < nAnt; ++j) {
            const CArray<int, int>& list = m_antVars[j]->m_indices;
            for (int k = 0; k < list.GetSize() && k < n; ++k)
                if (isFailed(list[k]))
                    antFlags[j + k * nAnt] = 1;
        }
        for (int j = 0; j < nSuc; ++j) {
            const CArray<int, int>& list = m_sucVars[j]->m_indices;
            for (int k = 0; k < list.GetSize() && k < n; ++k)
                if (isFailed(list[k]))
                    sucFlags[j + k * nSuc] = 1;
        }
        // The flag arrays are released to the thrown exception.
        throw new ESyntaxRB(this, antFlags.release(), sucFlags.release(), n, nAnt, nSuc);
    }
    computeSharpness();
    delete[] m_lastInput;
    m_lastInput = new double[nAnt]();
    m_unevaluated = false;
}

// For each rule, adds the sharpness of the terms of antecedents with a linguistic description
// whose getLingTerm returns 1. Any such term of sharpness 0 makes the rule's sharpness 0. Example:
// terms of 2 and 3 give 5; terms of 2 and 0 give 0.
int CRuleBase::computeSharpness()
{
    const int n = nRules();
    delete[] m_sharpness;
    m_sharpness = new unsigned short[n]();
    CLingTerm term;
    for (int r = 0; r < n; ++r) {
        unsigned short sum = 0;
        bool zero = false;
        for (int j = 0; j < nAntVar(); ++j) {
            if (std::strcmp(getVarSet(j)->getName(), "linguistic") != 0)
                continue;
            if (getLingTerm(j, r, term) != 1)
                continue;
            const int s = term.sharpness();
            sum = static_cast<unsigned short>(sum + s);
            if (s == 0)
                zero = true;
        }
        m_sharpness[r] = zero ? 0 : sum;
    }
    return 0;
}

// Copies the crisp inputs into the last-input buffer, which updateMeanings sizes to nAnt.
int CRuleBase::updateInput(InfInput x)
{
    const int nAnt = nAntVar();
    for (int i = 0; i < nAnt; ++i)
        m_lastInput[i] = x[i];
    return nAnt;
}

// Clamps the caller's inputs in place into each antecedent's context.
int CRuleBase::boundInput(InfInput x)
{
    const int nAnt = nAntVar();
    for (int i = 0; i < nAnt; ++i)
        m_antVars[i]->bound(x[i]);
    return nAnt;
}

void CRuleBase::setUseFilter(bool useFilter)
{
    // Only a change has an effect; enabling also rebuilds the filter.
    if (useFilter == m_useFilter)
        return;
    m_useFilter = useFilter;
    if (useFilter)
        updateFilter();
}

// Ignores its argument and always answers NaN.
double CRuleBase::filteredInference(InfInput*) { return std::numeric_limits<double>::quiet_NaN(); }
