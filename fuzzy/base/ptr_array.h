#pragma once

// Growable array of untyped pointers. The array never owns the objects its
// elements point to: whoever fills it deletes them.

class CPtrArray {
public:
    CPtrArray();
    ~CPtrArray();
    CPtrArray(const CPtrArray&) = delete;
    CPtrArray& operator=(const CPtrArray&) = delete;

    int GetSize() const { return m_nSize; }
    void* GetAt(int nIndex) const;
    void*& ElementAt(int nIndex);
    void*& operator[](int nIndex) { return ElementAt(nIndex); }
    void* operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, void* p);

    void SetSize(int nNewSize, int nGrowBy = -1);
    int Add(void* p);
    void SetAtGrow(int nIndex, void* p);
    void InsertAt(int nIndex, void* p, int nCount = 1);
    void InsertAt(int nStartIndex, CPtrArray* pNewArray);
    void RemoveAt(int nIndex, int nCount = 1);
    void RemoveAll();
    int Append(const CPtrArray& src);
    void Copy(const CPtrArray& src);
    void FreeExtra();

    void** m_pData; // owned buffer of m_nMaxSize elements, NULL when empty
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy; // 0: the step depends on the current size
};

// Typed view of a pointer array: element access as TYPE (a pointer type);
// every other operation is the base's.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS {
public:
    CTypedPtrArray() = default;
    ~CTypedPtrArray() = default;

    TYPE& operator[](int nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::operator[](nIndex)); }
    TYPE operator[](int nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
};
