// The PNG decoder: any bytes give a picture whose every row can be read, or no picture and a
// reason; nothing crashes, leaks or reads past the input.
#include "sdl/SdlImage.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_png: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    const std::unique_ptr<engine::SdlImage> image =
        engine::SdlImage::decode(std::vector<unsigned char>(data, data + size), error);
    check((image != nullptr) == error.empty(), "an error comes with its reason, a picture without one");
    if (image) {
        check(image->width() > 0 && image->height() > 0 && image->stride() >= image->width(), "a picture has a size");
        // Touch each row's ends: the sanitizer reports a picture shorter than its size.
        volatile uint32_t last = 0;
        for (int y = 0; y < image->height(); ++y)
            last = image->row(y)[0] ^ image->row(y)[image->width() - 1];
        (void)last;
    }
    return 0;
}
