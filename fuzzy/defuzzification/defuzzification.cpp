/*
 * Each method builds SetDegrees from the set's first n degrees, then either averages grid
 * positions weighted by degree or classifies the set's shape with the shape_detail helpers and
 * picks a position for that shape. Grid::at turns a position into a value, and the shape-based
 * results are clamped into the context.
 */
#include "fuzzy/defuzzification/defuzzification.h"

#include <cmath>

#include "fuzzy/defuzzification/set_degrees.h"
#include "fuzzy/defuzzification/set_shape.h"

using namespace shape_detail;

namespace defuzz {

namespace {

// Rounds halves up: 2.5 gives 3, -2.5 gives -2.
int nearest(double x) { return static_cast<int>(std::floor(x + 0.5)); }

// The simple defuzzification of one set's degrees.
double simpleDee(const double* mu, const Grid& c, int sym)
{
    int firstAbove, lastAbove, firstMax, lastMax;
    const int type = findFSTypeForSimpleDEE(mu, c.n, sym, firstAbove, lastAbove, firstMax, lastMax);
    double v;
    switch (type) {
    case FS_LEFT:
        v = c.at(lastMax);
        break;
    case FS_PEAK:
        // Midpoint of the first and last maximum: on 11 points from 0 to 10, maxima at 3 and 5
        // give 10 * 8 / 20 = 4.
        v = c.low + (c.high - c.low) * (firstMax + lastMax) / (2 * c.n - 2);
        break;
    case FS_RIGHT:
        v = c.at(firstMax);
        break;
    case FS_ONEPOINT:
        v = c.at(firstAbove);
        break;
    case FS_CONSTANT:
        v = c.middle();
        break;
    default:
        v = MeanOfMaxima(mu, c.low, c.high, c.n);
        break;
    }
    return c.clamp(v);
}

} // namespace

double simpleCOG(const CFuzzyDiscreteSet& set, const Grid& c)
{
    SetDegrees mu(set, c.n);
    double d = 0;
    double s = 0;
    for (int j = 0; j < c.n; ++j) {
        d += mu[j];
        s += j * mu[j];
    }
    // Example: degrees 0, 1, 1 on 3 points from 0 to 10 give position 3 / 2 = 1.5, hence 7.5; a
    // set without mass gives the middle.
    return d != 0 ? c.at(s / d) : c.middle();
}

double modCOG(const CFuzzyDiscreteSet& set, const Grid& c)
{
    SetDegrees mu(set, c.n);
    // m starts at 1, so it is the smallest degree capped at 1; a flat set leaves no point above it
    // and gives the middle.
    double m = 1;
    for (int j = 0; j < c.n; ++j)
        if (mu[j] < m)
            m = mu[j];
    double d = 0;
    double s = 0;
    for (int j = 0; j < c.n; ++j)
        if (mu[j] > m) {
            d += mu[j];
            s += j * mu[j];
        }
    return d != 0 ? c.at(s / d) : c.middle();
}

double simpDefuzZURN(const CFuzzyDiscreteSet& set, const Grid& c, int sym)
{
    SetDegrees mu(set, c.n);
    return simpleDee(mu.data(), c, sym);
}

double defuzZURN(const CFuzzyDiscreteSet& set, const Grid& c, int sym)
{
    const double k = 0.577;
    const double r = 0.54;
    SetDegrees deg(set, c.n);
    const double* mu = deg.data();
    const int n = c.n;
    const int half = n / 2;
    int firstAbove, lastAbove, firstMax, lastMax;
    const int type = findFSType(mu, n, sym, firstAbove, lastAbove, firstMax, lastMax);
    double g = 0;
    switch (type) {
    case FS_LEFT: {
        // Example: lastMax 6, lastAbove 9 give p = nearest(6 - 0.577 * 3) = 4. With sym set, n of
        // 11 and origin 5, lastAbove becomes nearest(9 - 0.54) = 8 and the result is moved down by
        // 0.46.
        const int p = nearest(lastMax - k * (lastAbove - lastMax));
        const int origin = sym != 0 && lastMax >= half ? half : 0;
        if (origin > p)
            lastAbove = nearest(lastAbove - r * (origin - p));
        g = CenterOfGravity(mu, n, p, lastAbove);
        if (origin > p)
            g = g - (1 - r) * (origin - p);
        break;
    }
    case FS_PEAK:
        g = CenterOfGravity(mu, n, firstAbove, lastAbove);
        break;
    case FS_RIGHT: {
        const int p = nearest(firstMax + k * (firstMax - firstAbove));
        const int end = sym != 0 && firstMax < half ? half : n - 1;
        if (p > end)
            firstAbove = nearest(firstAbove + r * (p - end));
        g = CenterOfGravity(mu, n, firstAbove, p);
        if (p > end)
            g = g + (1 - r) * (p - end);
        break;
    }
    case FS_ONEPOINT:
        g = firstAbove;
        break;
    case FS_CONSTANT:
        break;
    default:
        g = CenterOfGravity(mu, n, 0, n - 1);
        break;
    }
    return type == FS_CONSTANT ? c.middle() : c.clamp(c.at(g));
}

double meanOfMaxima(const CFuzzyDiscreteSet& set, const Grid& c)
{
    SetDegrees mu(set, c.n);
    return MeanOfMaxima(mu.data(), c.low, c.high, c.n);
}

} // namespace defuzz
