#pragma once

#include "sdl/FrameCache.h"
#include "sdl/SdlImage.h"

namespace engine {

class Texture;

// The pixels of the engine's textures, read from their image files on first use.
class TextureStore {
public:
    // Null for placeholders, blank textures and files that cannot be decoded (logged once).
    const SdlImage* imageFor(const Texture* texture);
    void endFrame() { m_images.endFrame(); }
    void clear() { m_images.clear(); }

private:
    FrameCache<SdlImage> m_images; // by full path
};

} // namespace engine
