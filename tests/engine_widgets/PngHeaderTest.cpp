/*
 * Checks that the size, alpha and pixel format of a PNG can be read from its bytes alone, and that
 * bad input is refused with an error. Files are loaded from the fixtures folder and handed over as
 * a buffer and a length.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "textures/PngHeader.h"

using engine::PixelFormat;
using engine::PngHeader;

namespace {

// Returns an empty vector if the file cannot be opened; the first test asserts against that, so a
// missing fixture is not taken for a parser failure.
std::vector<unsigned char> readFixture(const std::string& name) {
    std::ifstream in(std::string(ZRN_TESTS_DIR) + "/engine_widgets/fixtures/images/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(PngHeader, ReadsSizeAndFormatOfEachColourType) {
    // The format is the one expected after decoding: the palette file with transparency counts as
    // RGBA8888 with alpha, and the gray one as one channel without it.
    struct Case {
        const char* file;
        unsigned w, h;
        bool alpha;
        PixelFormat format;
    };
    const Case cases[] = {
        {"rgba_64x32.png", 64, 32, true, PixelFormat::RGBA8888},
        {"rgb_20x10.png", 20, 10, false, PixelFormat::RGB888},
        {"palette_trns_8x8.png", 8, 8, true, PixelFormat::RGBA8888},
        {"gray_4x4.png", 4, 4, false, PixelFormat::I8},
    };
    for (const Case& c : cases) {
        const auto bytes = readFixture(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        PngHeader h;
        std::string error;
        ASSERT_TRUE(PngHeader::read(bytes.data(), bytes.size(), h, error)) << c.file << ": " << error;
        EXPECT_EQ(h.width, c.w) << c.file;
        EXPECT_EQ(h.height, c.h) << c.file;
        EXPECT_EQ(h.hasAlpha, c.alpha) << c.file;
        EXPECT_EQ(h.nativeFormat, c.format) << c.file;
    }
}

TEST(PngHeader, RefusesTruncatedAndForeignBytes) {
    for (const char* name : {"broken.png", "not_an_image.png"}) {
        const auto bytes = readFixture(name);
        PngHeader h;
        std::string error;
        EXPECT_FALSE(PngHeader::read(bytes.data(), bytes.size(), h, error)) << name;
        // A refusal must also say why.
        EXPECT_FALSE(error.empty()) << name;
    }
    PngHeader h;
    std::string error;
    // Null with length 0 must be refused without being read.
    EXPECT_FALSE(PngHeader::read(nullptr, 0, h, error));
}
