#pragma once

namespace engine {

// SDL's allocator for the program: as the C library's, except that a large block (a surface's
// or a texture's pixels, which SDL clears or fills at once) is mapped with its pages already
// present, instead of taking a page fault for each 4 KB as they are first written.
class SdlMemory {
public:
    // Installs it when SDL has allocated nothing yet (SDL allows no change after that); true
    // when installed, now or before.
    static bool install();
    // The smallest block that is mapped whole.
    static constexpr unsigned long kMappedBlock = 256 * 1024;
    // The blocks the calling thread has had mapped so far: allocations a counter at the C
    // allocator does not see.
    static unsigned long long mappedOnThisThread();
};

} // namespace engine
