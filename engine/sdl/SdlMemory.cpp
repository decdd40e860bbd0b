/*
 * Supplies SDL with allocation functions that put a header in front of the caller's bytes, so that
 * freeing and resizing can tell a mapping from a malloc block. Requests of kMappedBlock bytes or
 * more are mapped, smaller ones go to malloc. A pointer handed out here must come back through
 * sdlFree or sdlRealloc, because the address the system knows lies one header earlier.
 */
#include "sdl/SdlMemory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Every block starts with this header; the caller's bytes follow it, 16-byte aligned as the C
// library's.
struct alignas(16) Header {
    size_t size;   // the caller's bytes
    size_t mapped; // the whole mapping's length, 0 for a block from malloc
};

// Counts mappings made and is not lowered on release.
thread_local unsigned long long t_mapped = 0;

void* fromHeader(Header* h) { return h + 1; }
Header* headerOf(void* p) { return static_cast<Header*>(p) - 1; }

void* allocate(size_t size)
{
    if (size >= SdlMemory::kMappedBlock) {
        const size_t length = size + sizeof(Header);
        void* map = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (map == MAP_FAILED)
            return nullptr;
        ++t_mapped;
        auto* h = static_cast<Header*>(map);
        h->size = size;
        h->mapped = length;
        return fromHeader(h);
    }
    auto* h = static_cast<Header*>(std::malloc(size + sizeof(Header)));
    if (!h)
        return nullptr;
    h->size = size;
    h->mapped = 0;
    return fromHeader(h);
}

void release(void* p)
{
    if (!p)
        return;
    Header* h = headerOf(p);
    if (h->mapped)
        ::munmap(h, h->mapped);
    else
        std::free(h);
}

void* SDLCALL sdlMalloc(size_t size) { return allocate(size ? size : 1); }

void* SDLCALL sdlCalloc(size_t count, size_t size)
{
    // Dividing keeps the test itself from wrapping: past it, count * size plus the header fits in
    // size_t.
    if (size && count > (static_cast<size_t>(-1) - sizeof(Header)) / size)
        return nullptr;
    const size_t bytes = count * size != 0 ? count * size : 1;
    void* p = allocate(bytes);
    if (p && !headerOf(p)->mapped)
        std::memset(p, 0, bytes); // a fresh mapping is zero already
    return p;
}

void* SDLCALL sdlRealloc(void* p, size_t size)
{
    if (!p)
        return sdlMalloc(size);
    Header* h = headerOf(p);
    // Small to small stays with realloc, which carries the header along; on failure the old block
    // is still intact.
    if (!h->mapped && size < SdlMemory::kMappedBlock) {
        auto* moved = static_cast<Header*>(std::realloc(h, (size ? size : 1) + sizeof(Header)));
        if (!moved)
            return nullptr;
        moved->size = size;
        return fromHeader(moved);
    }
    void* out = sdlMalloc(size);
    if (!out)
        return nullptr;
    // A mapped block shrunk to 1000 bytes copies just those 1000 and moves to malloc.
    std::memcpy(out, p, h->size < size ? h->size : size);
    release(p);
    return out;
}

void SDLCALL sdlFree(void* p) { release(p); }

bool s_installed = false;

} // namespace

unsigned long long SdlMemory::mappedOnThisThread()
{
    return t_mapped;
}

bool SdlMemory::install()
{
    if (s_installed)
        return true;
    // Blocks SDL already holds have no header, so release() would misread the bytes before them.
    if (SDL_GetNumAllocations() != 0)
        return false;
    s_installed = SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree) == 0;
    return s_installed;
}

} // namespace engine
