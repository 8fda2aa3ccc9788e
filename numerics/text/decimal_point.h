#pragma once

// Reading and writing numbers with a chosen decimal separator. A stream gets
// a locale whose only change from the classic "C" locale is the decimal
// point, so its ordinary number input and output use that character:
//     in >> norva::decimal_point(',') >> x;    // reads "12,5" as 12.5
//     out << norva::decimal_point(',') << 0.25; // writes "0,25"
// The process locale never leaks into such a stream.

#include <ios>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>

namespace norva {

// The default separator of decimal_point(); initially ','.
extern char global_decimal_point;

// Stream manipulator holding one separator character.
class decimal_point {
public:
    decimal_point() : c_(global_decimal_point) { }
    explicit decimal_point(char c) : c_(c) { }
    char value() const { return c_; }

private:
    char c_;
};

// numpunct facet that changes only the decimal point; grouping, thousands
// separator and the names of true and false stay the classic ones.
template <class CharT> class custom_decimal_separator : public std::numpunct<CharT> {
public:
    // refs as for std::locale::facet: 0 lets the receiving locale own it.
    custom_decimal_separator(CharT c, std::size_t refs) : std::numpunct<CharT>(refs), c_(c) { }
    ~custom_decimal_separator() override = default;

protected:
    CharT do_decimal_point() const override { return c_; }

private:
    CharT c_;
};

// Imbues s with the classic locale with c as decimal point. The stream
// keeps it until it is imbued again; a failed stream stays failed.
void set_decimal_separator(std::ios_base& s, char c);

// Found by argument-dependent lookup; they read or write no characters.
std::istream& operator>>(std::istream& is, decimal_point p);
std::ostream& operator<<(std::ostream& os, decimal_point p);

char decimal_separator();
void decimal_separator(char c);

// The value written after decimal_point() into a fresh string stream.
template <class T> std::string real_to_string(T value)
{
    std::ostringstream os;
    os << decimal_point() << value;
    return os.str();
}

// s padded with blanks to width characters; unchanged when already as long.
std::string append_spaces_to_width(std::string s, unsigned width);

// s without its blanks (character 32); tabs and other white space stay.
std::string remove_spaces(std::string s);

// Console pause: prompts, waits for one key press without echo, then clears
// the error state of standard input.
void press_any_key();

} // namespace norva
