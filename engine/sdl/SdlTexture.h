#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlImage;

// An image uploaded to an SDL renderer, owned. Sampled linearly on accelerated renderers and
// by nearest texel on the software renderer (whose linear scaling copies every blit first).
// The renderer must outlive it.
class SdlTexture {
public:
    // Null (with a message) when the renderer cannot take the image.
    static std::unique_ptr<SdlTexture> create(SDL_Renderer* renderer, const SdlImage& image, std::string& error);
    ~SdlTexture();
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* get() const { return m_texture; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // True when every texel is opaque (drawn over the target without blending).
    bool isOpaque() const { return m_opaque; }

    // True for SDL's software renderer.
    static bool isSoftware(SDL_Renderer* renderer);

private:
    SdlTexture(SDL_Texture* texture, int width, int height, bool opaque);

    SDL_Texture* m_texture;
    int m_width;
    int m_height;
    bool m_opaque;
};

} // namespace engine
