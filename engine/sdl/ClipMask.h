#pragma once

#include "sdl/Rasterizer.h"

#include <cstdint>
#include <vector>

namespace engine {

// Which canvas pixels a clipped subtree may draw on: one flag per pixel, with the bounds
// outside which no flag is set (so drawing can skip everything else).
class ClipMask {
public:
    // A mask of the canvas size through which nothing passes.
    ClipMask(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool passes(int x, int y) const { return m_bits[static_cast<std::size_t>(y) * m_width + x] != 0; }
    void set(int x, int y);
    const PixelRect& bounds() const { return m_bounds; }

    // Every pixel that did not pass passes, and the other way round.
    void invert();
    // Keeps only the pixels that pass both.
    void intersect(const ClipMask& other);

private:
    int m_width;
    int m_height;
    std::vector<uint8_t> m_bits;
    PixelRect m_bounds; // empty until a pixel is set
};

} // namespace engine
