#pragma once

#include "sdl/FrameCache.h"
#include "sdl/SdlImage.h"
#include "ui/PixelEffect.h"

#include <memory>
#include <string>

namespace engine {

// Images with a pixel effect applied (grey, other colour matrices, outlines), made from a
// texture's image once and kept while frames use them. The software renderer draws a sprite
// whose program state carries an effect from these in place of its plain image.
class EffectImages {
public:
    // The image with the effect; the image itself for Kind::None; null when no copy can be made.
    const SdlImage* filtered(const SdlImage& image, const std::string& key, const PixelEffect& effect);
    void endFrame() { m_images.endFrame(); }
    void clear() { m_images.clear(); }

    // A new image: every pixel of `image` through the effect.
    static std::unique_ptr<SdlImage> apply(const SdlImage& image, const PixelEffect& effect);
    // Text that tells two effects apart, for cache keys.
    static std::string describe(const PixelEffect& effect);

private:
    FrameCache<SdlImage> m_images;
};

} // namespace engine
