#pragma once

#include <mutex>

namespace engine {

// A system library opened on the first call into it rather than at program start, for
// libraries a program may never need on a run (the HTTP client, message digests): the
// dynamic loader neither maps them nor binds their symbols before the first frame.
// Entry points defined over it (see LAZY_ENTRY) keep the library's own names and types, so
// its callers are written as if it were linked.
class LazyLibrary {
public:
    // `soname` as the loader finds it, e.g. "libcurl.so.4".
    explicit LazyLibrary(const char* soname) : m_soname(soname) {}

    // The named function or null (the library or the name missing: said once in the log).
    // Safe from any thread.
    void* symbol(const char* name);

private:
    const char* m_soname;
    std::once_flag m_opening;
    void* m_handle = nullptr;
};

} // namespace engine

// Defines `name()`, the library `soname` opened on first use, for the entry points below.
#define LAZY_LIBRARY(name, soname)                  \
    static engine::LazyLibrary& name()              \
    {                                               \
        static engine::LazyLibrary library(soname); \
        return library;                             \
    }

// The library's own `name` (declared by its header) from `library`, or null.
#define LAZY_FUNCTION(library, name) reinterpret_cast<decltype(&name)>(library().symbol(#name))

// Defines `name` as a call into `library`, returning `fallback` when it cannot be opened.
#define LAZY_ENTRY(library, ret, name, params, args, fallback)           \
    ret name params                                                     \
    {                                                                   \
        static const auto real = LAZY_FUNCTION(library, name);          \
        if (!real)                                                      \
            return fallback;                                            \
        return real args;                                               \
    }
