#pragma once

#include "base/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

// Copies of a texture's texels into target pixels in memory (ARGB8888; a target without
// alpha gets the same colours), made as SDL's software renderer makes those it leaves to its
// generic blitters (scaled ones, and modulated or added ones): texels picked by nearest
// neighbour in 16.16 steps from the middle of the first, modulated channel by channel,
// premultiplied by their alpha and blended over the target, each product divided down by 255.
// Its specialised blitters (plain copies and stretches, unmodulated blending) are not made here.
class CopyBlitter {
public:
    enum class Mode : uint8_t { Replace, Blend, Add };

    struct Copy {
        const uint32_t* texels = nullptr;
        int texelStride = 0; // texels a row
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int dstX = 0, dstY = 0, dstW = 0, dstH = 0;
        Mode mode = Mode::Blend;
        Color4B mod;
    };

    // True when SDL's software renderer copies this with its generic blitters.
    static bool generic(Mode mode, const Color4B& mod, bool scaled);

    // Draws the pixels [x0, x1) x [y0, y1) of the copy, which lie within its destination;
    // a scaled copy is drawn whole only (SDL steps through its texels from its first pixel).
    void draw(uint32_t* pixels, int stride, const Copy& copy, int x0, int y0, int x1, int y1);

private:
    std::vector<int> m_columns; // the texel column of each pixel column, reused
};

} // namespace engine
