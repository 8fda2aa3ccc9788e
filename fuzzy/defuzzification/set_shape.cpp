/*
 * Classifies the shape of an array of membership degrees and reduces the array to an index or a
 * value. Each public function taking a CFuzzyDiscreteSet wraps the set in SetDegrees, which either
 * lends a plain one-dimensional set's own array or fills a buffer. It then hands that array to its
 * shape_detail twin. All of them except MeanOfMaxima read m_totalMembNum degrees. shapeOf builds
 * one Extent, copies its four positions out, and then tests the shapes in a fixed order, so an
 * earlier match wins over a later one.
 */
#include "fuzzy/defuzzification/set_shape.h"

#include "fuzzy/defuzzification/set_degrees.h"

namespace shape_detail {

namespace {

// mn, mx and the four positions of the shape analysis.
struct Extent {
    double mn = 1;
    double mx = 0;
    int firstAbove = 0;
    int firstMax = 0;
    int lastAbove;
    int lastMax;

    // Example: mu = {0, 0.3, 1, 1, 0.2, 0} gives mn 0, mx 1, firstAbove 1, firstMax 2, lastMax 3
    // and lastAbove 4. A position that is not found keeps its default: when no degree is above mn,
    // firstAbove stays 0 and lastAbove stays n - 1.
    Extent(const double* mu, int n) : lastAbove(n - 1), lastMax(n - 1)
    {
        for (int j = 0; j < n; ++j) {
            if (mu[j] < mn)
                mn = mu[j];
            if (mu[j] > mx)
                mx = mu[j];
        }
        int j = 0;
        while (j < n && !(mu[j] > mn))
            ++j;
        if (j < n)
            firstAbove = j;
        // This loop searches from firstAbove and the later one from lastAbove, so each finds the
        // outermost maximum on its own side.
        for (j = firstAbove; j < n; ++j)
            if (mu[j] == mx) {
                firstMax = j;
                break;
            }
        j = n - 1;
        while (j >= 0 && !(mu[j] > mn))
            --j;
        if (j >= 0)
            lastAbove = j;
        for (j = lastAbove; j >= 0; --j)
            if (mu[j] == mx) {
                lastMax = j;
                break;
            }
    }
};

} // namespace

bool isNonDecreasing(const double* mu, int from, int to)
{
    // Each pair is compared as !(a <= b), so a NaN in the range makes the result false, while to
    // <= from gives true.
    for (int j = from + 1; j <= to; ++j)
        if (!(mu[j - 1] <= mu[j]))
            return false;
    return true;
}

bool isNonIncreasing(const double* mu, int from, int to)
{
    for (int j = from; j < to; ++j)
        if (!(mu[j + 1] <= mu[j]))
            return false;
    return true;
}

bool isConstant(const double* mu, int from, int to)
{
    for (int j = from; j < to; ++j)
        if (!(mu[j] == mu[j + 1]))
            return false;
    return true;
}

namespace {

// The shape of both analyses: strict (findFSType) asks of a maximum at a
// side that the degrees fall away from it, the simple one only that the
// degrees on the other half are constant.
int shapeOf(const double* mu, int n, int sym, bool strict, int& firstAbove, int& lastAbove,
            int& firstMax, int& lastMax)
{
    const Extent e(mu, n);
    firstAbove = e.firstAbove;
    lastAbove = e.lastAbove;
    firstMax = e.firstMax;
    lastMax = e.lastMax;
    if (e.mn == e.mx)
        return FS_CONSTANT;
    // One point above the minimum, e.g. {0, 0, 0.7, 0}, where firstAbove and lastAbove are both 2.
    if (firstAbove == lastAbove)
        return FS_ONEPOINT;
    const int half = n / 2;
    // When sym is set and the maximum lies at the middle index half (n = 11 gives 5), the side is
    // decided by the degrees around that index rather than by the ends.
    if (sym == 1 && mu[half] == e.mx) {
        if (strict ? half >= 1 && mu[half - 1] == e.mn && isNonIncreasing(mu, half, n - 1)
                    && isNonDecreasing(mu, 0, half - 1)
                   : isConstant(mu, 0, half - 1))
            return FS_LEFT;
        if (strict ? half + 1 < n && mu[half + 1] == e.mn && isNonDecreasing(mu, 0, half)
                    && isNonIncreasing(mu, half + 1, n - 1)
                   : isConstant(mu, half + 1, n - 1))
            return FS_RIGHT;
    }
    // Lenient mode takes a maximum at the first point as FS_LEFT on that alone; strict mode also
    // needs the degrees never to rise after it.
    if (mu[0] == e.mx && (!strict || isNonIncreasing(mu, 0, n - 1)))
        return FS_LEFT;
    if (mu[n - 1] == e.mx && (!strict || isNonDecreasing(mu, 0, n - 1)))
        return FS_RIGHT;
    if (mu[firstMax] == e.mx && isNonIncreasing(mu, firstMax, n - 1)
        && isNonDecreasing(mu, 0, firstMax))
        return FS_PEAK;
    return FS_OTHER;
}

} // namespace

int findFSTypeForSimpleDEE(const double* mu, int n, int sym, int& firstAbove, int& lastAbove,
                           int& firstMax, int& lastMax)
{
    return shapeOf(mu, n, sym, false, firstAbove, lastAbove, firstMax, lastMax);
}

int findFSType(const double* mu, int n, int sym, int& firstAbove, int& lastAbove, int& firstMax,
               int& lastMax)
{
    return shapeOf(mu, n, sym, true, firstAbove, lastAbove, firstMax, lastMax);
}

double CenterOfGravity(const double* mu, int n, int from, int to)
{
    const int f = from < 0 ? 0 : from;
    const int t = to > n - 1 ? n - 1 : to;
    double d = 0;
    double s = 0;
    for (int j = f; j <= t; ++j) {
        d += mu[j];
        s += j * mu[j];
    }
    // Example: mu = {0, 1, 1, 0} with from 0 and to 3 gives 3 / 2 = 1.5. An all-zero range from 1
    // to 4 gives the integer 5 / 2 = 2.
    if (d == 0)
        return (from + to) / 2;
    return s / d;
}

double MeanOfMaxima(const double* mu, double low, double high, int n)
{
    // M starts at 0, so when every degree is 0, every point counts as a maximum.
    double M = 0;
    for (int j = 0; j < n; ++j)
        if (mu[j] > M)
            M = mu[j];
    int c = 0;
    for (int j = 0; j < n; ++j)
        if (mu[j] == M)
            ++c;
    // target = c / 2 picks the middle maximum, and the later of the two for an even count: c = 2
    // gives target 1, the second. Example: n = 5 on [0, 10] with mu = {0, 1, 1, 0, 0} gives index
    // 2 and 0 + 10 * 2 / 4 = 5.
    int target = c / 2;
    int index = n / 2; // no degree equals the maximum (NaN degrees)
    for (int j = 0; j < n && c > 0; ++j)
        if (mu[j] == M && target-- == 0) {
            index = j;
            break;
        }
    return low + (high - low) * index / (n - 1);
}

} // namespace shape_detail

bool isNonDecreasing(const CFuzzyDiscreteSet& set, int from, int to)
{
    SetDegrees mu(set, set.m_totalMembNum);
    return shape_detail::isNonDecreasing(mu.data(), from, to);
}

bool isNonIncreasing(const CFuzzyDiscreteSet& set, int from, int to)
{
    SetDegrees mu(set, set.m_totalMembNum);
    return shape_detail::isNonIncreasing(mu.data(), from, to);
}

bool isConstant(const CFuzzyDiscreteSet& set, int from, int to)
{
    SetDegrees mu(set, set.m_totalMembNum);
    return shape_detail::isConstant(mu.data(), from, to);
}

int findFSTypeForSimpleDEE(const CFuzzyDiscreteSet& set, int sym, int& firstAbove, int& lastAbove,
                           int& firstMax, int& lastMax)
{
    SetDegrees mu(set, set.m_totalMembNum);
    return shape_detail::findFSTypeForSimpleDEE(mu.data(), set.m_totalMembNum, sym, firstAbove,
                                                lastAbove, firstMax, lastMax);
}

int findFSType(const CFuzzyDiscreteSet& set, int sym, int& firstAbove, int& lastAbove,
               int& firstMax, int& lastMax)
{
    SetDegrees mu(set, set.m_totalMembNum);
    return shape_detail::findFSType(mu.data(), set.m_totalMembNum, sym, firstAbove, lastAbove,
                                    firstMax, lastMax);
}

double CenterOfGravity(const CFuzzyDiscreteSet& set, int from, int to)
{
    SetDegrees mu(set, set.m_totalMembNum);
    return shape_detail::CenterOfGravity(mu.data(), set.m_totalMembNum, from, to);
}

double MeanOfMaxima(const CFuzzyDiscreteSet& set, double low, double high, int n)
{
    // Reads the first n degrees given by the caller, not m_totalMembNum, so n sets the grid that
    // the result is mapped onto.
    SetDegrees mu(set, n);
    return shape_detail::MeanOfMaxima(mu.data(), low, high, n);
}
