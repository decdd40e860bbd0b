#pragma once

#include "sdl/EffectImages.h"
#include "sdl/FrameCache.h"
#include "sdl/SdlImage.h"

namespace engine {

class Texture;

// The pixels of the engine's textures, read from their image files on first use.
class TextureStore {
public:
    // Null for placeholders, blank textures and files that cannot be decoded (logged once).
    const SdlImage* imageFor(const Texture* texture);
    // The texture's image through a pixel effect (the image itself without one).
    const SdlImage* imageFor(const Texture* texture, const PixelEffect& effect);
    // Placeholder boxes drawn for missing pictures since the frame began (painters count them).
    void countPlaceholder() { ++m_placeholders; }
    unsigned placeholders() const { return m_placeholders; }
    void endFrame()
    {
        m_images.endFrame();
        m_effects.endFrame();
        m_placeholders = 0;
    }
    void clear()
    {
        m_images.clear();
        m_effects.clear();
    }

private:
    FrameCache<SdlImage> m_images; // by full path
    EffectImages m_effects;
    unsigned m_placeholders = 0;
};

} // namespace engine
