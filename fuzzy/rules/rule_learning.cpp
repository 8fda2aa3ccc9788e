#include "fuzzy/rules/rule_learning.h"

#include "fuzzy/base/errors.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/rules/rule_list.h"
#include "fuzzy/rules/rule_list_index.h"
#include "fuzzy/sets/universe.h"
#include "numerics/linalg/double_matrix.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace norva::fuzzy {

namespace {

// Row 0 is read before anything else, and a value that is not finite would
// give a context the meanings cannot be built on: refuse both up front.
void check_data(const doubleMatrix& m)
{
    if (m.nRows() == 0)
        throw std::invalid_argument("Rule learning needs at least one data row");
    if (m.nCols() == 0)
        throw std::invalid_argument("Rule learning needs at least one data column");
    for (unsigned r = 0; r < m.nRows(); ++r) {
        const doubleSubVector row = m[r];
        for (unsigned j = 0; j < m.nCols(); ++j)
            if (!std::isfinite(row[j]))
                throw std::invalid_argument("Rule learning needs finite data values");
    }
}

struct NamesDeleter {
    unsigned count;
    void operator()(char** names) const { delete_variable_names(names, count); }
};

std::string engine_error_text(const char* what, const char* msg)
{
    std::string text = "Rule learning failed: ";
    text += what;
    if (msg) {
        text += ": ";
        text += msg;
    }
    return text;
}

} // namespace

CUniverse* create_universe(const doubleMatrix& m)
{
    check_data(m);
    const unsigned cols = m.nCols();
    std::vector<TInterval> bounds(cols);
    const doubleSubVector first = m[0];
    for (unsigned j = 0; j < cols; ++j) {
        double low = first[j];
        double high = first[j];
        for (unsigned r = 0; r < m.nRows(); ++r) {
            const double v = m[r][j];
            if (!(v > low))
                low = v;
            if (!(v < high))
                high = v;
        }
        if (low < 0) {
            low = std::min(low, -high);
            high = -low;
        }
        bounds[j].low = low;
        bounds[j].high = high;
    }
    for (unsigned j = 0; j < cols; ++j)
        if (bounds[j].low == bounds[j].high)
            throw std::range_error("Universe cannot be empty");
    bounds[cols - 1].low *= 1.05;
    bounds[cols - 1].high *= 1.05;
    return new CUniverse(bounds.data(), static_cast<int>(cols));
}

char** init_default_variable_names(unsigned count)
{
    char** names = new char*[count];
    for (unsigned i = 0; i < count; ++i)
        names[i] = nullptr;
    try {
        for (unsigned i = 0; i < count; ++i) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "var_%u", i);
            names[i] = new char[std::strlen(buf) + 1];
            std::strcpy(names[i], buf);
        }
    } catch (...) {
        delete_variable_names(names, count);
        throw;
    }
    return names;
}

void delete_variable_names(char** names, unsigned count)
{
    if (!names)
        return;
    for (unsigned i = 0; i < count; ++i)
        delete[] names[i];
    delete[] names;
}

void create_rules(CRuleBase* rb, const doubleMatrix& m, std::vector<int>& kinds, int mode)
{
    const unsigned cols = m.nCols();
    if (kinds.size() != cols)
        throw std::invalid_argument("Rule learning: one variable kind per data column expected");
    int nAnt = 0;
    int nSuc = 0;
    for (int k : kinds)
        (k ? nSuc : nAnt) += 1;
    if (nAnt != rb->nAntVar() || nSuc != rb->nSucVar())
        throw std::invalid_argument("Rule learning: the data columns do not match the variables");

    // The description of each column, looked up once.
    std::vector<CLinguisticSettings*> settings(cols);
    {
        int ant = 0;
        int suc = 0;
        for (unsigned i = 0; i < cols; ++i) {
            const int var = kinds[i] ? ~suc++ : ant++;
            settings[i] = dynamic_cast<CLinguisticSettings*>(rb->getVarSet(var));
            if (!settings[i])
                throw std::invalid_argument(
                    "Rule learning needs evaluative-expression descriptions");
        }
    }

    // Unique, as learning needs; the index keeps it so.
    Rules rules(false);
    RuleListIndex index(rules);
    for (unsigned row = 0; row < m.nRows(); ++row) {
        const doubleSubVector values = m[row];
        Rule rule(true);
        rule.items.reserve(cols);
        for (unsigned i = 0; i < cols; ++i) {
            CLingTerm term;
            settings[i]->findSuitableTerm(values[i], &term, mode);
            char buf[32];
            term.lingTerm2str(buf);
            rule.items.emplace_back(buf);
        }
        index.insert(rule);
    }
    rb->setRules(rules);
}

CRuleBase* create_rulebase(const doubleMatrix& m)
{
    if (m.nCols() < 2)
        throw std::invalid_argument("Rule learning needs at least two data columns");
    std::unique_ptr<CUniverse> universe(create_universe(m));
    const unsigned cols = m.nCols();
    std::unique_ptr<CRuleBase> rb;
    std::vector<int> kinds(cols, 0);
    kinds[cols - 1] = 1;
    {
        std::unique_ptr<char*[], NamesDeleter> names(init_default_variable_names(cols),
                                                     NamesDeleter{cols});
        rb.reset(new CRuleBase(static_cast<int>(cols) - 1, 1, names.get(), kinds.data(),
                               universe.get(), 301));
    }
    universe.reset();
    try {
        create_rules(rb.get(), m, kinds, 2);
        rb->mergeInconsistentRules(0);
    } catch (ESyntaxRB* e) {
        delete e;
        throw std::runtime_error(
            engine_error_text("a rule expression cannot be evaluated", nullptr));
    } catch (ESyntax* e) {
        const std::string text = engine_error_text("a rule expression is malformed", e->m_msg);
        delete e;
        throw std::runtime_error(text);
    }
    return rb.release();
}

} // namespace norva::fuzzy
