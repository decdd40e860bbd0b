/*
 * Turns PNG bytes into 32-bit ARGB pixels and back, and wraps such pixels in an SDL surface.
 * Reading goes from decodePng() through readPng(), which asks a callback for the memory once the
 * size is known; decode() supplies that memory with malloc and lets the surface borrow it. Writing
 * goes from savePng() through encodePng(). libpng errors leave both by longjmp, with the message
 * held in a plain struct that outlives the jump and is turned into the caller's error string
 * afterwards.
 */
#include "sdl/SdlImage.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// The largest side a decoded picture may have: larger ones are refused before any pixel is
// allocated, so a forged header cannot ask for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

// The read position over the caller's bytes, which are not copied and must outlive the decoding.
// The same struct serves as libpng's read source and its error target. `offset` never passes
// `size`.
struct PngInput {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
    char message[160];
};

void readInput(png_structp png, png_bytep out, png_size_t length)
{
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    // Comparing with what is left, rather than adding `length` to `offset`, cannot wrap round.
    if (in->size - in->offset < length)
        png_error(png, "truncated image");
    std::memcpy(out, in->data + in->offset, length);
    in->offset += length;
}

// libpng does not allow an error handler to return, so this one jumps back to the setjmp in
// readPng(). The text is copied first, cut to the array if longer, because libpng's own string may
// not outlast the jump.
void failPng(png_structp png, png_const_charp message)
{
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->message, sizeof(in->message), "%s", message ? message : "unreadable image");
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// Decodes a whole PNG into the memory `target` gives for its size (ARGB8888 in native order:
// bytes B, G, R, A; null refuses), every kind widened as SDL_image widens it: palette and tRNS
// to alpha, grey to RGB, 16-bit channels cut to 8, interlacing undone, no gamma. Only plain C
// objects live in this frame, so libpng may longjmp out of it.
bool readPng(PngInput* in, const SdlImage::PixelTarget& target)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, in, failPng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A failed first call leaves `info` null too, so one test covers both, and the destroy call
    // accepts a null `png`.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(in->message, sizeof(in->message), "out of memory");
        return false;
    }
    // Set after setjmp and read after a longjmp, so without volatile its value there would be
    // indeterminate. Starting at null makes the free harmless when the error comes before the
    // allocation.
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        std::free(rows);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // The limits must be in place before png_read_info(), which checks the header's sizes against
    // them.
    png_set_user_limits(png, kMaxSide, kMaxSide);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC is still checked; zlib's second checksum over the same bytes is a
    // sixth of the decoding's time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_read_fn(png, in, readInput);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // These calls only request conversions, whatever the file holds; png_read_update_info() then
    // works out the resulting row layout.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Pictures without alpha get 255 as a fourth byte; those that have alpha, or gained it from
    // tRNS, keep theirs.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    // Half-transparent red (255, 0, 0, 128) is stored as bytes 0, 0, 255, 128, which a
    // little-endian machine reads as 0x80FF0000.
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Guards the writes below: a row 10 pixels wide must come to exactly 40 bytes, or libpng would
    // fill a different length from the one the target was asked for.
    if (png_get_rowbytes(png, info) != std::size_t(width) * 4)
        png_error(png, "unsupported pixel layout");
    int stride = 0;
    // The target is asked only after the header and layout have passed, so a file refused earlier
    // costs no pixel memory. A stride below the width would make rows overlap.
    uint32_t* pixels = target(int(width), int(height), stride);
    if (!pixels || stride < int(width))
        png_error(png, "no memory for the pixels");
    rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
    if (!rows)
        png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels + std::size_t(y) * std::size_t(stride));
    // Interlaced files revisit rows in several passes, so libpng needs the whole table of row
    // pointers at once.
    png_read_image(png, rows);
    // Reading on to the end chunk makes a file cut after its last pixel fail as well, though the
    // target is already filled.
    png_read_end(png, nullptr);
    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct PngOutput {
    std::FILE* file;
    char message[160];
};

void writeOutput(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    // A short write, as on a full disk, becomes a libpng error and so ends encodePng() through its
    // setjmp.
    if (std::fwrite(data, 1, length, out->file) != length)
        png_error(png, "cannot write the file");
}

void flushOutput(png_structp png)
{
    std::fflush(static_cast<PngOutput*>(png_get_io_ptr(png))->file);
}

void failPngWrite(png_structp png, png_const_charp message)
{
    auto* out = static_cast<PngOutput*>(png_get_error_ptr(png));
    std::snprintf(out->message, sizeof(out->message), "%s", message ? message : "cannot write image");
    png_longjmp(png, 1);
}

// Writes ARGB8888 rows as an 8-bit RGBA PNG; the same plain-C rule as readPng.
bool encodePng(PngOutput* out, const uint32_t* pixels, int width, int height, int stride)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, out, failPngWrite, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(out->message, sizeof(out->message), "out of memory");
        return false;
    }
    // No local changes after this point, so none needs volatile. The file is left open here for
    // savePng() to close.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, writeOutput, flushOutput);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The header promises RGBA while memory holds B, G, R, A; libpng swaps the bytes as it writes
    // each row.
    png_set_bgr(png);
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + std::size_t(y) * stride));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// Expects a 32-bit surface whose pixels can be reached without locking. The pitch is in bytes, so
// 64 becomes a stride of 16 pixels.
SdlImage::SdlImage(SDL_Surface* surface, uint32_t* owned)
    : m_surface(surface),
      m_owned(owned),
      m_pixels(static_cast<uint32_t*>(surface->pixels)),
      m_width(surface->w),
      m_height(surface->h),
      m_stride(surface->pitch / 4)
{
}

SdlImage::~SdlImage()
{
    // The surface goes first because it may borrow `m_owned`; SDL does not free borrowed pixels.
    // For other surfaces `m_owned` is null and the second call does nothing.
    SDL_FreeSurface(m_surface);
    std::free(m_owned);
}

std::unique_ptr<SdlImage> SdlImage::create(int width, int height, std::string& error)
{
    if (width <= 0 || height <= 0) {
        error = "image size must be positive";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlImage>(new SdlImage(surface));
}

std::unique_ptr<SdlImage> SdlImage::decode(const std::vector<unsigned char>& bytes, std::string& error)
{
    uint32_t* pixels = nullptr;
    png_uint_32 width = 0, height = 0;
    // The callback keeps the pointer in `pixels`, so the memory can be freed below even if
    // decoding fails after it was handed out.
    const bool decoded = decodePng(bytes, [&](int w, int h, int& stride) {
        width = png_uint_32(w);
        height = png_uint_32(h);
        stride = w;
        pixels = static_cast<uint32_t*>(std::malloc(std::size_t(w) * std::size_t(h) * 4));
        return pixels;
    }, error);
    if (!decoded) {
        std::free(pixels);
        return nullptr;
    }
    // The surface borrows the decoded pixels (no zeroed copy); the image frees them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, int(width), int(height), 32, int(width) * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::free(pixels);
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlImage>(new SdlImage(surface, pixels));
}

bool SdlImage::decodePng(const std::vector<unsigned char>& bytes, const PixelTarget& target, std::string& error)
{
    // The signature is only peeked at: readPng() starts again from offset 0, since libpng reads
    // those 8 bytes itself.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        error = bytes.empty() ? "no data" : "not a PNG image";
        return false;
    }
    PngInput in{bytes.data(), bytes.size(), 0, {}};
    if (!readPng(&in, target)) {
        error = in.message[0] ? in.message : "unreadable image";
        return false;
    }
    return true;
}

std::unique_ptr<SdlImage> SdlImage::adopt(SDL_Surface* surface, std::string& error)
{
    if (!surface) {
        error = "no surface";
        return nullptr;
    }
    // The surface is kept as it is only when its pixels can be used directly; one that must be
    // locked, such as an RLE one, is converted to a plain copy.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface))
        return std::unique_ptr<SdlImage>(new SdlImage(surface));
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the result is checked, so the caller gives up the surface on failure too.
    SDL_FreeSurface(surface);
    if (!converted) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlImage>(new SdlImage(converted));
}

Color4B SdlImage::pixel(int x, int y) const
{
    // Outside the picture the answer is transparent black, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return Color4B(0, 0, 0, 0);
    return unpack(row(y)[x]);
}

void SdlImage::fill(const Color4B& color)
{
    const uint32_t p = pack(color);
    for (int y = 0; y < m_height; ++y) {
        uint32_t* r = row(y);
        for (int x = 0; x < m_width; ++x)
            r[x] = p;
    }
}

bool SdlImage::savePng(const std::string& path, std::string& error) const
{
    PngOutput out{std::fopen(path.c_str(), "wb"), {}};
    if (!out.file) {
        error = "cannot open \"" + path + "\" for writing";
        return false;
    }
    const bool written = encodePng(&out, m_pixels, m_width, m_height, m_stride);
    // Buffered bytes may reach the disk only on closing, so success is settled here. The file is
    // closed after a failed encoding too, but then the encoder's message is the one reported.
    if (std::fclose(out.file) != 0 && written) {
        error = "cannot write \"" + path + "\"";
        return false;
    }
    if (!written)
        error = out.message[0] ? out.message : "cannot write image";
    return written;
}

} // namespace engine
