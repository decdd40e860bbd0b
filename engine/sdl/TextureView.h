#pragma once

#include "sdl/SdlImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

// An image as a triangle samples it: the texels it may read, so that a frame of a sheet or a
// part of a nine-slice sprite never blends in its neighbours' texels.
struct TextureView {
    const SdlImage* image = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x0 <= x < x1, y0 <= y < y1

    static TextureView whole(const SdlImage& image) { return TextureView{&image, 0, 0, image.width(), image.height()}; }
    // The texels under texture coordinates u0..u1, v0..v1 (in any order), at least one.
    static TextureView region(const SdlImage& image, float u0, float v0, float u1, float v1)
    {
        const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
        auto edge = [](float t, float size, int limit) {
            return std::clamp(static_cast<int>(std::lround(t * size)), 0, limit);
        };
        TextureView v{&image, edge(std::min(u0, u1), w, image.width()), edge(std::min(v0, v1), h, image.height()),
                      edge(std::max(u0, u1), w, image.width()), edge(std::max(v0, v1), h, image.height())};
        if (v.x1 <= v.x0)
            v.x1 = std::min(v.x0 + 1, image.width()), v.x0 = v.x1 - 1;
        if (v.y1 <= v.y0)
            v.y1 = std::min(v.y0 + 1, image.height()), v.y0 = v.y1 - 1;
        return v;
    }
};

} // namespace engine
