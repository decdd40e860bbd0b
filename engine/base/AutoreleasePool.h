#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class Ref;

// Objects handed to autorelease() are released once when the pool is cleared. The default
// pool lives for the whole process and is drained by Director::mainLoop at the end of each
// frame. A pool constructed on the stack becomes the current one until it is destroyed
// (pools nest; destruction clears it).
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every object; objects autoreleased while clearing are released too.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const;

    // The innermost pool alive (the default pool when none was constructed).
    static AutoreleasePool* current();
    static AutoreleasePool* defaultPool();

private:
    struct DefaultTag {};
    explicit AutoreleasePool(DefaultTag);

    mutable std::mutex m_mutex;
    std::vector<Ref*> m_objects;
};

} // namespace engine
