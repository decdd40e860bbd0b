/*
 * Ties one reference count to the lifetime of a smart pointer: taking an object retains it, and
 * reset or destruction releases it. Moves hand the count over without touching it. Most
 * assignments funnel through reset, which fixes the safe order of the two steps.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Holds one retain on a Ref-derived object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a retain of its own; an object fresh from new already has count 1 and should go through
    // adopt, or it ends up at 2.
    RefPtr(T* object) : m_ptr(object) { if (m_ptr) m_ptr->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { reset(other.m_ptr); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            // This pointer takes its new value before the release, as a destructor run by it may
            // look at this pointer again.
            T* old = m_ptr;
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
            if (old)
                old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }
    RefPtr& operator=(std::nullptr_t) { reset(); return *this; }

    // Takes over a retain the caller already owns (e.g. a fresh `new T`).
    static RefPtr adopt(T* object)
    {
        // Sets the field directly to bypass the retain that the T* constructor would make.
        RefPtr p;
        p.m_ptr = object;
        return p;
    }

    void reset(T* object = nullptr)
    {
        // Retaining first keeps the object alive when it is the one already held: the count goes
        // 1, 2, 1 instead of reaching 0.
        if (object)
            object->retain();
        T* old = m_ptr;
        m_ptr = object;
        if (old)
            old->release();
    }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator!=(const RefPtr& a, const RefPtr& b) { return a.m_ptr != b.m_ptr; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.m_ptr == b; }
    friend bool operator!=(const RefPtr& a, const T* b) { return a.m_ptr != b; }
    friend bool operator==(const T* a, const RefPtr& b) { return a == b.m_ptr; }
    friend bool operator!=(const T* a, const RefPtr& b) { return a != b.m_ptr; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.m_ptr == nullptr; }
    friend bool operator!=(const RefPtr& a, std::nullptr_t) { return a.m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
};

} // namespace engine
