/*
 * Holds one variable's name, grid size and context description, and clamps crisp values into that
 * context.
 */
#include "fuzzy/rules/fuzzy_variable.h"

#include "fuzzy/descriptions/settings.h"

CFuzzyVariable::CFuzzyVariable(char* name, CSettings* settings, int discretization)
    : m_name(name), m_discretization(discretization), m_settings(settings)
{
}

CFuzzyVariable::~CFuzzyVariable() { delete[] m_name; }

void CFuzzyVariable::bound(double& x) const
{
    const double low = m_settings->contextLow();
    const double high = m_settings->contextHigh();
    // A NaN fails both tests and passes unchanged.
    if (x < low)
        x = low;
    else if (x > high)
        x = high;
}
