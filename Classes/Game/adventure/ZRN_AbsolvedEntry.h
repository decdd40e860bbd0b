#pragma once

#include <cstdint>

// The campaign's entry data: the default mode and, when both are non-zero, the chapter and the
// dungeon to open.
struct ZRN_AbsolvedEntry
{
    uint8_t defaultType = 0;
    uint32_t chapter = 0;
    uint32_t dungeon = 0;
};
