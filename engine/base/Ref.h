#pragma once

#include <atomic>
#include <new>

namespace engine {

// Intrusive reference count. A new Ref has count 1; release() at count 1 deletes it.
// retain/release are atomic so a Ref may be shared with worker threads; autorelease()
// adds to the current AutoreleasePool, which the director drains at the end of every frame.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_refCount.load(std::memory_order_relaxed); }

    // Number of Refs alive in the process (for leak checks in tests).
    static long liveCount() { return s_liveCount.load(std::memory_order_relaxed); }

    virtual ~Ref();

protected:
    Ref();
    // Copies are new objects with their own count.
    Ref(const Ref&);
    Ref& operator=(const Ref&) { return *this; }

private:
    std::atomic<unsigned> m_refCount{1};
    static std::atomic<long> s_liveCount;
};

} // namespace engine

// static T* create(): new T, init(), autorelease(); nullptr (and the object deleted) when init fails.
#define ENGINE_CREATE_FUNC(T)                      \
    static T* create()                             \
    {                                              \
        T* obj = new (std::nothrow) T();           \
        if (obj && obj->init()) {                  \
            obj->autorelease();                    \
            return obj;                            \
        }                                          \
        delete obj;                                \
        return nullptr;                            \
    }
