// artcompare: tells whether two PNG pictures show the same thing. The sizes must match; a pixel
// differs when a channel is off by more than 24, and one in ten thousand may (font and
// rasterizer versions smooth edges differently).
//     artcompare EXPECTED.png ACTUAL.png

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

bool readPicture(const char* path, Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "artcompare: %s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "artcompare: %s: %s\n", path, image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: artcompare EXPECTED.png ACTUAL.png\n", stderr);
        return 2;
    }
    Picture expected, actual;
    if (!readPicture(argv[1], expected) || !readPicture(argv[2], actual))
        return 2;
    if (expected.width != actual.width || expected.height != actual.height) {
        std::fprintf(stderr, "artcompare: %s is %ux%u, %s is %ux%u\n", argv[1], expected.width, expected.height,
                     argv[2], actual.width, actual.height);
        return 1;
    }
    const size_t pixels = static_cast<size_t>(expected.width) * expected.height;
    size_t differing = 0;
    for (size_t i = 0; i < pixels; ++i)
        for (size_t c = 0; c < 4; ++c)
            if (std::abs(expected.rgba[i * 4 + c] - actual.rgba[i * 4 + c]) > 24) {
                ++differing;
                break;
            }
    if (differing * 10000 > pixels) {
        std::fprintf(stderr, "artcompare: %s and %s differ in %zu of %zu pixels\n", argv[1], argv[2], differing,
                     pixels);
        return 1;
    }
    return 0;
}
