/*
 * Fills a basic description with two hedges and, by the context's sign, three or seven triangular
 * user terms spaced evenly over it.
 */
#include "fuzzy/descriptions/triang_settings.h"

#include "fuzzy/operators/scalar_opers.h"
#include "fuzzy/sets/param_sets.h"

CTriangSettings::CTriangSettings(double low, double high) : CBasicSettings(low, high)
{
    // The hedges take user indices 0 and 1 in this order; the abbreviation is the name written
    // out.
    m_modifiers.Add(new CNamedElement<C1ArgOper>(new CModifier(0.5), "ve", "very"));
    m_modifiers.Add(new CNamedElement<C1ArgOper>(new CModifier(2), "ro", "roughly"));

    auto addTerm = [&](const char* abbrev, const char* name, double a, double b, double c) {
        m_userTerms.Add(
            new CNamedElement<CFuzzySet>(new CFuzzyTriangSet(a, b, c, low, high), abbrev, name));
    };
    // A context [0, b] gets three terms; e.g. [0, 10] gives small (0, 0, 5), medium (2.5, 5, 7.5)
    // and big (5, 10, 10).
    if (low == 0 && high > 0) {
        const double mid = (low + high) / 2;
        addTerm("sm", "small", low, low, mid);
        addTerm("me", "medium", low + (high - low) / 4, mid, low + 3 * (high - low) / 4);
        addTerm("bi", "big", mid, high, high);
    } else if (low < 0 && high > 0) {
        addTerm("-bi", "-big", low, low, 2 * low / 3);
        addTerm("-me", "-medium", low, 2 * low / 3, low / 3);
        addTerm("-sm", "-small", 2 * low / 3, low / 3, 0);
        addTerm("ze", "zero", low / 3, 0, high / 3);
        addTerm("+sm", "+small", 0, high / 3, 2 * high / 3);
        addTerm("+me", "+medium", high / 3, 2 * high / 3, high);
        addTerm("+bi", "+big", 2 * high / 3, high, high);
    }
}

const char* CTriangSettings::getName() const { return "triang"; }
