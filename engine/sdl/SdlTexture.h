#pragma once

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
    // True when every texel of the part is (a frame of a sheet that has transparent ones).
    // Answers are kept per part.
    bool isOpaque(const SDL_Rect& part) const;

    // True for SDL's software renderer.
    static bool isSoftware(SDL_Renderer* renderer);

private:
    SdlTexture(SDL_Texture* texture, int width, int height, bool opaque);
    bool scanOpaque(int x0, int y0, int x1, int y1) const;

    static constexpr std::size_t kKeptParts = 256;
    struct Part {
        int x, y, w, h;
        bool opaque;
    };

    SDL_Texture* m_texture;
    int m_width;
    int m_height;
    bool m_opaque;
    // One bit per texel, set where it is opaque (empty when all are).
    std::vector<uint64_t> m_opaqueBits;
    int m_bitStride = 0; // words per row
    mutable std::vector<Part> m_parts;
};

} // namespace engine
