#pragma once

#include "base/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// A picture in memory as the SDL back ends use it: 32-bit ARGB pixels with straight alpha,
// rows top to bottom. Owns its SDL surface.
class SdlImage {
public:
    // Null (with a message) when the surface cannot be made.
    static std::unique_ptr<SdlImage> create(int width, int height, std::string& error);
    // Decodes a PNG file's bytes with libpng (every colour type, bit depth and interlacing);
    // null with a message for anything else or a broken or cut file.
    static std::unique_ptr<SdlImage> decode(const std::vector<unsigned char>& bytes, std::string& error);
    // Where a decoder writes a picture of w x h: its first row, with `stride` (at least w)
    // pixels from one row to the next; null when there is none.
    using PixelTarget = std::function<uint32_t*(int w, int h, int& stride)>;
    // Decodes a PNG file's bytes, as decode() does, straight into the target's memory. False
    // with a message when the bytes are broken or cut (rows may then be partly written).
    static bool decodePng(const std::vector<unsigned char>& bytes, const PixelTarget& target, std::string& error);
    // Takes over a surface of any format (freed here either way).
    static std::unique_ptr<SdlImage> adopt(SDL_Surface* surface, std::string& error);
    ~SdlImage();
    SdlImage(const SdlImage&) = delete;
    SdlImage& operator=(const SdlImage&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    uint32_t* row(int y) { return m_pixels + static_cast<std::size_t>(y) * m_stride; }
    const uint32_t* row(int y) const { return m_pixels + static_cast<std::size_t>(y) * m_stride; }
    // Row length in pixels (at least the width).
    int stride() const { return m_stride; }
    SDL_Surface* surface() const { return m_surface; }

    Color4B pixel(int x, int y) const;
    void fill(const Color4B& color);
    // Writes the picture as an 8-bit RGBA PNG.
    bool savePng(const std::string& path, std::string& error) const;

    static uint32_t pack(const Color4B& c)
    {
        return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
    }
    static Color4B unpack(uint32_t p)
    {
        return Color4B(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24));
    }

private:
    explicit SdlImage(SDL_Surface* surface, uint32_t* owned = nullptr);

    SDL_Surface* m_surface;
    uint32_t* m_owned; // pixels the surface borrows (malloc'd), or null
    uint32_t* m_pixels;
    int m_width;
    int m_height;
    int m_stride;
};

} // namespace engine
