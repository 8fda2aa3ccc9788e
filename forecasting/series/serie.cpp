/*
 * Stores known values in a doubleVector and reads and writes them only through range-checked
 * virtual members. Derived series change element access or react to new values through these
 * overrides. The stream operators forward to readFromStream and writeToStream, and load_all_data
 * does the reading.
 */
#include "forecasting/series/serie.h"

#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace norva {
namespace data {

Serie::Serie(const doubleVector& v) : values(v) { }

Serie::Serie(const Serie& other) : values(other.values) { }

Serie& Serie::operator=(const Serie& s)
{
    // The self-check skips the work. Going through the virtual setValues lets derived classes
    // reset their own state.
    if (&s != this)
        setValues(s.values);
    return *this;
}

void Serie::setValues(const doubleVector& v) { values.resize(v); }

double Serie::getValue(unsigned t)
{
    checkRange(t);
    return values[t];
}

void Serie::setValue(unsigned t, double x)
{
    checkRange(t);
    values[t] = x;
}

// Routed through the virtual getValue, so an override of getValue also changes indexing.
double Serie::operator[](unsigned t) { return getValue(t); }

unsigned Serie::end() const { return size(); }

void Serie::checkRange(unsigned t) const
{
    if (t < size())
        return;
    // The last index is unsigned 32-bit: an empty series writes 4294967295.
    const unsigned last = size() - 1u;
    std::ostringstream msg;
    msg.imbue(std::locale::classic());
    // For t = 7 on a three-value series this reads "Index 7 out of range <0, 2>".
    msg << "Index " << t << " out of range <" << 0 << ", " << last << ">";
    throw std::out_of_range(msg.str());
}

std::istream& Serie::readFromStream(std::istream& is) { return load_all_data(is, values); }

std::ostream& Serie::writeToStream(std::ostream& os) { return os << values; }

std::istream& operator>>(std::istream& is, Serie& s) { return s.readFromStream(is); }

std::ostream& operator<<(std::ostream& os, Serie& s) { return s.writeToStream(os); }

std::istream& load_all_data(std::istream& is, doubleVector& v)
{
    std::vector<double> read;
    double x;
    // The size test comes first, so once 1000 numbers are read the next one is not consumed and
    // the stream stays good.
    while (read.size() < max_serie_length && is >> x)
        read.push_back(x);
    doubleVector result(static_cast<unsigned>(read.size()));
    for (unsigned i = 0; i < result.size(); ++i)
        result[i] = read[i];
    // v changes only after reading ends, to exactly the numbers read.
    v.resize(result);
    return is;
}

} // namespace data
} // namespace norva
