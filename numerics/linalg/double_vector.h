#pragma once

// Dense vectors of doubles: owning vectors, strided views, element proxies
// and index vectors. Indices are unsigned 32-bit. Element access through
// operator[] is unchecked; operations on two vectors require equal sizes and
// throw std::domain_error otherwise.

#include <iomanip>
#include <iosfwd>
#include <vector>

class doubleSubMatrix;
class offsetVector;
class doubleVector;
namespace norva {
namespace linalg {
class Storage;
}
} // namespace norva

// Writable reference to one element: reads as a double, takes a double or
// the value of another element.
class doubleSubScalar {
public:
    explicit doubleSubScalar(double* element) : p_(element) { }
    doubleSubScalar(const doubleSubScalar&) = default;

    operator double() const { return *p_; }

    doubleSubScalar& operator=(double x)
    {
        *p_ = x;
        return *this;
    }
    // Copies the value, not the reference.
    doubleSubScalar& operator=(const doubleSubScalar& other)
    {
        *p_ = *other.p_;
        return *this;
    }

    doubleSubScalar& operator+=(double x)
    {
        *p_ += x;
        return *this;
    }
    doubleSubScalar& operator-=(double x)
    {
        *p_ -= x;
        return *this;
    }
    doubleSubScalar& operator*=(double x)
    {
        *p_ *= x;
        return *this;
    }
    doubleSubScalar& operator/=(double x)
    {
        *p_ /= x;
        return *this;
    }

private:
    double* p_;
};

// View of `length` doubles starting at storage + offset, `stride` apart.
// Copying a view makes another view of the same storage; assigning to a
// view copies values into it (sizes must match; it never resizes).
class doubleSubVector {
public:
    doubleSubVector(double* storage, unsigned offset, unsigned length, int stride = 1)
        : base_(storage + offset), length_(length), stride_(stride)
    {
    }
    doubleSubVector(const doubleSubVector&) = default;
    virtual ~doubleSubVector() = default;

    // Copies other's values into this view; throws std::domain_error when
    // the sizes differ.
    doubleSubVector& operator=(const doubleSubVector& other);

    unsigned size() const { return length_; }
    unsigned extent() const { return length_; }

    // Unchecked element access.
    doubleSubScalar operator[](unsigned i)
    {
        return doubleSubScalar(base_ + static_cast<long>(i) * stride_);
    }
    double operator[](unsigned i) const { return base_[static_cast<long>(i) * stride_]; }

    double sum() const;
    // Sum of products; throws std::domain_error when the sizes differ.
    double dot(const doubleSubVector& w) const;
    // Element i becomes i (from 0).
    doubleSubVector& ramp();
    // Index of the first smallest / largest element; throw std::domain_error
    // on an empty vector.
    unsigned min() const;
    unsigned max() const;

    // Solving with a factored matrix (see doubleSubMatrix::lud / qrd):
    // pl permutes this right-hand side and forward-substitutes with the unit
    // lower triangle of LU; pq permutes it and applies the Householder
    // reflections stored in QR; du back-substitutes with the upper triangle
    // of U into U.nCols() values (0 where no row reaches). This vector must
    // have one value per row of the matrix (std::domain_error otherwise).
    doubleSubVector& pl(const offsetVector& perm, const doubleSubMatrix& LU);
    doubleSubVector& pq(const offsetVector& perm, const doubleSubMatrix& QR);
    doubleVector du(const doubleSubMatrix& U) const;

protected:
    doubleSubVector() = default;
    void rebind(double* base, unsigned length, int stride)
    {
        base_ = base;
        length_ = length;
        stride_ = stride;
    }

private:
    friend class norva::linalg::Storage;

    double* base_ = nullptr;
    unsigned length_ = 0;
    int stride_ = 1;
};

// A vector that owns its doubles (contiguous). New elements read as 0.
class doubleVector : public doubleSubVector {
public:
    doubleVector() { sync(); }
    explicit doubleVector(unsigned n);
    doubleVector(unsigned n, double x);
    doubleVector(const doubleVector& other);
    doubleVector(const doubleSubVector& other);
    doubleVector(doubleVector&& other) noexcept;

    // Copies values over this vector's length; never resizes; throws
    // std::domain_error when the sizes differ. Use resize(v) to take v's
    // size and values.
    doubleVector& operator=(const doubleVector& other);
    doubleVector& operator=(const doubleSubVector& other);

    // Drops the contents and holds n values.
    void resize(unsigned n);
    // Takes v's size and values.
    void resize(const doubleSubVector& v);

private:
    void sync() { rebind(data_.data(), static_cast<unsigned>(data_.size()), 1); }
    std::vector<double> data_;
};

// Element-wise arithmetic, each giving a new vector of v's length. The two
// operands of a vector-vector operation must have the same size
// (std::domain_error otherwise).
doubleVector operator+(const doubleSubVector& v, const doubleSubVector& w);
doubleVector operator-(const doubleSubVector& v, const doubleSubVector& w);
doubleVector operator/(const doubleSubVector& v, const doubleSubVector& w);
doubleVector operator+(const doubleSubVector& v, double x);
doubleVector operator*(const doubleSubVector& v, double x);
doubleVector operator/(const doubleSubVector& v, double x);
doubleVector abs(const doubleSubVector& v);
// Value of the first largest element; std::domain_error on an empty vector.
double max(const doubleSubVector& v);

// Reads numbers in the stream's format into v[0], v[1], ... until a read
// fails or v is full; a failed read leaves its element unchanged.
std::istream& operator>>(std::istream& is, doubleSubVector& v);
std::istream& operator>>(std::istream& is, doubleSubVector&& v);

// Writes each value in the stream's field width followed by a blank, or by
// a line break after every c-th value and after the last. The stream's
// width word holds the field width in its low 16 bits and c in the high 16
// bits (c = 4 when 0); it is read once and then reset. An empty vector
// writes nothing.
std::ostream& operator<<(std::ostream& os, const doubleSubVector& v);

// Packs a field width and a count of values per line into the width word.
inline auto setw(int width, int c) -> decltype(std::setw(0))
{
    return std::setw(width + 65536 * c);
}

// A vector of indices, used for row permutations: perm[i] is the original
// row that ends up at position i.
class offsetVector {
public:
    offsetVector() = default;
    explicit offsetVector(unsigned n) : idx_(n, 0) { }

    unsigned size() const { return static_cast<unsigned>(idx_.size()); }
    unsigned extent() const { return size(); }
    unsigned& operator[](unsigned i) { return idx_[i]; }
    unsigned operator[](unsigned i) const { return idx_[i]; }
    // Element i becomes i (the identity permutation).
    offsetVector& ramp();

private:
    std::vector<unsigned> idx_;
};
