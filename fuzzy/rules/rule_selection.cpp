#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/descriptions.h"
#include "fuzzy/rules/fuzzy_variable.h"
#include "fuzzy/rules/rule_base.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A description of old's kind on old's context, with old's user
// expressions (and, for evaluative expressions, its base parameters).
CSettings* copy_description(CSettings* old)
{
    const double low = old->contextLow();
    const double high = old->contextHigh();
    const char* kind = old->getName();
    if (std::strcmp(kind, "triang") == 0) {
        std::unique_ptr<CTriangSettings> s(new CTriangSettings(low, high));
        s->copyUserExpressions(static_cast<CBasicSettings*>(old));
        return s.release();
    }
    if (std::strcmp(kind, "linguistic") == 0) {
        CLinguisticSettings* src = static_cast<CLinguisticSettings*>(old);
        std::unique_ptr<CLinguisticSettings> s(new CLinguisticSettings(low, high));
        s->copyUserExpressions(src);
        ATBasePar p;
        src->getATBasePar(p);
        s->setATBasePar(p); // stores the four values and recomputes the atoms
        return s.release();
    }
    // The other kinds keep their kind too, so that every kept variable's
    // texts still have a variable that reads them.
    if (old->isTesk())
        return new CTeskSettings(low, high);
    std::unique_ptr<CBasicSettings> s(new CBasicSettings(low, high));
    if (CBasicSettings* src = dynamic_cast<CBasicSettings*>(old))
        s->copyUserExpressions(src);
    return s.release();
}

} // namespace

CRuleBase* CRuleBase::createDescriptionFrom(int* ruleMask, int* roles)
{
    std::unique_ptr<CRuleBase> nb(new CRuleBase());
    nb->m_typeOfBase = m_typeOfBase;
    if (m_comment)
        nb->m_comment = strnew(m_comment);

    const int nAnt = nAntVar();
    const int nSuc = nSucVar();
    // Old variables in the order they are walked, with their roles.
    std::vector<int> vars;
    std::vector<int> role;
    for (int i = 0; i < nAnt; ++i) {
        vars.push_back(i);
        role.push_back(roles ? roles[i] : 1);
    }
    for (int j = 0; j < nSuc; ++j) {
        vars.push_back(~j);
        role.push_back(roles ? roles[nAnt + j] : 2);
    }

    for (std::size_t v = 0; v < vars.size(); ++v) {
        if (role[v] != 1 && role[v] != 2)
            continue;
        CFuzzyVariable* old = getFVar(vars[v]);
        std::unique_ptr<CSettings> settings(copy_description(old->m_settings));
        std::unique_ptr<CFuzzyVariable> var(
            new CFuzzyVariable(strnew(old->m_name), settings.get(), old->m_discretization));
        // From here the new base owns the description through its variable.
        (role[v] == 1 ? nb->m_antVars : nb->m_sucVars).Add(var.get());
        var.release();
        settings.release();
    }

    nb->m_infMethod = m_infMethod;
    nb->m_defMethod = m_defMethod;

    int kept = 0;
    for (int r = 0; r < nRules(); ++r) {
        if (ruleMask && !ruleMask[r])
            continue;
        ++kept;
        int ant = 0;
        int suc = 0;
        for (std::size_t v = 0; v < vars.size(); ++v) {
            if (role[v] != 1 && role[v] != 2)
                continue;
            const char* text = getValue(vars[v], r)->m_text;
            const int target = role[v] == 1 ? ant++ : ~suc++;
            const int index = nb->indexOf(text, target);
            nb->getFVar(target)->m_indices.Add(index);
        }
    }

    nb->m_sharpness = new unsigned short[kept]();
    nb->m_enabled = new char[kept];
    std::memset(nb->m_enabled, 1, kept);
    nb->m_lastInput = new double[nb->nAntVar()]();
    return nb.release();
}
