#pragma once

namespace engine {

// Pixel formats a texture can be created with. `Auto` keeps each image's own format.
enum class PixelFormat {
    Auto,
    RGBA8888,
    RGB888,
    RGBA4444,
    RGB5A1,
    RGB565,
    AI88,
    A8,
    I8,
};

// Bits one pixel takes in memory; 0 for `Auto`.
int bitsPerPixel(PixelFormat format);

// The lowercase name of a format ("rgba8888", ...).
const char* pixelFormatName(PixelFormat format);

}  // namespace engine
