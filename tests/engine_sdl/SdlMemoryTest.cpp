// SDL's allocator: blocks on both sides of the mapped size keep their bytes through realloc,
// calloc clears, and every block frees.
#include "sdl/SdlMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using engine::SdlMemory;

TEST(SdlMemory, BlocksKeepTheirBytesAcrossTheMappedSize)
{
    ASSERT_TRUE(SdlMemory::install());
    const size_t big = SdlMemory::kMappedBlock + 4096, small = 1000;
    auto* p = static_cast<unsigned char*>(SDL_malloc(small));
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < small; ++i)
        p[i] = static_cast<unsigned char>(i * 7);
    p = static_cast<unsigned char*>(SDL_realloc(p, big)); // to a mapping
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < small; ++i)
        ASSERT_EQ(p[i], static_cast<unsigned char>(i * 7)) << i;
    std::memset(p + small, 0xab, big - small);
    p = static_cast<unsigned char*>(SDL_realloc(p, small / 2)); // back to the heap
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < small / 2; ++i)
        ASSERT_EQ(p[i], static_cast<unsigned char>(i * 7)) << i;
    SDL_free(p);

    for (size_t size : {size_t(24), big}) {
        auto* z = static_cast<unsigned char*>(SDL_calloc(size / 8, 8));
        ASSERT_NE(z, nullptr);
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(z[i], 0) << size << " " << i;
        SDL_free(z);
    }
    EXPECT_EQ(SDL_calloc(static_cast<size_t>(-1) / 4, 8), nullptr);
    SDL_free(nullptr);
}

// A counter at the C allocator misses mapped blocks; the thread's count of them makes up for it.
TEST(SdlMemory, CountsTheBlocksItMaps)
{
    ASSERT_TRUE(SdlMemory::install());
    const unsigned long long before = SdlMemory::mappedOnThisThread();
    void* small = SDL_malloc(1000);
    EXPECT_EQ(SdlMemory::mappedOnThisThread(), before);
    void* big = SDL_malloc(SdlMemory::kMappedBlock);
    EXPECT_EQ(SdlMemory::mappedOnThisThread(), before + 1);
    SDL_free(big);
    SDL_free(small);
}
