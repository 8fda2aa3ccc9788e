#pragma once

class CFuzzyDiscreteSet;

// Shape analysis of a one-dimensional discrete set with n points, shared by
// the defuzzifications of evaluative expressions. The sets are read, never
// copied or consumed.

// Shape types of findFSType*.
enum {
    FS_LEFT = 0,     // the maximum lies at the left ("small"-like)
    FS_PEAK = 1,     // rising, then falling ("medium"-like)
    FS_RIGHT = 2,    // the maximum lies at the right ("big"-like)
    FS_ONEPOINT = 3, // one point above the minimum
    FS_CONSTANT = 4,
    FS_OTHER = 5
};

// Degrees j - 1 <= j for j in (from, to]; an empty range is true.
bool isNonDecreasing(const CFuzzyDiscreteSet& set, int from, int to);
// Degrees j + 1 <= j for j in [from, to).
bool isNonIncreasing(const CFuzzyDiscreteSet& set, int from, int to);
// Equal neighbours over [from, to]; a NaN makes it false.
bool isConstant(const CFuzzyDiscreteSet& set, int from, int to);

// The shape for the simple defuzzification and the four positions
// (first / last index above the minimum, first / last maximum).
int findFSTypeForSimpleDEE(const CFuzzyDiscreteSet& set, int sym, int& firstAbove, int& lastAbove,
                           int& firstMax, int& lastMax);
// Stricter shapes, for DefuzZURN.
int findFSType(const CFuzzyDiscreteSet& set, int sym, int& firstAbove, int& lastAbove,
               int& firstMax, int& lastMax);

// Centre of gravity of grid indices from..to (clipped to the set); the
// whole-number middle of the unclipped arguments when there is no mass.
double CenterOfGravity(const CFuzzyDiscreteSet& set, int from, int to);
// The middle maximum (the upper middle of an even count) mapped onto
// [low, high] with n points.
double MeanOfMaxima(const CFuzzyDiscreteSet& set, double low, double high, int n);
