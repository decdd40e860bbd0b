/*
 * Keeps a byte of 0 or 1 per pixel and a rectangle around the set ones, its x1 and y1 exclusive.
 * set() grows the rectangle, intersect() narrows it and invert() widens it to the whole mask, so
 * it may be larger than needed but leaves out no set pixel.
 */
#include "sdl/ClipMask.h"

namespace engine {

ClipMask::ClipMask(int width, int height)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_bits(static_cast<std::size_t>(m_width) * m_height, 0)
{
}

void ClipMask::set(int x, int y)
{
    // x must be in [0, width) and y in [0, height), as the index is used unchecked.
    m_bits[static_cast<std::size_t>(y) * m_width + x] = 1;
    if (m_bounds.empty()) {
        m_bounds = PixelRect{x, y, x + 1, y + 1};
        return;
    }
    m_bounds.x0 = std::min(m_bounds.x0, x);
    m_bounds.y0 = std::min(m_bounds.y0, y);
    m_bounds.x1 = std::max(m_bounds.x1, x + 1);
    m_bounds.y1 = std::max(m_bounds.y1, y + 1);
}

void ClipMask::invert()
{
    // Flipping the lowest bit works because the bytes hold only 0 or 1.
    for (uint8_t& b : m_bits)
        b ^= 1;
    m_bounds = PixelRect{0, 0, m_width, m_height};
}

void ClipMask::intersect(const ClipMask& other)
{
    const PixelRect keep = m_bounds.intersect(other.m_bounds);
    for (int y = 0; y < m_height; ++y) {
        uint8_t* row = &m_bits[static_cast<std::size_t>(y) * m_width];
        const uint8_t* o = &other.m_bits[static_cast<std::size_t>(y) * other.m_width];
        const bool inside = y >= keep.y0 && y < keep.y1;
        for (int x = 0; x < m_width; ++x)
            row[x] = (inside && x >= keep.x0 && x < keep.x1) ? (row[x] & o[x]) : 0;
    }
    m_bounds = keep.empty() ? PixelRect{} : keep;
}

} // namespace engine
