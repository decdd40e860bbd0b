#pragma once

#include "sdl/SdlImage.h"
#include "sdl/SdlTexture.h"
#include "ui/PixelEffect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

// Textures with a pixel effect applied (grey, other colour matrices, outlines), made from a
// texture's image once and kept while frames use them. A sprite whose program state carries
// an effect is drawn from these in place of its plain texture.
class EffectImages {
public:
    // True when the texture at `path` with the effect is kept (the texture may be null: it
    // could not be made); marks it used.
    bool lookup(const std::string& path, const PixelEffect& effect, const SdlTexture*& texture);
    // Keeps the image through the effect as a texture of the renderer (null when the image is).
    const SdlTexture* insert(SDL_Renderer* renderer, const std::string& path, const PixelEffect& effect,
                             const SdlImage* image);
    void endFrame();
    void clear() { m_variants.clear(); }

    // A new image: every pixel of `image` through the effect.
    static std::unique_ptr<SdlImage> apply(const SdlImage& image, const PixelEffect& effect);

private:
    struct Variant {
        PixelEffect effect;
        std::unique_ptr<SdlTexture> texture;
        unsigned long lastUsed = 0;
    };
    static constexpr unsigned long kKeepFrames = 600;
    std::map<std::string, std::vector<Variant>, std::less<>> m_variants; // by texture path
    unsigned long m_frame = 0;
};

} // namespace engine
