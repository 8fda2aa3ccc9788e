#pragma once

#include "fuzzy/base/zurn_math.h"

class CFuzzyDiscreteSet;

// Defuzzification of a one-dimensional discrete set: the crisp value that
// its first n degrees stand for on the grid of n points from low to high
// (the context and grid of the variable the set belongs to). The set is
// read, never kept or deleted. The rule base's defuzzification methods,
// which take the first succedent's context and grid and delete a temporary
// set, are in fuzzy/inference/defuzzification_methods.h.
namespace defuzz {

// n points from low to high.
struct Grid {
    // The value at a (fractional) grid position.
    double at(double position) const { return low + (high - low) * position / (n - 1); }
    double clamp(double v) const { return v < low ? low : (v > high ? high : v); }
    // The middle of the context, finite however large the bounds.
    double middle() const { return ZurnMath::middle(low, high); }

    double low;
    double high;
    int n;
};

// Centre of gravity of the whole set; the middle of the context without
// mass.
double simpleCOG(const CFuzzyDiscreteSet& set, const Grid& grid);
// Centre of gravity of the points above the set's minimum.
double modCOG(const CFuzzyDiscreteSet& set, const Grid& grid);
// Simple defuzzification of evaluative expressions: the kernel point that
// the set's shape stands for, clamped into the context. sym 1 for an
// evaluative-expression description on a context symmetric about zero.
double simpDefuzZURN(const CFuzzyDiscreteSet& set, const Grid& grid, int sym);
// Defuzzification of evaluative expressions weighing the slopes.
double defuzZURN(const CFuzzyDiscreteSet& set, const Grid& grid, int sym);
// Mean of maxima.
double meanOfMaxima(const CFuzzyDiscreteSet& set, const Grid& grid);

} // namespace defuzz
