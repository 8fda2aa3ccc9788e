/*
 * CArray is a growable array of plain values whose SetSize has CPtrArray's four cases: free at
 * size zero, exact first allocation, reuse within capacity, and growth through
 * array_grown_capacity. SetSize and RemoveAt call ConstructElements and DestructElements as
 * elements enter and leave use. References from ElementAt or operator[] point into the buffer, so
 * any growth leaves them dangling.
 */
#pragma once

#include <cstring>
#include <type_traits>

#include "fuzzy/base/array_growth.h"
#include "fuzzy/base/fuzzy_assert.h"

// Element hooks of CArray: new elements are built, leaving ones destroyed.
template <class TYPE> inline void ConstructElements(TYPE* p, int n)
{
    // The elements already exist from new[]; assigning TYPE() resets them, so an arithmetic
    // element starts at zero.
    for (int i = 0; i < n; ++i)
        p[i] = TYPE();
}

// Does nothing: the static_assert below admits only trivially copyable types, whose destructor is
// trivial.
template <class TYPE> inline void DestructElements(TYPE*, int) { }

// Growable array of plain values, with the operations and growth policy of
// CPtrArray. Elements are moved bytewise, so TYPE must be trivially copyable.
template <class TYPE, class ARG_TYPE> class CArray {
    // Required because growth and RemoveAt move elements with memcpy and memmove.
    static_assert(std::is_trivially_copyable<TYPE>::value, "CArray holds plain values");

public:
    CArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) { }
    ~CArray()
    {
        if (m_pData != nullptr) {
            DestructElements<TYPE>(m_pData, m_nSize);
            delete[] m_pData;
        }
    }
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return m_nSize; }
    // Returns a copy, which outlives later growth of the buffer.
    TYPE GetAt(int nIndex) const
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize, "fuzzy/array");
        return m_pData[nIndex];
    }
    TYPE& ElementAt(int nIndex)
    {
        FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize, "fuzzy/array");
        return m_pData[nIndex];
    }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }

    void SetSize(int nNewSize, int nGrowBy = -1);
    int Add(ARG_TYPE newElement)
    {
        int nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        FUZZY_ASSERT(nIndex >= 0, "fuzzy/array");
        // The argument may refer into this array's buffer, which growing frees.
        const TYPE value = newElement;
        if (nIndex >= m_nSize)
            SetSize(nIndex + 1, -1);
        m_pData[nIndex] = value;
    }
    void RemoveAt(int nIndex, int nCount = 1);
    void RemoveAll() { SetSize(0, -1); }

    TYPE* m_pData; // owned buffer of m_nMaxSize elements, NULL when empty
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy; // 0: the step depends on the current size
};

template <class TYPE, class ARG_TYPE>
void CArray<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    FUZZY_ASSERT(nNewSize >= 0, "fuzzy/array");
    if (nGrowBy != -1)
        m_nGrowBy = nGrowBy;

    // Size zero frees the buffer and drops capacity to zero.
    if (nNewSize == 0) {
        if (m_pData != nullptr) {
            DestructElements<TYPE>(m_pData, m_nSize);
            delete[] m_pData;
            m_pData = nullptr;
        }
        m_nSize = m_nMaxSize = 0;
    } else if (m_pData == nullptr) {
        m_pData = new TYPE[nNewSize];
        ConstructElements<TYPE>(m_pData, nNewSize);
        m_nSize = m_nMaxSize = nNewSize;
    } else if (nNewSize <= m_nMaxSize) {
        // Slots dropped by a shrink keep their values until regrown, then are reset: a size-4
        // array shrunk to 2 and grown to 3 has element 2 equal to TYPE().
        if (nNewSize > m_nSize)
            ConstructElements<TYPE>(m_pData + m_nSize, nNewSize - m_nSize);
        else if (m_nSize > nNewSize)
            DestructElements<TYPE>(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    } else {
        const int nNewMax = array_grown_capacity(m_nMaxSize, m_nSize, m_nGrowBy, nNewSize);
        // The new capacity must be no smaller than the old.
        FUZZY_ASSERT(nNewMax >= m_nMaxSize, "fuzzy/array");
        TYPE* pNewData = new TYPE[nNewMax];
        if (m_nSize > 0)
            std::memcpy(static_cast<void*>(pNewData), m_pData,
                        static_cast<size_t>(m_nSize) * sizeof(TYPE));
        FUZZY_ASSERT(nNewSize > m_nSize, "fuzzy/array");
        ConstructElements<TYPE>(pNewData + m_nSize, nNewSize - m_nSize);
        delete[] m_pData;
        m_pData = pNewData;
        m_nSize = nNewSize;
        m_nMaxSize = nNewMax;
    }
}

template <class TYPE, class ARG_TYPE> void CArray<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
    FUZZY_ASSERT(nIndex >= 0, "fuzzy/array");
    FUZZY_ASSERT(nCount >= 0, "fuzzy/array");
    FUZZY_ASSERT(nIndex + nCount <= m_nSize, "fuzzy/array");
    int nMoveCount = m_nSize - (nIndex + nCount);
    // Capacity is kept. Example: size 5, RemoveAt(1, 2) moves elements 3 and 4 to 1 and 2 and
    // leaves size 3.
    DestructElements<TYPE>(m_pData + nIndex, nCount);
    if (nMoveCount > 0)
        std::memmove(static_cast<void*>(m_pData + nIndex), m_pData + nIndex + nCount,
                     static_cast<size_t>(nMoveCount) * sizeof(TYPE));
    m_nSize -= nCount;
}
