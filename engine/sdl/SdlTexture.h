#pragma once

#include "sdl/DrawVertex.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlImage;

// An image uploaded to an SDL renderer, owned. Sampled linearly on accelerated renderers and
// by nearest texel on the software renderer (whose linear scaling copies every blit first).
// The renderer must outlive it.
//
// SDL's software renderer relinks a texture's blitter, with a heap allocation, whenever its
// kind of blending or modulation changes, or it goes from scaled copies to unscaled ones;
// there a texture keeps a copy of itself for each kind it is drawn with (made on first use),
// so frames that repeat themselves allocate nothing.
class SdlTexture {
public:
    // Null (with a message) when the renderer cannot take the image.
    static std::unique_ptr<SdlTexture> create(SDL_Renderer* renderer, const SdlImage& image, std::string& error);
    // The texture of a PNG file's bytes (decoded straight into the texels where the renderer
    // keeps them in memory); null with a message when the bytes or the renderer fail.
    static std::unique_ptr<SdlTexture> decode(SDL_Renderer* renderer, const std::vector<unsigned char>& png,
                                              std::string& error);
    ~SdlTexture();
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    SDL_Texture* get() const { return m_texture; }
    // The texture set up to draw with the blend mode (opaque: replacing the target when the
    // mode is Normal) and modulated by `mod`, for copies to another size when `scaled`.
    SDL_Texture* drawnWith(BlendMode blend, bool opaque, const Color4B& mod, bool scaled = false) const;
    int width() const { return m_width; }
    int height() const { return m_height; }
    // True when every texel is opaque (drawn over the target without blending).
    bool isOpaque() const { return m_opaque; }
    // True when every texel of the part is (a frame of a sheet that has transparent ones).
    // Answers are kept per part.
    bool isOpaque(const SDL_Rect& part) const;

    // The texel's colour (straight alpha); false where the texels cannot be read (an
    // accelerated renderer's) or the point lies outside.
    bool texel(int x, int y, Color4B& colour) const;

    // The texels where they lie in memory (ARGB, texelStride() a row) on the software
    // renderer, else null.
    const uint32_t* texels() const { return m_texels; }
    int texelStride() const { return m_texelStride; }

    // True for SDL's software renderer.
    static bool isSoftware(SDL_Renderer* renderer);

private:
    SdlTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height, bool opaque);
    // Takes over a filled texture: its blending, sampling and opaque texels from `pixels`.
    static std::unique_ptr<SdlTexture> made(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                                            const uint32_t* pixels, int pixelStride);
    // A copy of the texels in a texture of its own (software renderer only), or null.
    SDL_Texture* copy() const;
    bool scanOpaque(int x0, int y0, int x1, int y1) const;

    static constexpr std::size_t kKeptParts = 256;
    struct Part {
        int x, y, w, h;
        bool opaque;
    };

    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture;
    bool m_software;
    // By blend mode (none, blend, add) x colour modulated x alpha modulated x scaled; the
    // first one asked for is m_texture.
    mutable std::array<SDL_Texture*, 24> m_kinds{};
    int m_width;
    int m_height;
    bool m_opaque;
    // One bit per texel, set where it is opaque (empty when all are).
    std::vector<uint64_t> m_opaqueBits;
    int m_bitStride = 0; // words per row
    mutable std::vector<Part> m_parts;
    const uint32_t* m_texels = nullptr;
    int m_texelStride = 0;
};

} // namespace engine
