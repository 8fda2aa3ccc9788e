/*
 * Stores a dense grid of membership degrees and reads it by grid index or by point, interpolating
 * in one dimension and rounding to the nearest point in more. Copies go through deepCopy and the
 * virtual expandDegrees, so derived storage expands to a full grid. Assignment from a set marked
 * temporary takes over its arrays and deletes it instead of copying. dealloc frees and clear
 * forgets the three owned pointers; that pairing is what lets ownership pass between sets.
 * getNextI walks the grid in storage order for comparison and printing.
 */
#include "fuzzy/sets/discrete_set.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <vector>

#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/fuzzyset";

// With no dimensions the product is 1.
int productOf(const int* counts, int dim)
{
    int total = 1;
    for (int i = 0; i < dim; ++i)
        total *= counts[i];
    return total;
}

// A negative total gives an empty array.
double* newDegrees(const double* deg, int total)
{
    double* d = new double[total > 0 ? total : 0];
    for (int i = 0; i < total; ++i)
        d[i] = deg ? deg[i] : 0.0;
    return d;
}
} // namespace

CFuzzyDiscreteSet::CFuzzyDiscreteSet(int n, const double* deg, double univLow, double univHigh)
    : m_membNum(nullptr), m_membDeg(nullptr), m_totalMembNum(n)
{
    FUZZY_ASSERT(univLow < univHigh, kSource);
    m_universe = new CUniverse(univLow, univHigh, 1);
    m_membNum = new int[1]{n};
    m_membDeg = newDegrees(deg, n);
}

CFuzzyDiscreteSet::CFuzzyDiscreteSet(const int* membNum, const double* deg,
                                     const CUniverse& universe)
    : m_membNum(nullptr), m_membDeg(nullptr), m_totalMembNum(0)
{
    m_universe = new CUniverse(universe);
    const int dim = universe.m_dim;
    m_membNum = new int[dim > 0 ? dim : 0];
    for (int i = 0; i < dim; ++i)
        m_membNum[i] = membNum[i];
    // Counts {3, 4} give 12 degrees.
    m_totalMembNum = productOf(membNum, dim);
    m_membDeg = newDegrees(deg, m_totalMembNum);
}

CFuzzyDiscreteSet::CFuzzyDiscreteSet(const CFuzzyDiscreteSet& other)
    : CFuzzySet(), CTempBase(), m_membNum(nullptr), m_membDeg(nullptr), m_totalMembNum(0)
{
    // The base CTempBase is built fresh, so the copy carries no temporary mark.
    deepCopy(other);
}

CFuzzyDiscreteSet::CFuzzyDiscreteSet() : m_membNum(nullptr), m_membDeg(nullptr), m_totalMembNum(0)
{
}

CFuzzyDiscreteSet::~CFuzzyDiscreteSet() { dealloc(); }

void CFuzzyDiscreteSet::deepCopy(const CFuzzyDiscreteSet& other)
{
    // Assumes this set's pointers hold nothing to free, as in a constructor or right after
    // dealloc.
    m_universe = other.m_universe ? new CUniverse(*other.m_universe) : nullptr;
    const int dim = other.m_universe ? other.m_universe->m_dim : 0;
    if (other.m_membNum) {
        m_membNum = new int[dim > 0 ? dim : 0];
        for (int i = 0; i < dim; ++i)
            m_membNum[i] = other.m_membNum[i];
    }
    m_totalMembNum = other.m_totalMembNum;
    double* deg = new double[m_totalMembNum > 0 ? m_totalMembNum : 0];
    // When the source holds no degrees, m_membDeg stays NULL.
    if (other.expandDegrees(deg)) {
        m_membDeg = deg;
    } else {
        delete[] deg;
    }
}

bool CFuzzyDiscreteSet::expandDegrees(double* out) const
{
    if (m_membDeg == nullptr)
        return false;
    if (m_totalMembNum > 0)
        std::memcpy(out, m_membDeg, static_cast<size_t>(m_totalMembNum) * sizeof(double));
    return true;
}

const char* CFuzzyDiscreteSet::getName() const { return "discrete"; }

void CFuzzyDiscreteSet::dealloc()
{
    delete m_universe;
    delete[] m_membNum;
    delete[] m_membDeg;
    // Nulling the pointers lets a later dealloc or the destructor run without freeing twice.
    // m_totalMembNum keeps its value.
    clear();
}

void CFuzzyDiscreteSet::clear()
{
    m_universe = nullptr;
    m_membNum = nullptr;
    m_membDeg = nullptr;
}

void CFuzzyDiscreteSet::setDegrees(const double* deg)
{
    delete[] m_membDeg;
    m_membDeg = deg ? newDegrees(deg, m_totalMembNum) : nullptr;
}

double CFuzzyDiscreteSet::getMembDegI(const int* index) const
{
    const int dim = m_universe->m_dim;
    int linear = 0;
    // Builds the linear index from the last dimension down. Counts {3, 4} and index {2, 1} give 0
    // * 4 + 1 = 1, then 1 * 3 + 2 = 5.
    for (int i = dim - 1; i >= 0; --i) {
        // The unsigned comparison also catches a negative index.
        FUZZY_ASSERT_TEXT(static_cast<unsigned>(index[i]) < static_cast<unsigned>(m_membNum[i]),
                          "index[i] < m_membNum[i]", kSource);
        linear = linear * m_membNum[i] + index[i];
    }
    FUZZY_ASSERT(m_membDeg != NULL, kSource);
    return m_membDeg[linear];
}

double CFuzzyDiscreteSet::getMembDeg(double* member) const
{
    const int dim = m_universe->m_dim;
    if (dim == 1) {
        FUZZY_ASSERT(m_universe->m_bounds->low <= *member && *member <= m_universe->m_bounds->high,
                     kSource);
        const double low = m_universe->m_bounds->low;
        const double high = m_universe->m_bounds->high;
        const int n = m_membNum[0];
        // Example: on [0, 10] with 11 points, 2.5 gives p 2.5, e 2, t .5, the mean of degrees 2
        // and 3. A p of 0 or below reads point 0, and a p of n - 1 or above reads the last point.
        const double p = (*member - low) * (n - 1) / (high - low);
        int e = 0;
        double t = 0;
        if (p >= n - 1) {
            e = n - 1;
        } else if (p > 0) {
            e = static_cast<int>(std::floor(p));
            t = p - e;
        }
        // Reached at the last point, and for every point when n is 1.
        if (e + 1 >= n)
            return getMembDegI(&e);
        int next = e + 1;
        return (1 - t) * getMembDegI(&e) + t * getMembDegI(&next);
    }
    std::vector<int> k(static_cast<size_t>(dim));
    // Each coordinate rounds to the nearest grid index; getMembDegI asserts that the index is in
    // range.
    for (int j = 0; j < dim; ++j) {
        const TInterval& b = m_universe->m_bounds[j];
        k[j] = static_cast<int>(
            std::floor((member[j] - b.low) * (m_membNum[j] - 1) / (b.high - b.low) + 0.5));
    }
    return getMembDegI(k.data());
}

CAlphaCut CFuzzyDiscreteSet::getACut(double) const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    return CAlphaCut(0.0, 1.0);
}

int CFuzzyDiscreteSet::getLeftSuppI() const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    // NaN compares unequal to 0, so it counts as support.
    for (int i = 0; i < m_totalMembNum; ++i)
        if (getMembDegI(&i) != 0)
            return i;
    return m_totalMembNum;
}

int CFuzzyDiscreteSet::getRightSuppI() const
{
    FUZZY_ASSERT(m_universe->m_dim == 1, kSource);
    for (int i = m_totalMembNum - 1; i >= 0; --i)
        if (getMembDegI(&i) != 0)
            return i;
    return -1;
}

// An odometer: counts {2, 3} take {1, 0} to {0, 1}, and take {1, 2} to {0, 0} with 0 returned.
int CFuzzyDiscreteSet::getNextI(int* index) const
{
    const int dim = m_universe->m_dim;
    for (int i = 0; i < dim; ++i) {
        if (++index[i] < m_membNum[i])
            return 1;
        index[i] = 0;
    }
    return 0;
}

CFuzzyDiscreteSet& CFuzzyDiscreteSet::operator=(CFuzzyDiscreteSet& other)
{
    if (this == &other)
        return *this;
    // This set's arrays are freed first, so both branches fill empty members.
    dealloc();
    if (other.isTemp()) {
        copy(other);
        // Clearing before the delete keeps the source's destructor from freeing the arrays just
        // taken over. A temporary source must therefore be heap-allocated.
        other.clear();
        delete &other;
    } else {
        deepCopy(other);
    }
    return *this;
}

// Afterwards both sets name the same arrays, so one of them must be cleared before either is
// destroyed, as operator= does.
void CFuzzyDiscreteSet::copy(CFuzzyDiscreteSet& other)
{
    m_universe = other.m_universe;
    m_membNum = other.m_membNum;
    m_membDeg = other.m_membDeg;
    m_totalMembNum = other.m_totalMembNum;
}

double CFuzzyDiscreteSet::getSigmaCount() const
{
    double sum = 0;
    if (m_membDeg)
        for (int i = 0; i < m_totalMembNum; ++i)
            sum += m_membDeg[i];
    return sum;
}

double CFuzzyDiscreteSet::getSquare() const
{
    double sum = 0;
    if (m_membDeg)
        for (int i = 0; i < m_totalMembNum; ++i)
            sum += m_membDeg[i] * m_membDeg[i];
    return sum;
}

int CFuzzyDiscreteSet::isFuzzySubset(const CFuzzyDiscreteSet* other) const
{
    // Different universes, totals or per-dimension counts are incomparable.
    if (!(*m_universe == *other->m_universe) || m_totalMembNum != other->m_totalMembNum)
        return -100;
    const int dim = m_universe->m_dim;
    for (int i = 0; i < dim; ++i)
        if (m_membNum[i] != other->m_membNum[i])
            return -100;

    // Walks every grid point and tells whether test holds at all of them.
    auto everywhere = [&](auto test) {
        std::vector<int> index(static_cast<size_t>(dim), 0);
        // Both sets are read at the same index vector, advanced by getNextI in storage order.
        for (int p = 0; p < m_totalMembNum; ++p) {
            if (!test(getMembDegI(index.data()), other->getMembDegI(index.data())))
                return false;
            getNextI(index.data());
        }
        return true;
    };
    // Equality is tested first, so equal sets give 0 rather than 1. Example: {.2, .5} against {.3,
    // .5} fails equality but passes the next test, giving 1.
    if (everywhere([](double a, double b) { return a == b; }))
        return 0;
    if (everywhere([](double a, double b) { return !(b < a); }))
        return 1;
    if (everywhere([](double a, double b) { return !(b > a); }))
        return -1;
    return -100;
}

std::ostream& operator<<(std::ostream& out, const CFuzzyDiscreteSet& set)
{
    // Bounds are printed for one dimension only.
    if (set.m_universe->m_dim == 1)
        out << "low = " << set.m_universe->m_bounds->low
            << "  high = " << set.m_universe->m_bounds->high << "\n";
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(3);
    std::vector<int> index(static_cast<size_t>(set.m_universe->m_dim), 0);
    for (int p = 0; p < set.m_totalMembNum; ++p) {
        out << set.getMembDegI(index.data()) << " ";
        // A line break follows every tenth degree.
        if ((p + 1) % 10 == 0)
            out << "\n";
        set.getNextI(index.data());
    }
    out << "\n";
    out.unsetf(std::ios::floatfield);
    // The fixed-notation flag is removed and the precision is set to 6 on return, whatever it was
    // before the call.
    out.precision(6);
    return out;
}
