// The libpng decoder against SDL_image's reading (the surface converted to ARGB8888): the same
// pixels for every shipped picture and for every PNG kind, the same in a software texture, and a
// clear refusal of broken bytes.
#include "sdl/SdlImage.h"
#include "sdl/SdlTexture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using engine::SdlImage;

namespace {

// A path that cannot be opened gives an empty vector instead of an error, so a missing picture
// shows up later as a failed decode or a failed size check. The stream iterators read raw bytes,
// so whitespace values survive.
std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the client decoded before: SDL_image's surface converted to ARGB8888.
std::unique_ptr<SdlImage> decodeWithSdlImage(const std::vector<unsigned char>& bytes, std::string& error)
{
    // The RWops reads straight from the vector without copying it, so the bytes must stay alive
    // until the load is done. The 1 passed to IMG_Load_RW makes it close the RWops, also when
    // loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return SdlImage::adopt(IMG_Load_RW(rw, 1), error);
}

// Empty when both decoders give the same picture, else where they first differ.
std::string compareDecoders(const std::vector<unsigned char>& bytes)
{
    // Both decoders write into this one string. Each result is checked before the string is used
    // again, so the message returned belongs to the decoder that failed.
    std::string error;
    const std::unique_ptr<SdlImage> ours = SdlImage::decode(bytes, error);
    if (!ours)
        return "not decoded: " + error;
    const std::unique_ptr<SdlImage> theirs = decodeWithSdlImage(bytes, error);
    if (!theirs)
        return "SDL_image: " + error;
    // Sizes come first, because the loops below index both pictures with our width and height.
    if (ours->width() != theirs->width() || ours->height() != theirs->height())
        return "size differs";
    for (int y = 0; y < ours->height(); ++y)
        for (int x = 0; x < ours->width(); ++x)
            if (ours->row(y)[x] != theirs->row(y)[x])
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(ours->row(y)[x])
                       + " != " + std::to_string(theirs->row(y)[x]);
    return "";
}

// One case for makePng. The colour type and bit depth go unchanged into the header, so they must
// be a pair that PNG allows. An empty trns writes no tRNS chunk.
struct PngKind {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced;
    // tRNS: for palettes the alpha of each entry, else one transparent sample value.
    std::vector<png_byte> trns;
};

// libpng calls this for each piece of output. The io pointer is the vector given to
// png_set_write_fn, and the piece is copied at once because libpng owns the data buffer.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A 13 x 7 picture of the kind, with samples varying over the whole range of its depth.
std::vector<unsigned char> makePng(const PngKind& kind)
{
    // Neither side is a multiple of 8, so rows of small samples end in a partly used byte: 13
    // one-bit samples take 2 bytes, 13 four-bit samples (52 bits) take 7. Interlaced kinds get
    // uneven passes too.
    const int w = 13, h = 7;
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, w, h, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Sixteen entries are as many as a 4-bit index can reach, so the same palette serves the 4-bit
    // and 8-bit kinds. The last entry, i = 15, is (240, 120, 75).
    for (int i = 0; i < 16; ++i)
        palette.push_back(png_color{png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5)});
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!kind.trns.empty()) {
        if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, kind.trns.data(), static_cast<int>(kind.trns.size()), nullptr);
        } else {
            // The one transparent sample fills the grey and the RGB members alike, so this branch
            // needs no split by colour type; libpng takes the members that fit the picture.
            png_color_16 colour{};
            colour.gray = colour.red = colour.green = colour.blue = kind.trns[0];
            png_set_tRNS(png, info, nullptr, 0, &colour);
        }
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // Palette samples are indices, so they stop at 15, the last entry, even when 8 bits could hold
    // more. Otherwise the limit is the largest value of the depth, such as 3 for 2 bits.
    const int maxSample = kind.colorType == PNG_COLOR_TYPE_PALETTE ? 15 : (1 << kind.bitDepth) - 1;
    // Rows are rounded up to whole bytes: 16-bit RGB needs 13 * 3 * 16 = 624 bits, which is 78
    // bytes. They start at zero because small samples are ORed into place.
    const std::size_t rowBits = std::size_t(w) * channels * kind.bitDepth;
    std::vector<std::vector<png_byte>> rows(h, std::vector<png_byte>((rowBits + 7) / 8, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                // Different factors for x, y and channel keep neighbours and channels apart. At x
                // = 2, y = 1, c = 1 the sum is 74 + 11 + 53 = 138, which is stored as 138 at 8
                // bits.
                const unsigned value = unsigned((x * 37 + y * 11 + c * 53) % (maxSample + 1));
                const std::size_t bit = (std::size_t(x) * channels + c) * kind.bitDepth;
                std::vector<png_byte>& row = rows[y];
                // PNG stores 16-bit samples with the high byte first.
                if (kind.bitDepth == 16) {
                    row[bit / 8] = png_byte(value >> 8);
                    row[bit / 8 + 1] = png_byte(value);
                } else {
                    // Samples fill a byte from its high bits down. A 2-bit sample at x = 5 starts
                    // at bit 10, so it goes into byte 1 shifted left by 8 - 2 - 2 = 4. At 8 bits
                    // the shift is 0.
                    row[bit / 8] |= png_byte(value << (8 - kind.bitDepth - bit % 8));
                }
            }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // png_write_image runs the interlace passes itself, so the same full rows serve both the plain
    // and the Adam7 kinds.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

TEST(PngDecode, EveryShippedPictureDecodesAsSdlImageDecodedIt)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZRN_RESOURCES_DIR)) {
        // The comparison is case-sensitive and skips directories and other resources.
        if (entry.path().extension() != ".png")
            continue;
        ++pictures;
        EXPECT_EQ(compareDecoders(readFile(entry.path().string())), "") << entry.path();
    }
    // Keeps the test from passing without having compared anything, for example when the resource
    // directory holds no pictures.
    EXPECT_GT(pictures, 50);
}

TEST(PngDecode, EveryKindOfPngDecodesAsSdlImageDecodedIt)
{
    // One alpha per palette entry: entry 2 is clear. PNG treats entries past the end of the list
    // as opaque, so 4 to 15 stay solid here, and 6 to 15 in the list below.
    const std::vector<png_byte> oneClear = {255, 255, 0, 255};
    const std::vector<png_byte> partial = {255, 128, 0, 40, 255, 7};
    const PngKind kinds[] = {
        {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4, false, {}},
        {"palette 8-bit", PNG_COLOR_TYPE_PALETTE, 8, false, {}},
        {"palette, one clear entry", PNG_COLOR_TYPE_PALETTE, 8, false, oneClear},
        {"palette, partial alpha", PNG_COLOR_TYPE_PALETTE, 8, false, partial},
        {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, false, {}},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, false, {}},
        {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4, false, {}},
        {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, false, {}},
        {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, false, {}},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}},
        {"grey with alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, {}},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, {}},
        {"RGB, one clear colour", PNG_COLOR_TYPE_RGB, 8, false, {0}},
        {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16, false, {}},
        {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}},
        {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, {}},
        {"RGBA interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, {}},
        {"palette interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, {}},
        {"grey 2-bit interlaced", PNG_COLOR_TYPE_GRAY, 2, true, {}},
    };
    for (const PngKind& kind : kinds) {
        const std::vector<unsigned char> bytes = makePng(kind);
        // makePng returns no bytes when libpng reports an error, so a kind that could not be
        // written stops here and is not mistaken for a decoding difference.
        ASSERT_FALSE(bytes.empty()) << kind.name;
        EXPECT_EQ(compareDecoders(bytes), "") << kind.name;
    }
}

TEST(PngDecode, BrokenOrCutBytesAreRefusedWithAMessage)
{
    const std::vector<unsigned char> good = readFile(std::string(ZRN_RESOURCES_DIR) + "/ui/progress_bar.png");
    // The cuts below at 8 and 30 bytes and 40 bytes before the end need a file at least this long;
    // a missing file would have size 0.
    ASSERT_GT(good.size(), 100u);
    // In order: nothing, another format's signature, the 8-byte PNG signature alone, a cut inside
    // the header chunk (which ends at byte 33), and a file without its last 40 bytes, so without
    // its end chunk.
    std::vector<std::vector<unsigned char>> broken = {
        {},
        {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0},
        std::vector<unsigned char>(good.begin(), good.begin() + 8),
        std::vector<unsigned char>(good.begin(), good.begin() + 30),
        std::vector<unsigned char>(good.begin(), good.end() - 40),
    };
    std::vector<unsigned char> flipped = good;
    flipped[good.size() / 2] ^= 0x5a; // inside the image data: its checksum fails
    broken.push_back(flipped);
    std::vector<unsigned char> huge = makePng({"", PNG_COLOR_TYPE_GRAY, 8, false, {}});
    huge[16] = 0x7f; // width 2^31 - 1: refused before any pixel is allocated
    broken.push_back(huge);
    for (std::size_t i = 0; i < broken.size(); ++i) {
        // A new string for each case, so a message left by the previous one cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(SdlImage::decode(broken[i], error), nullptr) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
}

TEST(PngDecode, SavedPictureReadsBackThroughBothReaders)
{
    std::string error;
    std::unique_ptr<SdlImage> image = SdlImage::create(9, 5, error);
    ASSERT_NE(image, nullptr) << error;
    // No value wraps: red reaches 224, green 200, and alpha falls from 255 to 95, so partly
    // transparent pixels have to survive the round trip as well.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            image->row(y)[x] = SdlImage::pack(engine::Color4B(uint8_t(x * 28), uint8_t(y * 50), 77, uint8_t(255 - x * 20)));
    // The process id keeps test runs going on at the same time from writing to the same file.
    const std::string path = (std::filesystem::temp_directory_path() / ("zrn-png-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(image->savePng(path, error)) << error;
    const std::vector<unsigned char> bytes = readFile(path);
    std::filesystem::remove(path);
    EXPECT_EQ(compareDecoders(bytes), "");
    // The decoders agreeing with each other does not show that the file is right, so the pixels
    // are also compared with those that were saved.
    const std::unique_ptr<SdlImage> back = SdlImage::decode(bytes, error);
    ASSERT_NE(back, nullptr) << error;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(back->row(y)[x], image->row(y)[x]) << x << "," << y;
    EXPECT_FALSE(image->savePng("/nonexistent-dir/x.png", error));
}

TEST(PngDecode, SoftwareTextureHoldsTheDecodedPixels)
{
    std::string error;
    // The canvas only gives the software renderer something to target; nothing is drawn. It is
    // declared before the renderer and outlives it, and the textures of each round are gone before
    // the renderer is destroyed.
    std::unique_ptr<SdlImage> target = SdlImage::create(4, 4, error);
    ASSERT_NE(target, nullptr) << error;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target->surface());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    for (const char* name : {"/ui/partners.png", "/ui/progress_bar.png", "/battle/bg_arena.png"}) {
        const std::vector<unsigned char> bytes = readFile(std::string(ZRN_RESOURCES_DIR) + name);
        const std::unique_ptr<SdlImage> image = SdlImage::decode(bytes, error);
        const std::unique_ptr<engine::SdlTexture> texture = engine::SdlTexture::decode(renderer, bytes, error);
        ASSERT_NE(image, nullptr) << name;
        ASSERT_NE(texture, nullptr) << name << ": " << error;
        ASSERT_EQ(texture->width(), image->width());
        ASSERT_EQ(texture->height(), image->height());
        ASSERT_NE(texture->texels(), nullptr);
        // Works out from the decoded pixels what isOpaque has to report: one alpha byte below
        // 0xff, in the top bits of ARGB8888, makes the whole picture count as not opaque.
        bool opaque = true;
        for (int y = 0; y < image->height(); ++y)
            for (int x = 0; x < image->width(); ++x) {
                ASSERT_EQ(texture->texels()[y * texture->texelStride() + x], image->row(y)[x]) << name << " " << x << "," << y;
                opaque = opaque && (image->row(y)[x] >> 24) == 0xff;
            }
        EXPECT_EQ(texture->isOpaque(), opaque) << name;
    }
    std::vector<unsigned char> cut = readFile(std::string(ZRN_RESOURCES_DIR) + "/ui/progress_bar.png");
    cut.resize(cut.size() / 2);
    // Earlier calls used the same string, so it is emptied to show that this refusal writes its
    // own message.
    error.clear();
    EXPECT_EQ(engine::SdlTexture::decode(renderer, cut, error), nullptr);
    EXPECT_FALSE(error.empty());
    SDL_DestroyRenderer(renderer);
}
