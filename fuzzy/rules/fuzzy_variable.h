#pragma once

#include "fuzzy/base/array.h"

class CSettings;

// One antecedent or succedent variable of a rule base.
class CFuzzyVariable {
public:
    // Adopts name (released with delete[]); settings stays the rule base's
    // (see CRuleBase::deleteFVar). The index list starts empty.
    CFuzzyVariable(char* name, CSettings* settings, int discretization);
    ~CFuzzyVariable();
    CFuzzyVariable(const CFuzzyVariable&) = delete;
    CFuzzyVariable& operator=(const CFuzzyVariable&) = delete;

    // Clamps x into the context of the description; a NaN stays.
    void bound(double& x) const;

    char* m_name;               // owned
    int m_discretization;       // grid points of the variable's meanings
    CSettings* m_settings;      // not owned; may be shared with other variables
    CArray<int, int> m_indices; // entry r: pool index of the expression in rule r
};
