/*
 * Reads the size and colour type of an in-memory PNG with libpng, without decoding its pixels.
 * After a signature check, the bytes are wrapped in a cursor from which libpng pulls data through
 * a callback. A libpng error stores its message in the sink and jumps back to the setjmp point in
 * readInfo, which frees the structures and returns false. On success the colour type and the
 * transparency chunk choose the native format.
 */
#include "textures/PngHeader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

// A read position over bytes that the caller owns and must keep alive. The offset never exceeds
// the size.
struct PngSource {
    const unsigned char* data;
    size_t size;
    size_t offset;
};

struct PngErrorSink {
    char message[160];
};

void readFromSource(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Subtracting keeps the test free of overflow, which adding a huge length to the offset would
    // not. png_error does not return, so the copy below runs only when enough bytes remain.
    if (src->size - src->offset < length) {
        png_error(png, "truncated image");
    }
    std::memcpy(out, src->data + src->offset, length);
    src->offset += length;
}

void recordError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngErrorSink*>(png_get_error_ptr(png));
    // At most 159 characters are kept. strncpy adds no terminator when the message fills that
    // space, hence the explicit one.
    std::strncpy(sink->message, message ? message : "unreadable image", sizeof(sink->message) - 1);
    sink->message[sizeof(sink->message) - 1] = '\0';
    // libpng requires that an error handler does not return to it.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Only plain C objects live in this frame, so longjmp out of libpng is safe.
bool readInfo(PngSource* src, PngErrorSink* sink, png_uint_32* w, png_uint_32* h, int* colorType,
              int* hasTrns) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, sink, recordError, ignoreWarning);
    if (!png) {
        std::strcpy(sink->message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::strcpy(sink->message, "out of memory");
        return false;
    }
    // Returns zero when set up and nonzero when recordError jumps here, so it must come before the
    // reading calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, src, readFromSource);
    // Reads the chunks up to the first image data. The transparency chunk comes before that, so
    // its presence is known afterwards.
    png_read_info(png, info);
    *w = png_get_image_width(png, info);
    *h = png_get_image_height(png, info);
    *colorType = png_get_color_type(png, info);
    *hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) ? 1 : 0;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool PngHeader::read(const unsigned char* data, size_t size, PngHeader& out, std::string& error) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG image";
        return false;
    }
    // The offset starts at 0 because libpng reads the eight signature bytes again itself.
    PngSource src{data, size, 0};
    PngErrorSink sink{};
    png_uint_32 w = 0, h = 0;
    int colorType = 0, hasTrns = 0;
    if (!readInfo(&src, &sink, &w, &h, &colorType, &hasTrns)) {
        error = sink.message[0] ? sink.message : "unreadable image";
        return false;
    }
    out.width = w;
    out.height = h;
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
            out.hasAlpha = hasTrns != 0;
            out.nativeFormat = out.hasAlpha ? PixelFormat::AI88 : PixelFormat::I8;
            break;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            out.hasAlpha = true;
            out.nativeFormat = PixelFormat::AI88;
            break;
        // Palette images are described by the colours they expand to, not by their index size.
        case PNG_COLOR_TYPE_RGB:
        case PNG_COLOR_TYPE_PALETTE:
            out.hasAlpha = hasTrns != 0;
            out.nativeFormat = out.hasAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
            break;
        default:
            out.hasAlpha = true;
            out.nativeFormat = PixelFormat::RGBA8888;
            break;
    }
    return true;
}

}  // namespace engine
