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

// Defines `name` (declared by the library's header) as a call into `library` (a function
// returning a LazyLibrary&), returning `fallback` when the library cannot be opened.
#define LAZY_ENTRY(library, ret, name, params, args, fallback)                                \
    ret name params                                                                          \
    {                                                                                        \
        static const auto real = reinterpret_cast<decltype(&name)>(library().symbol(#name)); \
        if (!real)                                                                           \
            return fallback;                                                                 \
        return real args;                                                                    \
    }
