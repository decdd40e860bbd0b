#pragma once

#include <cstdint>

// The campaign's entry data: the mode index to show (0 normal, 1 difficult) and, when both
// are non-zero, the chapter and the dungeon to open.
struct ZRN_AbsolvedEntry
{
    uint8_t defaultType = 0;
    uint32_t chapter = 0;
    uint32_t dungeon = 0;
};

using ZRN_AdventureEntry = ZRN_AbsolvedEntry;
