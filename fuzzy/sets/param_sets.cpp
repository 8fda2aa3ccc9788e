/*
 * Implements the parametric one-dimensional shapes: triangle, trapezoid, quadratic and Gaussian.
 * Each shape hands its parameters over as a flat array in declaration order through getParams and
 * assignParams, so the base class can check outside input in setParams and remap the parameters
 * when a universe bound moves. setParams tests the array with the shape's paramsInOrder before
 * assigning anything, so a rejected array leaves the set as it was. Every membership function
 * asserts that the point lies inside the universe's first dimension, and each alpha-cut is worked
 * out in closed form from the parameters.
 */
#include "fuzzy/sets/param_sets.h"

#include <cmath>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/fuzzyset";

// Rejects NaN and both infinities; n = 0 gives true.
bool allFinite(const double* p, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(p[i]))
            return false;
    return true;
}

// The order is not strict, so equal neighbours pass and a vertical side is accepted. The negated
// comparison also fails on NaN, and allFinite then rejects infinities that compare in order.
bool ascending(const double* p, int n)
{
    for (int i = 1; i < n; ++i)
        if (!(p[i - 1] <= p[i]))
            return false;
    return allFinite(p, n);
}

// Reads p[0] and p[n - 1], so n must be at least 1.
bool fits(const double* p, int n, double univLow, double univHigh)
{
    return ascending(p, n) && univLow <= p[0] && univHigh >= p[n - 1];
}

inline double sq(double v) { return v * v; }

// Maps p from [a, b] onto [c, d].
inline double mapped(double p, double a, double b, double c, double d)
{
    // Example: p = 5 mapped from [0, 10] onto [0, 20] gives 10. When a == b the division is by
    // zero and the result is an infinity or NaN.
    return c + (p - a) * (d - c) / (b - a);
}
} // namespace

// The membership assertion of every shape: the point lies in the universe.
#define CHECK_MEMBER(member)                                                                       \
    FUZZY_ASSERT(m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high,    \
                 kSource)

// ---- CFuzzyParamSet ----

CFuzzyParamSet::CFuzzyParamSet(double univLow, double univHigh)
{
    // Every parametric shape lives on a one-dimensional universe that the base class owns.
    m_universe = new CUniverse(univLow, univHigh, 1);
}

// The base has no parameters, matching paramCnt() = 0, so nothing is written.
void CFuzzyParamSet::getParams(double*) const { }

void CFuzzyParamSet::setParams(const double* in)
{
    // The exception is thrown as a pointer from new, so a handler has to catch an ESyntax pointer.
    if (!paramsInOrder(in))
        throw new ESyntax("missing or bad parameter", 0, nullptr);
    assignParams(in);
}

bool CFuzzyParamSet::paramsInOrder(const double*) const { return true; }

void CFuzzyParamSet::assignParams(const double*) { }

void CFuzzyParamSet::rescale(double a, double b, double c, double d)
{
    // Eight slots are enough for the six-parameter quadratic, the largest count among these
    // shapes.
    double p[8];
    const int n = paramCnt();
    getParams(p);
    for (int i = 0; i < n; ++i)
        p[i] = mapped(p[i], a, b, c, d);
    // The mapped values go back without the order check. When b - a and d - c have the same sign
    // the map is increasing, so the order is kept.
    assignParams(p);
}

void CFuzzyParamSet::changeLowUniv(double x)
{
    // The old bounds are read before the base call changes them, or the map would run from the new
    // universe onto itself. Example: on [0, 10], a triangle (2, 5, 8) with low moved to -10 is
    // mapped onto [-10, 10] and becomes (-6, 0, 6).
    const double a = getLowUniv(), b = getHighUniv();
    CFuzzySet::changeLowUniv(x);
    rescale(a, b, x, b);
}

void CFuzzyParamSet::changeHighUniv(double x)
{
    const double a = getLowUniv(), b = getHighUniv();
    CFuzzySet::changeHighUniv(x);
    // Same as changeLowUniv, with the low bound fixed and the high bound moved to x.
    rescale(a, b, a, x);
}

// ---- CFuzzyTriangSet ----

CFuzzyTriangSet::CFuzzyTriangSet(double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftSupp(0), m_kernel(0), m_rightSupp(0)
{
}

CFuzzyTriangSet::CFuzzyTriangSet(double leftSupp, double kernel, double rightSupp, double univLow,
                                 double univHigh)
    : CFuzzyParamSet(univLow, univHigh)
{
    // The full constructors assert parameter order before storing and universe containment after,
    // while setParams throws instead.
    FUZZY_ASSERT(leftSupp <= kernel && kernel <= rightSupp, kSource);
    m_leftSupp = leftSupp;
    m_kernel = kernel;
    m_rightSupp = rightSupp;
    FUZZY_ASSERT(univLow <= leftSupp && univHigh >= rightSupp, kSource);
}

bool CFuzzyTriangSet::inOrder(const double* p) { return ascending(p, 3); }

bool CFuzzyTriangSet::admissible(const double* p, double univLow, double univHigh)
{
    return fits(p, 3, univLow, univHigh);
}

const char* CFuzzyTriangSet::getName() const { return "triang"; }

void CFuzzyTriangSet::getParams(double* out) const
{
    out[0] = m_leftSupp;
    out[1] = m_kernel;
    out[2] = m_rightSupp;
}

void CFuzzyTriangSet::assignParams(const double* in)
{
    m_leftSupp = in[0];
    m_kernel = in[1];
    m_rightSupp = in[2];
}

double CFuzzyTriangSet::getMembDeg(double* member) const
{
    CHECK_MEMBER(member);
    const double x = *member;
    if (x < m_leftSupp)
        return 0;
    // The test is strict, so when leftSupp = kernel no x reaches this slope and its denominator is
    // never zero.
    if (x < m_kernel)
        return (x - m_leftSupp) / (m_kernel - m_leftSupp);
    if (x <= m_rightSupp)
        return m_rightSupp == m_kernel ? 1 : (m_rightSupp - x) / (m_rightSupp - m_kernel);
    return 0;
}

CAlphaCut CFuzzyTriangSet::getACut(double alpha) const
{
    // Interpolates from the support at alpha 0 to the kernel at alpha 1; (2, 5, 8) at alpha 0.5
    // gives the cut [3.5, 6.5].
    return CAlphaCut(m_leftSupp + alpha * (m_kernel - m_leftSupp),
                     m_rightSupp + alpha * (m_kernel - m_rightSupp));
}

// ---- CFuzzyTrapezoidSet ----

CFuzzyTrapezoidSet::CFuzzyTrapezoidSet(double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftSupp(0), m_leftKernel(0), m_rightKernel(0),
      m_rightSupp(0)
{
}

CFuzzyTrapezoidSet::CFuzzyTrapezoidSet(double leftSupp, double leftKernel, double rightKernel,
                                       double rightSupp, double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh)
{
    FUZZY_ASSERT(leftSupp <= leftKernel && leftKernel <= rightKernel && rightKernel <= rightSupp,
                 kSource);
    m_leftSupp = leftSupp;
    m_leftKernel = leftKernel;
    m_rightKernel = rightKernel;
    m_rightSupp = rightSupp;
    FUZZY_ASSERT(univLow <= leftSupp && univHigh >= rightSupp, kSource);
}

bool CFuzzyTrapezoidSet::inOrder(const double* p) { return ascending(p, 4); }

bool CFuzzyTrapezoidSet::admissible(const double* p, double univLow, double univHigh)
{
    return fits(p, 4, univLow, univHigh);
}

const char* CFuzzyTrapezoidSet::getName() const { return "trapezoid"; }

void CFuzzyTrapezoidSet::getParams(double* out) const
{
    out[0] = m_leftSupp;
    out[1] = m_leftKernel;
    out[2] = m_rightKernel;
    out[3] = m_rightSupp;
}

void CFuzzyTrapezoidSet::assignParams(const double* in)
{
    m_leftSupp = in[0];
    m_leftKernel = in[1];
    m_rightKernel = in[2];
    m_rightSupp = in[3];
}

double CFuzzyTrapezoidSet::getMembDeg(double* member) const
{
    CHECK_MEMBER(member);
    const double x = *member;
    if (x < m_leftSupp || x > m_rightSupp)
        return 0;
    // The kernel is tested before the left support, so that a vertical left
    // side (leftSupp = leftKernel) has degree 1 on the kernel.
    if (m_leftKernel <= x && x <= m_rightKernel)
        return 1;
    if (x < m_leftKernel)
        return x <= m_leftSupp ? 0 : (x - m_leftSupp) / (m_leftKernel - m_leftSupp);
    // Only rightKernel < x <= rightSupp is left, so the denominator is positive. Example: (0, 2,
    // 4, 8) at x = 6 gives 2 / 4 = 0.5.
    return (m_rightSupp - x) / (m_rightSupp - m_rightKernel);
}

CAlphaCut CFuzzyTrapezoidSet::getACut(double alpha) const
{
    // Example: (0, 2, 4, 8) at alpha 0.5 gives the cut [1, 6].
    return CAlphaCut(m_leftSupp + alpha * (m_leftKernel - m_leftSupp),
                     m_rightSupp + alpha * (m_rightKernel - m_rightSupp));
}

// ---- CFuzzyQuadraticSet ----

CFuzzyQuadraticSet::CFuzzyQuadraticSet(double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftSupp(0), m_leftEquilib(0), m_leftKernel(0),
      m_rightKernel(0), m_rightEquilib(0), m_rightSupp(0)
{
}

CFuzzyQuadraticSet::CFuzzyQuadraticSet(double leftSupp, double leftEquilib, double leftKernel,
                                       double rightKernel, double rightEquilib, double rightSupp,
                                       double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh)
{
    FUZZY_ASSERT(leftSupp <= leftEquilib && leftEquilib <= leftKernel && leftKernel <= rightKernel
                     && rightKernel <= rightEquilib && rightEquilib <= rightSupp,
                 kSource);
    m_leftSupp = leftSupp;
    m_leftEquilib = leftEquilib;
    m_leftKernel = leftKernel;
    m_rightKernel = rightKernel;
    m_rightEquilib = rightEquilib;
    m_rightSupp = rightSupp;
    FUZZY_ASSERT(univLow <= leftSupp && univHigh >= rightSupp, kSource);
}

bool CFuzzyQuadraticSet::inOrder(const double* p) { return ascending(p, 6); }

bool CFuzzyQuadraticSet::admissible(const double* p, double univLow, double univHigh)
{
    return fits(p, 6, univLow, univHigh);
}

const char* CFuzzyQuadraticSet::getName() const { return "quadratic"; }

void CFuzzyQuadraticSet::getParams(double* out) const
{
    out[0] = m_leftSupp;
    out[1] = m_leftEquilib;
    out[2] = m_leftKernel;
    out[3] = m_rightKernel;
    out[4] = m_rightEquilib;
    out[5] = m_rightSupp;
}

void CFuzzyQuadraticSet::assignParams(const double* in)
{
    m_leftSupp = in[0];
    m_leftEquilib = in[1];
    m_leftKernel = in[2];
    m_rightKernel = in[3];
    m_rightEquilib = in[4];
    m_rightSupp = in[5];
}

double CFuzzyQuadraticSet::getMembDeg(double* member) const
{
    CHECK_MEMBER(member);
    const double x = *member;
    if (x < m_leftSupp)
        return 0;
    if (x < m_leftEquilib)
        return 0.5 * sq((x - m_leftSupp) / (m_leftEquilib - m_leftSupp));
    if (x < m_leftKernel)
        return 1 - 0.5 * sq((x - m_leftKernel) / (m_leftKernel - m_leftEquilib));
    if (x <= m_rightKernel)
        return 1;
    if (x < m_rightEquilib)
        return 1 - 0.5 * sq((x - m_rightKernel) / (m_rightEquilib - m_rightKernel));
    if (x <= m_rightSupp)
        return m_rightEquilib == m_rightSupp
            ? 0.5
            : 0.5 * sq((x - m_rightSupp) / (m_rightSupp - m_rightEquilib));
    return 0;
}

CAlphaCut CFuzzyQuadraticSet::getACut(double alpha) const
{
    // Inverts the arcs. Below 0.5, 0.5 * s^2 = alpha gives s = sqrt(2 alpha); above it, 1 - 0.5 *
    // s^2 = alpha gives s = sqrt(2 (1 - alpha)). Both branches give [leftEquilib, rightEquilib] at
    // alpha 0.5. Example: (0, 2, 4, 6, 8, 10) at alpha 0.125 gives s = 0.5 and the cut [1, 9].
    if (alpha <= 0.5) {
        const double s = std::sqrt(2 * alpha);
        return CAlphaCut(m_leftSupp + s * (m_leftEquilib - m_leftSupp),
                         m_rightSupp - s * (m_rightSupp - m_rightEquilib));
    }
    const double s = std::sqrt(2 * (1 - alpha));
    return CAlphaCut(m_leftKernel - s * (m_leftKernel - m_leftEquilib),
                     m_rightKernel + s * (m_rightEquilib - m_rightKernel));
}

// ---- CFuzzyGaussianSet ----

CFuzzyGaussianSet::CFuzzyGaussianSet(double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftWidth(0), m_leftKernel(0), m_rightKernel(0),
      m_rightWidth(0)
{
}

// Stores the parameters as they are given; no order or width assertion runs here.
CFuzzyGaussianSet::CFuzzyGaussianSet(double leftWidth, double leftKernel, double rightKernel,
                                     double rightWidth, double univLow, double univHigh)
    : CFuzzyParamSet(univLow, univHigh), m_leftWidth(leftWidth), m_leftKernel(leftKernel),
      m_rightKernel(rightKernel), m_rightWidth(rightWidth)
{
}

bool CFuzzyGaussianSet::inOrder(const double* p)
{
    // The widths divide the squared distance in getMembDeg, so they must be positive for the
    // exponent to stay negative and finite.
    return allFinite(p, 4) && p[0] > 0 && p[1] <= p[2] && p[3] > 0;
}

const char* CFuzzyGaussianSet::getName() const { return "gaussian"; }

void CFuzzyGaussianSet::getParams(double* out) const
{
    out[0] = m_leftWidth;
    out[1] = m_leftKernel;
    out[2] = m_rightKernel;
    out[3] = m_rightWidth;
}

void CFuzzyGaussianSet::assignParams(const double* in)
{
    m_leftWidth = in[0];
    m_leftKernel = in[1];
    m_rightKernel = in[2];
    m_rightWidth = in[3];
}

double CFuzzyGaussianSet::getMembDeg(double* member) const
{
    CHECK_MEMBER(member);
    const double x = *member;
    if (x < m_leftKernel)
        return std::exp(-sq(m_leftKernel - x) / m_leftWidth);
    if (x <= m_rightKernel)
        return 1;
    return std::exp(-sq(x - m_rightKernel) / m_rightWidth);
}

CAlphaCut CFuzzyGaussianSet::getACut(double) const
{
    // Every alpha gets the kernel [leftKernel, rightKernel]; alpha itself is not used.
    return CAlphaCut(m_leftKernel, m_rightKernel);
}

void CFuzzyGaussianSet::rescale(double a, double b, double c, double d)
{
    // The widths scale with the universe's length, the kernel moves with it.
    const double ratio = (d - c) / (b - a);
    // Example: mapping [0, 10] onto [0, 20] doubles both widths and moves a kernel bound at 5 to
    // 10.
    m_leftWidth *= ratio;
    m_rightWidth *= ratio;
    m_leftKernel = mapped(m_leftKernel, a, b, c, d);
    m_rightKernel = mapped(m_rightKernel, a, b, c, d);
}
