/*
 * Applies operators' scalar functions to discrete sets point by point, and each result is a new
 * temporary set on the operand's grid. A one-dimensional grid is read by its flat index. Higher
 * dimensions keep a multi-index that getNextI advances alongside the flat position. Each
 * two-argument set operation except the cartesian product ends in intersection and so in
 * pointwise.
 */
#include "fuzzy/operators/set_oper.h"

#include <cstddef>
#include <vector>

#include "fuzzy/operators/pointwise.h"

using fuzzy_opers_detail::consume;
using fuzzy_opers_detail::pointwise;

CFuzzyDiscreteSet* C1ArgOper::operator()(CFuzzyDiscreteSet& fs) const
{
    CFuzzyDiscreteSet* result = new CFuzzyDiscreteSet(fs.m_membNum, nullptr, *fs.m_universe);
    double* out = result->m_membDeg;
    const int total = result->m_totalMembNum;
    const int dim = fs.m_universe->m_dim;
    if (dim == 1) {
        for (int i = 0; i < total; ++i)
            out[i] = (*this)(fs.getMembDegI(&i));
    } else {
        std::vector<int> index(static_cast<size_t>(dim), 0);
        for (int i = 0; i < total; ++i) {
            out[i] = (*this)(fs.getMembDegI(index.data()));
            result->getNextI(index.data());
        }
    }
    // The operand has been read in full by now, so a temporary one can be deleted.
    if (fs.isTemp())
        delete &fs;
    result->setTemp();
    return result;
}

CFuzzyDiscreteSet* C1ArgOper::negation(CFuzzyDiscreteSet& fs) const { return (*this)(fs); }

CFuzzyDiscreteSet* C2ArgOper::operator()(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const
{
    return intersection(fs1, fs2);
}

CFuzzyDiscreteSet* C2ArgOper::intersection(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const
{
    return pointwise(fs1, fs2, [this](double a, double b) { return (*this)(a, b); });
}

CFuzzyDiscreteSet* C2ArgOper::unionn(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const
{
    return intersection(fs1, fs2);
}

CFuzzyDiscreteSet* C2ArgOper::implication(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const
{
    return intersection(fs1, fs2);
}

// Example: fs1 with 3 points and fs2 with 4 gives 12 points, each the operator of one fs1 degree
// and one fs2 degree. The first d1 index entries address fs1, the rest address fs2.
CFuzzyDiscreteSet* C2ArgOper::cartesianProduct(CFuzzyDiscreteSet& fs1, CFuzzyDiscreteSet& fs2) const
{
    const int d1 = fs1.m_universe->m_dim;
    const int d2 = fs2.m_universe->m_dim;
    std::vector<TInterval> bounds(fs1.m_universe->m_bounds, fs1.m_universe->m_bounds + d1);
    bounds.insert(bounds.end(), fs2.m_universe->m_bounds, fs2.m_universe->m_bounds + d2);
    std::vector<int> counts(fs1.m_membNum, fs1.m_membNum + d1);
    counts.insert(counts.end(), fs2.m_membNum, fs2.m_membNum + d2);

    CFuzzyDiscreteSet* result
        = new CFuzzyDiscreteSet(counts.data(), nullptr, CUniverse(bounds.data(), d1 + d2));
    std::vector<int> index(static_cast<size_t>(d1 + d2), 0);
    for (int i = 0; i < result->m_totalMembNum; ++i) {
        result->m_membDeg[i]
            = (*this)(fs1.getMembDegI(index.data()), fs2.getMembDegI(index.data() + d1));
        result->getNextI(index.data());
    }
    consume(fs1, fs2);
    result->setTemp();
    return result;
}

CFuzzyDiscreteSet* C2ArgOper::difference(const C1ArgOper& neg, CFuzzyDiscreteSet& fs1,
                                         CFuzzyDiscreteSet& fs2) const
{
    if (&fs1 == &fs2 && fs1.isTemp()) {
        // One temporary as both operands: read it through both roles before it
        // is deleted, then delete it once.
        fs1.clrTemp();
        // With its mark cleared, fs1 survives the negation and the intersection. The negated copy
        // is temporary, so the intersection deletes it.
        CFuzzyDiscreteSet* result = intersection(fs1, *neg.negation(fs2));
        delete &fs1;
        return result;
    }
    // The negation deletes a temporary fs2 before the intersection runs, and the intersection then
    // deletes a temporary fs1.
    return intersection(fs1, *neg.negation(fs2));
}
