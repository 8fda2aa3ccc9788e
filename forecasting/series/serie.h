#pragma once

// A series of known values with range-checked, virtual element access: the
// base of every series and every forecasting model.

#include "numerics/linalg/double_vector.h"

#include <iosfwd>

namespace norva {
namespace data {

class Serie {
public:
    Serie() = default;
    explicit Serie(const doubleVector& v);
    Serie(const Serie& other);
    virtual ~Serie() = default;

    // Replaces the values through the virtual setValues, so assigning to a
    // predictor makes it untrained. Self-assignment changes nothing.
    Serie& operator=(const Serie& s);

    // The number of known values.
    unsigned size() const { return values.size(); }
    doubleVector& getValues() { return values; }
    const doubleVector& getValues() const { return values; }

    virtual void setValues(const doubleVector& v);
    // Both throw std::out_of_range for t not below size().
    virtual double getValue(unsigned t);
    virtual void setValue(unsigned t, double x);
    // getValue(t).
    virtual double operator[](unsigned t);
    // One past the last index this object answers with a value of its own.
    virtual unsigned end() const;
    // Throws std::out_of_range "Index t out of range <0, size()-1>".
    virtual void checkRange(unsigned t) const;

    // Reads the values with load_all_data (replacing them without
    // setValues); writes them in the vector text form.
    std::istream& readFromStream(std::istream& is);
    std::ostream& writeToStream(std::ostream& os);

protected:
    doubleVector values;
};

std::istream& operator>>(std::istream& is, Serie& s);
std::ostream& operator<<(std::ostream& os, Serie& s);

// The most values a series holds.
constexpr unsigned max_serie_length = 1000;

// Reads numbers in the stream's own format, at most max_serie_length, up
// to the first read that fails (which stores nothing and leaves the stream
// failed); v becomes exactly the numbers read.
std::istream& load_all_data(std::istream& is, doubleVector& v);

} // namespace data
} // namespace norva
