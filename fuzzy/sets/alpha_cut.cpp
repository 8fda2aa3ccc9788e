/*
 * Implements cuts as arrays of boxes, each box an array of m_dim intervals. init allocates the
 * boxes and release frees them; every constructor and the copy assignment build through this pair,
 * which gives deep value semantics. Membership and emptiness test the boxes one at a time. The
 * arithmetic, subset and Hausdorff functions read only the first interval of the first box, after
 * asserting one-box shapes.
 */
#include "fuzzy/sets/alpha_cut.h"

#include <algorithm>
#include <cmath>

#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/universe";

// Callers assert a single box first; the result is the first interval of box 0.
const TInterval& first(const CAlphaCut& c) { return c.m_intervals[0][0]; }

// Products and quotients can swap sign, so the bounds are the extremes of the four corner values:
// [-1, 2] * [3, 4] gives -3, -4, 6, 8, that is [-4, 8].
CAlphaCut spanOf(double a, double b, double c, double d)
{
    return CAlphaCut(std::min({a, b, c, d}), std::max({a, b, c, d}));
}
} // namespace

// Delegates to the interval form: one box of one dimension holding [1, 1].
CAlphaCut::CAlphaCut() : CAlphaCut(1, 1) { }

CAlphaCut::CAlphaCut(double low, double high) : m_dim(0), m_intervalsN(0), m_intervals(nullptr)
{
    init(1, 1);
    m_intervals[0][0] = TInterval{low, high};
}

CAlphaCut::CAlphaCut(double v) : CAlphaCut(v, v) { }

CAlphaCut::CAlphaCut(int intervalsN, int dim) : m_dim(0), m_intervalsN(0), m_intervals(nullptr)
{
    init(intervalsN, dim);
    for (int b = 0; b < intervalsN; ++b)
        for (int j = 0; j < dim; ++j)
            m_intervals[b][j] = TInterval{1, -1};
}

// The members are NULL so that the assignment's release frees nothing.
CAlphaCut::CAlphaCut(const CAlphaCut& other) : m_dim(0), m_intervalsN(0), m_intervals(nullptr)
{
    *this = other;
}

CAlphaCut& CAlphaCut::operator=(const CAlphaCut& other)
{
    // Without this guard, release would free the source's boxes before they are copied.
    if (this == &other)
        return *this;
    release();
    init(other.m_intervalsN, other.m_dim);
    for (int b = 0; b < m_intervalsN; ++b)
        for (int j = 0; j < m_dim; ++j)
            m_intervals[b][j] = other.m_intervals[b][j];
    return *this;
}

CAlphaCut::~CAlphaCut() { release(); }

// m_dim is left as it is; init overwrites it.
void CAlphaCut::release()
{
    for (int b = 0; b < m_intervalsN; ++b)
        delete[] m_intervals[b];
    delete[] m_intervals;
    m_intervals = nullptr;
    m_intervalsN = 0;
}

void CAlphaCut::init(int intervalsN, int dim)
{
    release();
    m_intervalsN = intervalsN > 0 ? intervalsN : 0;
    m_dim = dim;
    // A zero box count leaves the array NULL, and a dimension of 0 or less leaves each box NULL.
    m_intervals = m_intervalsN > 0 ? new TInterval*[m_intervalsN] : nullptr;
    for (int b = 0; b < m_intervalsN; ++b)
        m_intervals[b] = dim > 0 ? new TInterval[dim] : nullptr;
}

// x has m_dim coordinates. A box contains x when every interval holds its coordinate, bounds
// included, and one box is enough. An empty interval never holds anything.
int CAlphaCut::isIn(const double* x) const
{
    for (int b = 0; b < m_intervalsN; ++b) {
        bool inside = true;
        for (int j = 0; j < m_dim && inside; ++j)
            inside = m_intervals[b][j].low <= x[j] && x[j] <= m_intervals[b][j].high;
        if (inside)
            return 1;
    }
    return 0;
}

// A box is empty when any interval has low above high, and the cut is empty only when every box
// is. A cut with no boxes is empty.
int CAlphaCut::isEmpty() const
{
    for (int b = 0; b < m_intervalsN; ++b) {
        bool boxEmpty = false;
        for (int j = 0; j < m_dim && !boxEmpty; ++j)
            boxEmpty = m_intervals[b][j].low > m_intervals[b][j].high;
        if (!boxEmpty)
            return 0;
    }
    return 1;
}

// One box, or no point at all, counts as convex.
int CAlphaCut::isConvex() const { return (m_intervalsN == 1 || isEmpty()) ? 1 : 0; }

CAlphaCut operator+(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1, kSource);
    const TInterval& a = first(aCut1);
    const TInterval& b = first(aCut2);
    return CAlphaCut(a.low + b.low, a.high + b.high);
}

CAlphaCut operator-(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1, kSource);
    const TInterval& a = first(aCut1);
    const TInterval& b = first(aCut2);
    // Example: [1, 3] - [0, 1] gives [1 - 1, 3 - 0], that is [0, 3].
    return CAlphaCut(a.low - b.high, a.high - b.low);
}

CAlphaCut operator*(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1, kSource);
    const TInterval& a = first(aCut1);
    const TInterval& b = first(aCut2);
    return spanOf(a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high);
}

CAlphaCut operator/(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    // The divisor's interval must not contain 0; it is tested on the interval
    // itself, never through a point pointer.
    FUZZY_ASSERT_TEXT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1
                          && !(first(aCut2).low <= 0 && 0 <= first(aCut2).high),
                      "aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1 && !(aCut2.isIn(0))",
                      kSource);
    const TInterval& a = first(aCut1);
    const TInterval& b = first(aCut2);
    // Example: [2, 4] / [1, 2] gives 2, 1, 4, 2, that is [1, 4].
    return spanOf(a.low / b.low, a.low / b.high, a.high / b.low, a.high / b.high);
}

int subsetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_dim == 1 && aCut1.m_intervalsN == 1, kSource);
    const TInterval& a = first(aCut1);
    const TInterval& b = first(aCut2);
    // aCut1's interval must lie within aCut2's, bounds included; only aCut1's shape is asserted.
    return (a.low >= b.low && b.high >= a.high) ? 1 : 0;
}

int supersetOf(const CAlphaCut& aCut1, const CAlphaCut& aCut2) { return subsetOf(aCut2, aCut1); }

double haussdorffMetric(const CAlphaCut& aCut1, const CAlphaCut& aCut2)
{
    FUZZY_ASSERT(aCut1.m_intervalsN == 1 && aCut2.m_intervalsN == 1, kSource);
    const TInterval& a = first(aCut1);
    const TInterval& b = first(aCut2);
    // The larger of the two bound differences: [0, 2] and [1, 5] give max(1, 3), that is 3.
    return std::max(std::fabs(a.low - b.low), std::fabs(a.high - b.high));
}
