/*
 * Makes the C locale once and switches the calling thread to it for a guard's life; if making it
 * fails, the guard does nothing.
 */
#include "numerics/text/c_locale.h"

namespace norva {

locale_t c_locale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

ThreadCLocale::ThreadCLocale()
{
    if (c_locale() != locale_t(0))
        m_previous = uselocale(c_locale());
}

ThreadCLocale::~ThreadCLocale()
{
    if (m_previous != locale_t(0))
        uselocale(m_previous);
}

} // namespace norva
