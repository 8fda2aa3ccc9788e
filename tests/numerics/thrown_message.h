#pragma once

#include <stdexcept>
#include <string>

// The text of the std::domain_error that f throws, or a marker when it
// throws none, so that a test can compare the exact message.
template <class F> std::string thrown_domain_error(F f)
{
    try {
        f();
    } catch (std::domain_error const& e) {
        return e.what();
    }
    return "no std::domain_error";
}
