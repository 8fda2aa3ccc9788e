/*
 * Holds the vocabulary side of a basic description. The constructor registers the built-in hedge
 * and connectives, and the destructor deletes every named element of the three arrays.
 * getFuzzyConst builds an "about x" set on the normalised context. findBestFitTerm picks a user
 * term by its degree at a value. copyUserExpressions re-creates user terms on this context through
 * copyShape.
 */
#include "fuzzy/descriptions/basic_settings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzzy/base/errors.h"
#include "fuzzy/operators/scalar_opers.h"
#include "fuzzy/sets/param_sets.h"

CBasicSettings::CBasicSettings(double low, double high)
    : CSettings(low, high), m_userTerms("user terms"), m_modifiers("user hedges"),
      m_operators("user connectives"), m_symmetric(0), m_chkText(nullptr), m_chkPos(0),
      m_chkBlankSeen(false), m_chkTranslate(false)
{
    m_modifiers.Add(new CNamedElement<C1ArgOper>(new CNegation, "not", "no"));
    m_operators.Add(new CNamedElement<C2ArgOper>(new CMinTNorm, "and", nullptr));
    m_operators.Add(new CNamedElement<C2ArgOper>(new CMaxTConorm, "or", nullptr));
}

CBasicSettings::~CBasicSettings()
{
    for (int i = 0; i < m_userTerms.GetSize(); ++i)
        delete m_userTerms[i];
    m_userTerms.RemoveAll();
    for (int i = 0; i < m_modifiers.GetSize(); ++i)
        delete m_modifiers[i];
    m_modifiers.RemoveAll();
    for (int i = 0; i < m_operators.GetSize(); ++i)
        delete m_operators[i];
    m_operators.RemoveAll();
}

const char* CBasicSettings::getName() const { return "basic"; }

CFuzzySet* CBasicSettings::getMeaning(atTerms, int) { return nullptr; }

CFuzzySet* CBasicSettings::getFuzzyConst(double x)
{
    const double low = contextLow();
    const double high = contextHigh();
    double v;
    double lo;
    // Normalises x to v on [lo, 1]. Context [0, 10] with x = 5 gives v = 0.5 and the points 0.3,
    // 0.38, 0.46, 0.54, 0.62, 0.7. x = 0 gives 0, 0, 0, 0.04, 0.12, 0.2 after clamping.
    if (m_symmetric) {
        v = x / high;
        lo = -1;
    } else {
        v = (x - low) / (high - low);
        lo = 0;
    }
    const double offsets[6] = {-0.2, -0.12, -0.04, 0.04, 0.12, 0.2};
    double p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = std::min(1.0, std::max(lo, v + offsets[i]));
    // Clamping can squeeze the points of an x near or past the context's ends. admissible decides
    // whether they still form a set; if not, a new ESyntax is thrown for the catcher to delete.
    if (!CFuzzyQuadraticSet::admissible(p, lo, 1))
        throw new ESyntax("fuzzy number out of context", 0, nullptr);
    return new CFuzzyQuadraticSet(p[0], p[1], p[2], p[3], p[4], p[5], lo, 1);
}

int CBasicSettings::findBestFitTerm(double x, CLingTerm* t)
{
    if (m_userTerms.GetSize() == 0)
        return 0;
    int best = 0;
    // Starts below every degree, so the first term is chosen even when all degrees are 0. The
    // strict > keeps the earliest term on ties.
    double bestDegree = -1;
    for (int i = 0; i < m_userTerms.GetSize(); ++i) {
        CFuzzySet* set = m_userTerms[i]->m_element;
        // A set says nothing outside its own universe.
        const bool inside = set->getLowUniv() <= x && x <= set->getHighUniv();
        const double degree = inside ? set->getMembDeg(&x) : 0;
        if (degree > bestDegree) {
            bestDegree = degree;
            best = i;
        }
    }
    t->m_atom = ATOM_USER_TERM;
    t->m_userTerm = best;
    return 1;
}

namespace {
// A new set of src's shape on [low, high] with src's parameters; NULL for a
// set that is none of the parametric shapes.
CFuzzyParamSet* copyShape(const CFuzzySet& src, double low, double high)
{
    const char* name = src.getName();
    auto startsWith = [name](const char* s) { return std::strncmp(name, s, std::strlen(s)) == 0; };
    CFuzzyParamSet* copy = nullptr;
    // The set's name prefix picks the class of the copy. The dynamic_cast then checks that the
    // source exposes parameters that can be copied.
    if (startsWith("triang"))
        copy = new CFuzzyTriangSet(low, high);
    else if (startsWith("trapezoid"))
        copy = new CFuzzyTrapezoidSet(low, high);
    else if (startsWith("quadratic"))
        copy = new CFuzzyQuadraticSet(low, high);
    else if (startsWith("gaussian"))
        copy = new CFuzzyGaussianSet(low, high);
    const CFuzzyParamSet* params = dynamic_cast<const CFuzzyParamSet*>(&src);
    if (!copy || !params) {
        delete copy;
        return nullptr;
    }
    double p[6];
    params->getParams(p);
    // If setParams throws, the new set is deleted before the exception goes on.
    try {
        copy->setParams(p);
    } catch (...) {
        delete copy;
        throw;
    }
    return copy;
}
} // namespace

int CBasicSettings::copyUserExpressions(CBasicSettings* src)
{
    // Every copy is made before any is added, so that copies past the most
    // user terms a description holds are refused with none added.
    std::vector<std::unique_ptr<CNamedElement<CFuzzySet>>> copies;
    // Copies already made are held by unique_ptr, so they are freed when copyShape or refuse
    // throws.
    for (int i = 0; i < src->m_userTerms.GetSize(); ++i) {
        const CNamedElement<CFuzzySet>* term = src->m_userTerms[i];
        CFuzzyParamSet* set = copyShape(*term->m_element, contextLow(), contextHigh());
        if (!set)
            continue; // only the parametric shapes can be placed on a new context
        // The second name is passed only when the first name is set.
        const char* second = term->m_names[0] ? term->m_names[1] : nullptr;
        copies.push_back(
            std::make_unique<CNamedElement<CFuzzySet>>(set, term->firstName(), second));
    }
    // room is how many more terms fit. With 98 terms held and three copies, room is 2, and refuse
    // gets the name of copies[2], the third copy.
    const int room = kMaxUserItems - m_userTerms.GetSize();
    if (static_cast<int>(copies.size()) > room)
        m_userTerms.refuse(copies[static_cast<std::size_t>(room)]->firstName());
    // release hands each copy to m_userTerms, whose elements the destructor deletes.
    for (auto& copy : copies)
        m_userTerms.Add(copy.release());
    return 0;
}
