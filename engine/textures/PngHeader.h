#pragma once

#include <cstddef>
#include <string>

#include "textures/PixelFormat.h"

namespace engine {

// What the header of a PNG image tells: its size and its own pixel format.
struct PngHeader {
    unsigned width = 0;
    unsigned height = 0;
    bool hasAlpha = false;
    PixelFormat nativeFormat = PixelFormat::RGBA8888;

    // Reads the header from the bytes of a whole PNG file with libpng. False (and `error` set)
    // when the bytes are not a readable PNG.
    static bool read(const unsigned char* data, size_t size, PngHeader& out, std::string& error);
};

}  // namespace engine
