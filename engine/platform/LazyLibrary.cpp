/*
 * Opens the library once, even when several threads ask together, then looks names up in it; a
 * failed opening is not retried, so later calls return null without logging it again.
 */
#include "platform/LazyLibrary.h"

#include "base/Log.h"

#include <dlfcn.h>
#include <string>

namespace engine {

void* LazyLibrary::symbol(const char* name)
{
    std::call_once(m_opening, [this] {
        m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            log(LogLevel::Error, std::string("cannot load ") + m_soname + ": " + ::dlerror());
    });
    if (!m_handle)
        return nullptr;
    void* found = ::dlsym(m_handle, name);
    if (!found)
        log(LogLevel::Error, std::string("no ") + name + " in " + m_soname);
    return found;
}

} // namespace engine
