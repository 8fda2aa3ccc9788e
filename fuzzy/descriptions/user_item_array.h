#pragma once

#include <string>

#include "fuzzy/base/errors.h"
#include "fuzzy/base/ptr_array.h"
#include "fuzzy/descriptions/named_element.h"

// The most user terms, user hedges or user connectives a description holds:
// the token readers number user items 0 to 99 and the built-in words from
// 100 on, so a 101st item would be read as a built-in word.
constexpr int kMaxUserItems = 100;

// The user items of one kind of a description, numbered from 0 in the order
// they were added. The array holds pointers; the description deletes the
// elements (see CBasicSettings).
template <class T> class CUserItemArray : private CTypedPtrArray<CPtrArray, CNamedElement<T>*> {
    using Base = CTypedPtrArray<CPtrArray, CNamedElement<T>*>;

public:
    // kind names the items in the refusal of a 101st ("user terms").
    explicit CUserItemArray(const char* kind) : m_kind(kind) { }

    using Base::GetSize;
    using Base::operator[];
    using Base::RemoveAll;
    using Base::RemoveAt;

    // True when no further item fits.
    bool full() const { return GetSize() >= kMaxUserItems; }
    // Appends item, which the description then deletes with the others, and
    // returns its index. When the array already holds kMaxUserItems, item is
    // deleted and the refusal is thrown.
    int Add(CNamedElement<T>* item)
    {
        if (full()) {
            const std::string name = item ? item->firstName() : "";
            delete item;
            refuse(name.c_str());
        }
        return Base::Add(item);
    }
    // The refusal of items past kMaxUserItems: a new ESyntax* "a description
    // holds at most 100 user terms" (of this kind) with name as its text.
    [[noreturn]] void refuse(const char* name) const
    {
        const std::string msg
            = "a description holds at most " + std::to_string(kMaxUserItems) + " " + m_kind;
        throw new ESyntax(msg.c_str(), 0, name);
    }

private:
    const char* m_kind;
};
