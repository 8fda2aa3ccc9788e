#pragma once

#include <cstring>

// A user term or operator with its names. Owns the names (each new[]'d),
// their NULL-terminated list (new[]'d) and the element (deleted with delete).
// The first name is the one written out; every name is read in expressions.
template <class T> class CNamedElement {
public:
    // Copies name and, when not NULL, name2.
    CNamedElement(T* element, const char* name, const char* name2) : m_element(element)
    {
        m_names = new char*[3];
        m_names[0] = copyName(name);
        m_names[1] = name2 ? copyName(name2) : nullptr;
        m_names[2] = nullptr;
    }
    // Adopts names: a new[]'d NULL-terminated list of new[]'d names.
    CNamedElement(T* element, char** names) : m_names(names), m_element(element) { }
    ~CNamedElement()
    {
        for (char** n = m_names; n && *n; ++n)
            delete[] * n;
        delete[] m_names;
        delete m_element;
    }
    CNamedElement(const CNamedElement&) = delete;
    CNamedElement& operator=(const CNamedElement&) = delete;

    const char* firstName() const { return m_names && m_names[0] ? m_names[0] : ""; }

    char** m_names;
    T* m_element;

private:
    static char* copyName(const char* s)
    {
        const std::size_t n = std::strlen(s);
        char* copy = new char[n + 1];
        std::memcpy(copy, s, n + 1);
        return copy;
    }
};
