/*
 * Defers release() calls: objects are queued in a pool and released when it is cleared. Pools form
 * one process-wide stack whose newest entry is the current one, with a permanent default pool as
 * the fallback. One mutex guards the stack, and each pool has its own for its list.
 */
#include "base/AutoreleasePool.h"

#include "base/Ref.h"

#include <algorithm>

namespace engine {

namespace {

std::mutex& stackMutex()
{
    static std::mutex m;
    return m;
}

std::vector<AutoreleasePool*>& poolStack()
{
    static std::vector<AutoreleasePool*> stack;
    return stack;
}

} // namespace

// Stays off the stack, since current() falls back to this pool when the stack is empty.
AutoreleasePool::AutoreleasePool(DefaultTag) {}

AutoreleasePool::AutoreleasePool()
{
    std::lock_guard<std::mutex> lock(stackMutex());
    poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool()
{
    // Done before taking the stack lock: a destructor run by release() may call current(), which
    // locks the same non-recursive mutex.
    clear();
    std::lock_guard<std::mutex> lock(stackMutex());
    auto& stack = poolStack();
    // Removes this pool wherever it stands, so pools need not be destroyed in reverse order.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::addObject(Ref* object)
{
    if (!object)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Duplicates are kept: an object added twice is released twice.
    m_objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Loops until the list is empty, because releasing an object may add others to this pool.
    for (;;) {
        std::vector<Ref*> batch;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_objects.empty())
                return;
            // Swapped out so that release() runs without the lock; a destructor calling
            // addObject() on this pool would otherwise deadlock.
            batch.swap(m_objects);
        }
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

std::size_t AutoreleasePool::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_objects.size();
}

AutoreleasePool* AutoreleasePool::defaultPool()
{
    // Never destroyed: objects may be autoreleased during static destruction.
    static AutoreleasePool* pool = new AutoreleasePool(DefaultTag{});
    return pool;
}

AutoreleasePool* AutoreleasePool::current()
{
    {
        std::lock_guard<std::mutex> lock(stackMutex());
        if (!poolStack().empty())
            return poolStack().back();
    }
    return defaultPool();
}

} // namespace engine
