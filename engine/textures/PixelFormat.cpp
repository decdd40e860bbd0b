/*
 * Maps each pixel format to its size in bits and to its printable name; texture memory sizes are
 * computed from the former.
 */
#include "textures/PixelFormat.h"

namespace engine {

int bitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 32;
        case PixelFormat::RGB888: return 24;
        // These take two bytes per pixel, so a 10 x 10 texture needs 200 bytes.
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::RGB565:
        case PixelFormat::AI88: return 16;
        case PixelFormat::A8:
        case PixelFormat::I8: return 8;
        case PixelFormat::Auto: break;
    }
    return 0;
}

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::Auto: return "auto";
        case PixelFormat::RGBA8888: return "rgba8888";
        case PixelFormat::RGB888: return "rgb888";
        case PixelFormat::RGBA4444: return "rgba4444";
        case PixelFormat::RGB5A1: return "rgb5a1";
        case PixelFormat::RGB565: return "rgb565";
        case PixelFormat::AI88: return "ai88";
        case PixelFormat::A8: return "a8";
        case PixelFormat::I8: return "i8";
    }
    // Reached only by a value that is none of the enumerators.
    return "auto";
}

}  // namespace engine
