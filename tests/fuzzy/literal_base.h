#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fuzzy/base/strman.h"
#include "fuzzy/descriptions/linguistic_settings.h"
#include "fuzzy/rules/rule_base.h"
#include "fuzzy/sets/discrete_set.h"

// Rule bases whose meanings are given as literal degrees, so that the
// inference and defuzzification tests need no expression evaluation.
// Antecedents lie on [0, 1]; a rule's antecedent meaning is a grid of
// degrees on it (two equal degrees make a constant firing degree). The
// succedent lies on [low, high] with as many points as each consequent.
struct LiteralRule {
    std::vector<std::vector<double>> antecedents; // one grid per antecedent
    std::vector<double> consequent;
    unsigned short sharpness = 0;
    bool enabled = true;
};

// A rule with one antecedent that fires with degree s at every input.
inline LiteralRule firing(double s, std::vector<double> consequent, unsigned short sharpness = 0,
                          bool enabled = true)
{
    LiteralRule r;
    r.antecedents = {{s, s}};
    r.consequent = std::move(consequent);
    r.sharpness = sharpness;
    r.enabled = enabled;
    return r;
}

// Appends a pool value with the literal meaning for variable var and
// returns its index.
inline int literalValue(CRuleBase& rb, int var, const std::vector<double>& deg, double low,
                        double high)
{
    CFuzValue* v
        = new CFuzValue(strnew(("v" + std::to_string(rb.m_values.GetSize())).c_str()), var);
    v->m_meaning = new CFuzzyDiscreteSet(static_cast<int>(deg.size()), deg.data(), low, high);
    v->incInstance();
    return rb.m_values.Add(v);
}

// nAnt antecedents (taken from the first rule, 1 without rules), one
// succedent with n points on [low, high]; LLogInfPreCrisp and
// SimpDefuzZURN as in learned bases.
inline std::unique_ptr<CRuleBase> literalBase(const std::vector<LiteralRule>& rules, double low,
                                              double high, int n)
{
    auto rb = std::make_unique<CRuleBase>();
    rb->m_infMethod = CRuleBase::m_infCrispTable[0].handler;
    const int nAnt = rules.empty() ? 1 : static_cast<int>(rules[0].antecedents.size());
    for (int i = 0; i < nAnt; ++i) {
        const int disc = rules.empty() ? 2 : static_cast<int>(rules[0].antecedents[i].size());
        rb->m_antVars.Add(new CFuzzyVariable(strnew(("x" + std::to_string(i)).c_str()),
                                             new CLinguisticSettings(0, 1), disc));
    }
    rb->m_sucVars.Add(new CFuzzyVariable(strnew("y"), new CLinguisticSettings(low, high), n));
    const int count = static_cast<int>(rules.size());
    rb->m_enabled = new char[count];
    rb->m_sharpness = new unsigned short[count];
    for (int r = 0; r < count; ++r) {
        for (int i = 0; i < nAnt; ++i)
            rb->m_antVars[i]->m_indices.Add(literalValue(*rb, i, rules[r].antecedents[i], 0, 1));
        rb->m_sucVars[0]->m_indices.Add(literalValue(*rb, -1, rules[r].consequent, low, high));
        rb->m_enabled[r] = rules[r].enabled ? 1 : 0;
        rb->m_sharpness[r] = rules[r].sharpness;
    }
    rb->m_poolIndex.invalidate();
    rb->m_lastInput = new double[nAnt]();
    return rb;
}

inline std::vector<double> degreesOf(const CFuzzyDiscreteSet& s)
{
    std::vector<double> d;
    for (int i = 0; i < s.m_totalMembNum; ++i)
        d.push_back(s.getMembDegI(&i));
    return d;
}
