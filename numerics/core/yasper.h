#pragma once

// Reference-counted shared pointer whose dereference checks for emptiness:
// a thin wrapper over std::shared_ptr that throws std::logic_error instead
// of dereferencing null.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace yasper {

template <class T> class ptr {
public:
    using element_type = T;

    ptr() noexcept = default;
    ptr(std::nullptr_t) noexcept { }

    // Takes ownership of a newly allocated object; it is deleted as a U when
    // the last pointer lets go.
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    explicit ptr(U* raw) : p_(raw)
    {
    }

    ptr(std::shared_ptr<T> p) noexcept : p_(std::move(p)) { }

    // Derived-to-base conversion; shares ownership.
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    ptr(const ptr<U>& other) noexcept : p_(other.shared())
    {
    }

    T& operator*() const
    {
        check();
        return *p_;
    }

    T* operator->() const
    {
        check();
        return p_.get();
    }

    T* get() const noexcept { return p_.get(); }
    const std::shared_ptr<T>& shared() const noexcept { return p_; }
    long use_count() const noexcept { return p_.use_count(); }

    explicit operator bool() const noexcept { return static_cast<bool>(p_); }
    bool operator!() const noexcept { return !p_; }

    void reset() noexcept { p_.reset(); }
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    void reset(U* raw)
    {
        p_.reset(raw);
    }

private:
    void check() const
    {
        if (!p_)
            throw_empty();
    }
    [[noreturn]] static void throw_empty()
    {
        throw std::logic_error("Dereferencing an empty shared pointer.");
    }

    std::shared_ptr<T> p_;
};

template <class T, class U> bool operator==(const ptr<T>& a, const ptr<U>& b) noexcept
{
    return a.get() == b.get();
}

template <class T, class U> bool operator!=(const ptr<T>& a, const ptr<U>& b) noexcept
{
    return a.get() != b.get();
}

template <class T, class U> bool operator<(const ptr<T>& a, const ptr<U>& b) noexcept
{
    return a.shared() < b.shared();
}

template <class T> bool operator==(const ptr<T>& a, std::nullptr_t) noexcept { return !a; }

template <class T> bool operator==(std::nullptr_t, const ptr<T>& a) noexcept { return !a; }

template <class T> bool operator!=(const ptr<T>& a, std::nullptr_t) noexcept
{
    return static_cast<bool>(a);
}

template <class T> bool operator!=(std::nullptr_t, const ptr<T>& a) noexcept
{
    return static_cast<bool>(a);
}

// Shares ownership with a pointer to a base when the object is a U;
// empty otherwise.
template <class U, class T> ptr<U> dynamic_pointer_cast(const ptr<T>& p) noexcept
{
    return ptr<U>(std::dynamic_pointer_cast<U>(p.shared()));
}

} // namespace yasper
