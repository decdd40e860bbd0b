#pragma once

#include <cstdint>

// Counts heap allocations at the C allocator (malloc, calloc, realloc and the aligned forms),
// so those inside SDL and libc count as the program's own do, and the large blocks SDL's
// allocator maps itself (engine/sdl/SdlMemory). Each thread counts its own: a
// frame's figure is the drawing thread's. Under the sanitizers (which own the allocator) the
// counter is not installed and available() is false.
namespace Allocations {
bool available();
// The calling thread's allocations so far.
uint64_t count();
} // namespace Allocations
