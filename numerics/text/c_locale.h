#pragma once

// The "C" locale for conversions that must not depend on the process
// locale: numbers in files and texts are read and written the same
// whatever LC_NUMERIC says.

#include <locale.h>

namespace norva {

// A handle for strtod_l, strtof_l and the like. Made on first use and kept
// for the life of the process; never freed by the caller.
locale_t c_locale();

// Makes this thread's locale the C one for the guard's life (for printf and
// scanf, which take no locale), then gives back the one it had. Other
// threads are not affected.
class ThreadCLocale {
public:
    ThreadCLocale();
    ~ThreadCLocale();
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;

private:
    locale_t m_previous = locale_t(0);
};

} // namespace norva
