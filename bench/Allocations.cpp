#include "Allocations.h"

#include "sdl/SdlMemory.h"

#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ZRN_BENCH_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZRN_BENCH_COUNT_ALLOCATIONS 0
#endif
#endif
#if !defined(ZRN_BENCH_COUNT_ALLOCATIONS) && defined(__GLIBC__)
#define ZRN_BENCH_COUNT_ALLOCATIONS 1
#endif
#ifndef ZRN_BENCH_COUNT_ALLOCATIONS
#define ZRN_BENCH_COUNT_ALLOCATIONS 0
#endif

namespace {
// The program's own thread-local block: no allocation reaches it.
thread_local uint64_t t_count = 0;
} // namespace

namespace Allocations {
bool available()
{
    return ZRN_BENCH_COUNT_ALLOCATIONS != 0;
}

uint64_t count()
{
    // SDL's large blocks are mapped by its allocator, past the C allocator: counted there.
    return t_count + engine::SdlMemory::mappedOnThisThread();
}
} // namespace Allocations

#if ZRN_BENCH_COUNT_ALLOCATIONS
// The C allocator's entry points, defined by the program: the dynamic linker binds every
// library's calls to them (SDL, libc itself, operator new in libstdc++), and each forwards to
// glibc's own allocator.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size)
{
    ++t_count;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++t_count;
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size)
{
    ++t_count;
    return __libc_realloc(p, size);
}

void free(void* p)
{
    __libc_free(p);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    ++t_count;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    ++t_count;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    ++t_count;
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}
#endif
