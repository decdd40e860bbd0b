#pragma once

#include "sdl/EffectImages.h"
#include "sdl/FrameCache.h"
#include "sdl/SdlTexture.h"

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

class SdlImage;
class Texture;

// The engine's textures as textures of the SDL renderer, read from their image files on first
// use and kept while frames draw them.
class TextureStore {
public:
    // The renderer the textures are made for; a change drops the textures made so far.
    void setRenderer(SDL_Renderer* renderer);

    // Null for placeholders, blank textures and files that cannot be decoded (logged once).
    const SdlTexture* textureFor(const Texture* texture);
    // The texture through a pixel effect (the texture itself without one).
    const SdlTexture* textureFor(const Texture* texture, const PixelEffect& effect);
    void endFrame()
    {
        m_textures.endFrame();
        m_effects.endFrame();
    }
    void clear()
    {
        m_textures.clear();
        m_effects.clear();
    }

private:
    static std::unique_ptr<SdlImage> decode(const std::string& path);

    SDL_Renderer* m_renderer = nullptr;
    FrameCache<SdlTexture> m_textures; // by full path
    EffectImages m_effects;
};

} // namespace engine
