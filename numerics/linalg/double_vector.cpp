/*
 * Implements the vector views' copying, reductions, arithmetic and text input and output, the
 * owning vector, and pl, pq and du, which finish the LU and QR solves by passing raw storage to
 * the dense kernels. Size checks in the anonymous namespace throw std::domain_error before
 * anything is written. The free operators return new owning vectors, while pl and pq change the
 * view in place and return it, so a solve chains into du, which builds a fresh vector of the
 * matrix's column count.
 */
#include "numerics/linalg/double_vector.h"

#include "numerics/linalg/dense_kernels.h"
#include "numerics/linalg/double_matrix.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace {

const char* const kSizeMismatch = "Sizes of vectors have to be equal.";

void require_same_size(const doubleSubVector& v, const doubleSubVector& w)
{
    if (v.size() != w.size())
        throw std::domain_error(kSizeMismatch);
}

void require_not_empty(const doubleSubVector& v)
{
    if (v.size() == 0)
        throw std::domain_error("Vector is empty.");
}

void require_rhs_for(const doubleSubVector& b, const doubleSubMatrix& m)
{
    if (b.size() != m.nRows())
        throw std::domain_error("Vector size does not match the number of matrix rows.");
}

// v's values in index order, copied straight from its storage.
std::vector<double> values_of(const doubleSubVector& v)
{
    const norva::linalg::StridedVector s = norva::linalg::Storage::of(v);
    if (s.stride == 1)
        return std::vector<double>(s.base, s.base + s.size);
    std::vector<double> r;
    r.reserve(s.size);
    for (unsigned i = 0; i < s.size; ++i)
        r.push_back(s.base[i * s.stride]);
    return r;
}

} // namespace

// ---- doubleSubVector ------------------------------------------------------

doubleSubVector& doubleSubVector::operator=(const doubleSubVector& other)
{
    if (this == &other)
        return *this;
    require_same_size(*this, other);
    // Through a temporary, so overlapping views copy correctly.
    const std::vector<double> values = values_of(other);
    for (unsigned i = 0; i < length_; ++i)
        (*this)[i] = values[i];
    return *this;
}

double doubleSubVector::sum() const
{
    double s = 0.0;
    for (unsigned i = 0; i < length_; ++i)
        s += (*this)[i];
    return s;
}

double doubleSubVector::dot(const doubleSubVector& w) const
{
    require_same_size(*this, w);
    double s = 0.0;
    for (unsigned i = 0; i < length_; ++i)
        s += (*this)[i] * w[i];
    return s;
}

doubleSubVector& doubleSubVector::ramp()
{
    for (unsigned i = 0; i < length_; ++i)
        (*this)[i] = static_cast<double>(i);
    return *this;
}

unsigned doubleSubVector::min() const
{
    require_not_empty(*this);
    // Strict comparison keeps the first of equal values; an empty vector throws, having no index
    // to return.
    unsigned best = 0;
    for (unsigned i = 1; i < length_; ++i)
        if ((*this)[i] < (*this)[best])
            best = i;
    return best;
}

unsigned doubleSubVector::max() const
{
    require_not_empty(*this);
    unsigned best = 0;
    for (unsigned i = 1; i < length_; ++i)
        if ((*this)[i] > (*this)[best])
            best = i;
    return best;
}

// Permutes the right-hand side: element i becomes the old element perm[i].
// Checks the permutation before it changes anything.
static void apply_permutation(const norva::linalg::StridedVector& b, const offsetVector& perm)
{
    const unsigned n = b.size;
    if (perm.size() != n)
        throw std::domain_error("Permutation size does not match the vector size.");
    for (unsigned i = 0; i < n; ++i)
        if (perm[i] >= n)
            throw std::out_of_range("Permutation index out of range.");
    // The old values are copied out first because a new value may come from a position already
    // overwritten: perm (2, 0, 1) turns (a, b, c) into (c, a, b).
    std::vector<double> old(n);
    for (unsigned i = 0; i < n; ++i)
        old[i] = b.base[i * b.stride];
    for (unsigned i = 0; i < n; ++i)
        b.base[i * b.stride] = old[perm[i]];
}

doubleSubVector& doubleSubVector::pl(const offsetVector& perm, const doubleSubMatrix& LU)
{
    require_rhs_for(*this, LU);
    const norva::linalg::StridedVector b = norva::linalg::Storage::of(*this);
    apply_permutation(b, perm);
    // L has a unit diagonal, so there is no division and b[0] stays as it is.
    norva::linalg::forward_substitute(norva::linalg::Storage::of(LU), b);
    return *this;
}

doubleSubVector& doubleSubVector::pq(const offsetVector& perm, const doubleSubMatrix& QR)
{
    require_rhs_for(*this, QR);
    const norva::linalg::StridedVector b = norva::linalg::Storage::of(*this);
    apply_permutation(b, perm);
    // Applies reflection 0 first, leaving Q' P b for du to solve against R.
    norva::linalg::qr_reflect(norva::linalg::Storage::of(QR), b);
    return *this;
}

doubleVector doubleSubVector::du(const doubleSubMatrix& U) const
{
    require_rhs_for(*this, U);
    // back_substitute writes straight into x's contiguous buffer; with a QR factor of more rows
    // than columns only the first nCols values of b are read and the rest are not used.
    doubleVector x(U.nCols());
    norva::linalg::back_substitute(norva::linalg::Storage::of(U), norva::linalg::Storage::of(*this),
                                   x.base_);
    return x;
}

// ---- doubleVector ---------------------------------------------------------

doubleVector::doubleVector(unsigned n) : data_(n, 0.0) { sync(); }

doubleVector::doubleVector(unsigned n, double x) : data_(n, x) { sync(); }

// The base is default-built, not copied, so this vector's view points at its own buffer after
// sync.
doubleVector::doubleVector(const doubleVector& other) : doubleSubVector(), data_(other.data_)
{
    sync();
}

doubleVector::doubleVector(const doubleSubVector& other) : data_(values_of(other)) { sync(); }

doubleVector::doubleVector(doubleVector&& other) noexcept
    : doubleSubVector(), data_(std::move(other.data_))
{
    // sync binds the moved buffer; other is then cleared and rebound so its view no longer reaches
    // that buffer.
    sync();
    other.data_.clear();
    other.sync();
}

doubleVector& doubleVector::operator=(const doubleVector& other)
{
    doubleSubVector::operator=(other);
    return *this;
}

doubleVector& doubleVector::operator=(const doubleSubVector& other)
{
    doubleSubVector::operator=(other);
    return *this;
}

void doubleVector::resize(unsigned n)
{
    data_.assign(n, 0.0);
    sync();
}

void doubleVector::resize(const doubleSubVector& v)
{
    // Values are taken out before the swap, so v may view this vector's own storage.
    if (&v == this)
        return;
    std::vector<double> values = values_of(v);
    data_.swap(values);
    sync();
}

// ---- free operations ------------------------------------------------------

namespace {

template <class Op>
doubleVector elementwise(const doubleSubVector& v, const doubleSubVector& w, Op op)
{
    require_same_size(v, w);
    doubleVector r(v.size());
    for (unsigned i = 0; i < v.size(); ++i)
        r[i] = op(v[i], w[i]);
    return r;
}

template <class Op> doubleVector with_scalar(const doubleSubVector& v, Op op)
{
    doubleVector r(v.size());
    for (unsigned i = 0; i < v.size(); ++i)
        r[i] = op(v[i]);
    return r;
}

} // namespace

doubleVector operator+(const doubleSubVector& v, const doubleSubVector& w)
{
    return elementwise(v, w, [](double a, double b) { return a + b; });
}

doubleVector operator-(const doubleSubVector& v, const doubleSubVector& w)
{
    return elementwise(v, w, [](double a, double b) { return a - b; });
}

doubleVector operator/(const doubleSubVector& v, const doubleSubVector& w)
{
    return elementwise(v, w, [](double a, double b) { return a / b; });
}

doubleVector operator+(const doubleSubVector& v, double x)
{
    return with_scalar(v, [x](double a) { return a + x; });
}

doubleVector operator*(const doubleSubVector& v, double x)
{
    return with_scalar(v, [x](double a) { return a * x; });
}

doubleVector operator/(const doubleSubVector& v, double x)
{
    return with_scalar(v, [x](double a) { return a / x; });
}

doubleVector abs(const doubleSubVector& v)
{
    return with_scalar(v, [](double a) { return std::fabs(a); });
}

// Throws std::domain_error on an empty vector through v.max().
double max(const doubleSubVector& v) { return v[v.max()]; }

std::istream& operator>>(std::istream& is, doubleSubVector& v)
{
    for (unsigned i = 0; i < v.size(); ++i) {
        double x;
        // Reading stops at the first failed extraction; later elements keep their values and the
        // stream stays failed for the caller to see.
        if (!(is >> x))
            break;
        v[i] = x;
    }
    return is;
}

// Lets a temporary view, such as a matrix row m[i], be read into directly.
std::istream& operator>>(std::istream& is, doubleSubVector&& v) { return is >> v; }

std::ostream& operator<<(std::ostream& os, const doubleSubVector& v)
{
    // The width word packs the field width in its low 16 bits and the values per line in the next
    // 16, 4 when zero; a word of (3 << 16) | 10 prints three values of width 10 per line.
    // Resetting it now keeps the packed word off the next output even when the vector is empty.
    const unsigned long word = static_cast<unsigned long>(os.width());
    os.width(0);
    const std::streamsize width = static_cast<std::streamsize>(word & 0xFFFFu);
    unsigned long perLine = (word >> 16) & 0xFFFFu;
    if (perLine == 0)
        perLine = 4;
    for (unsigned i = 0; i < v.size(); ++i) {
        os.width(width);
        os << v[i];
        // A newline follows every perLine-th value and the last one, so five values at four per
        // line end lines after the fourth and the fifth.
        const bool lineEnd = (i + 1) % perLine == 0 || i + 1 == v.size();
        os << (lineEnd ? '\n' : ' ');
    }
    return os;
}

// ---- offsetVector ---------------------------------------------------------

offsetVector& offsetVector::ramp()
{
    // The identity permutation, which lud starts from.
    for (unsigned i = 0; i < size(); ++i)
        idx_[i] = i;
    return *this;
}
