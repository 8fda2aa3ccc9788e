/*
 * Implements the untyped pointer array: a buffer of m_nMaxSize slots whose first m_nSize are in
 * use. SetSize grows, shrinks or frees the buffer, and Add, SetAtGrow, InsertAt, Append, Copy and
 * RemoveAll resize through it, so every slot they bring into use starts as NULL; FreeExtra only
 * trims spare capacity. Index checks are fatal assertions, so a bad index aborts instead of
 * returning.
 */
#include "fuzzy/base/ptr_array.h"

#include <cstring>
#include <vector>

#include "fuzzy/base/array_growth.h"
#include "fuzzy/base/fuzzy_assert.h"

namespace {
const char* const kSource = "fuzzy/array";

// memcpy, so the two ranges must not overlap; n of zero or below copies nothing.
void copyPointers(void** to, void* const* from, int n)
{
    if (n > 0)
        std::memcpy(to, from, static_cast<size_t>(n) * sizeof(void*));
}
void zeroPointers(void** p, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = nullptr;
}
} // namespace

CPtrArray::CPtrArray() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) { }

CPtrArray::~CPtrArray() { delete[] m_pData; }

void* CPtrArray::GetAt(int nIndex) const
{
    FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize, kSource);
    return m_pData[nIndex];
}

void*& CPtrArray::ElementAt(int nIndex)
{
    FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize, kSource);
    return m_pData[nIndex];
}

void CPtrArray::SetAt(int nIndex, void* p)
{
    FUZZY_ASSERT(nIndex >= 0 && nIndex < m_nSize, kSource);
    m_pData[nIndex] = p;
}

// nGrowBy of -1 keeps the current step. A shrink within capacity keeps the buffer and leaves the
// dropped slots untouched; they are reset to NULL only when a later call brings them back into
// use.
void CPtrArray::SetSize(int nNewSize, int nGrowBy)
{
    FUZZY_ASSERT(nNewSize >= 0, kSource);
    if (nGrowBy != -1)
        m_nGrowBy = nGrowBy;

    if (nNewSize == 0) {
        delete[] m_pData;
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    } else if (m_pData == nullptr) {
        // The first allocation is exact.
        m_pData = new void*[nNewSize];
        zeroPointers(m_pData, nNewSize);
        m_nSize = m_nMaxSize = nNewSize;
    } else if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize)
            zeroPointers(m_pData + m_nSize, nNewSize - m_nSize);
        m_nSize = nNewSize;
    } else {
        // The capacity comes from array_grown_capacity given the old capacity, size, step and
        // requested size, and must be no smaller than the old capacity.
        const int nNewMax = array_grown_capacity(m_nMaxSize, m_nSize, m_nGrowBy, nNewSize);
        FUZZY_ASSERT(nNewMax >= m_nMaxSize, kSource);
        void** pNewData = new void*[nNewMax];
        copyPointers(pNewData, m_pData, m_nSize);
        FUZZY_ASSERT(nNewSize > m_nSize, kSource);
        zeroPointers(pNewData + m_nSize, nNewSize - m_nSize);
        delete[] m_pData;
        m_pData = pNewData;
        m_nSize = nNewSize;
        m_nMaxSize = nNewMax;
    }
}

int CPtrArray::Add(void* p)
{
    int nIndex = m_nSize;
    SetAtGrow(nIndex, p);
    return nIndex;
}

void CPtrArray::SetAtGrow(int nIndex, void* p)
{
    FUZZY_ASSERT(nIndex >= 0, kSource);
    if (nIndex >= m_nSize)
        SetSize(nIndex + 1, -1);
    m_pData[nIndex] = p;
}

// Example: on size 3, InsertAt(1, p, 2) grows to 5, shifts elements 1 and 2 up to 3 and 4, then
// stores p in 1 and 2. InsertAt(5, p, 2) on size 3 leaves slots 3 and 4 NULL and fills 5 and 6.
void CPtrArray::InsertAt(int nIndex, void* p, int nCount)
{
    FUZZY_ASSERT(nIndex >= 0, kSource);
    FUZZY_ASSERT(nCount > 0, kSource);
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        std::memmove(m_pData + nIndex + nCount, m_pData + nIndex,
                     static_cast<size_t>(nOldSize - nIndex) * sizeof(void*));
    }
    FUZZY_ASSERT(nIndex + nCount <= m_nSize, kSource);
    for (int i = 0; i < nCount; ++i)
        m_pData[nIndex + i] = p;
}

void CPtrArray::InsertAt(int nStartIndex, CPtrArray* pNewArray)
{
    FUZZY_ASSERT(pNewArray != NULL, kSource);
    FUZZY_ASSERT(nStartIndex >= 0, kSource);
    int n = pNewArray->GetSize();
    if (n > 0) {
        // Take the elements first: pNewArray may be this array.
        std::vector<void*> items(pNewArray->m_pData, pNewArray->m_pData + n);
        // items[0] is only a placeholder fill; the loop then gives each slot its own element.
        InsertAt(nStartIndex, items[0], n);
        for (int i = 0; i < n; ++i)
            m_pData[nStartIndex + i] = items[i];
    }
}

// Capacity is kept. Example: size 5, RemoveAt(1, 2) moves elements 3 and 4 down to 1 and 2 and
// leaves size 3.
void CPtrArray::RemoveAt(int nIndex, int nCount)
{
    FUZZY_ASSERT(nIndex >= 0, kSource);
    FUZZY_ASSERT(nCount >= 0, kSource);
    FUZZY_ASSERT(nIndex + nCount <= m_nSize, kSource);
    int nMoveCount = m_nSize - (nIndex + nCount);
    if (nMoveCount > 0)
        std::memmove(m_pData + nIndex, m_pData + nIndex + nCount,
                     static_cast<size_t>(nMoveCount) * sizeof(void*));
    m_nSize -= nCount;
}

void CPtrArray::RemoveAll() { SetSize(0, -1); }

// Returns the old size, which is the index of the first appended element.
int CPtrArray::Append(const CPtrArray& src)
{
    FUZZY_ASSERT(this != &src, kSource);
    int nOldSize = m_nSize;
    if (src.m_nSize > 0) {
        SetSize(m_nSize + src.m_nSize, -1);
        copyPointers(m_pData + nOldSize, src.m_pData, src.m_nSize);
    }
    return nOldSize;
}

// An empty source frees this array's buffer through SetSize(0).
void CPtrArray::Copy(const CPtrArray& src)
{
    FUZZY_ASSERT(this != &src, kSource);
    SetSize(src.m_nSize, -1);
    copyPointers(m_pData, src.m_pData, src.m_nSize);
}

// An empty array ends with no buffer at all.
void CPtrArray::FreeExtra()
{
    if (m_nSize == m_nMaxSize)
        return;
    void** pNewData = nullptr;
    if (m_nSize > 0) {
        pNewData = new void*[m_nSize];
        copyPointers(pNewData, m_pData, m_nSize);
    }
    delete[] m_pData;
    m_pData = pNewData;
    m_nMaxSize = m_nSize;
}
