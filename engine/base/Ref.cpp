/*
 * Implements the shared ownership count: the release that takes it from 1 to 0 deletes the object,
 * while every construction and destruction adjusts a process-wide live count.
 */
#include "base/Ref.h"

#include "base/AutoreleasePool.h"
#include "base/Log.h"

namespace engine {

std::atomic<long> Ref::s_liveCount{0};

Ref::Ref()
{
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
}

Ref::Ref(const Ref&)
{
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref()
{
    s_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

void Ref::retain()
{
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release()
{
    // A failed exchange reloads count, so the zero test is repeated on fresh data. Only one thread
    // can make the step from 1 to 0, hence one delete.
    unsigned count = m_refCount.load(std::memory_order_relaxed);
    do {
        if (count == 0) {
            ENGINE_ASSERT_LOG(false, "release of an object whose count is already 0");
            return;
        }
    } while (!m_refCount.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel));
    if (count == 1)
        delete this;
}

Ref* Ref::autorelease()
{
    // No retain here: the caller's own count passes to the pool.
    AutoreleasePool::current()->addObject(this);
    return this;
}

} // namespace engine
