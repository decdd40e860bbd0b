/*
 * Turns images or PNG bytes into SDL textures and records which texels are opaque, so that callers
 * can ask whether a part may be drawn without blending. create() and decode() fill a texture and
 * hand it to made(), which scans the alpha and builds the object. On the software renderer the
 * object also keeps the address of its texels and, through drawnWith(), a separate copy for each
 * way of drawing. These copies and the answers about parts are filled in by const methods as they
 * are asked for.
 */
#include "sdl/SdlTexture.h"

#include "sdl/SdlImage.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// A null renderer, or one whose info cannot be read, counts as not software.
bool SdlTexture::isSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlTexture> SdlTexture::create(SDL_Renderer* renderer, const SdlImage& image, std::string& error)
{
    if (!renderer) {
        error = "no renderer";
        return nullptr;
    }
    // The software renderer's textures stream, so that their texels can be read for copies.
    const bool software = isSoftware(renderer);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             image.width(), image.height());
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.row(0), image.stride() * 4) != 0) {
        error = SDL_GetError();
        if (texture)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    // The opaque scan reads the image and not the texture, since a static texture's texels cannot
    // be read back.
    return made(renderer, texture, image.width(), image.height(), image.row(0), image.stride());
}

std::unique_ptr<SdlTexture> SdlTexture::decode(SDL_Renderer* renderer, const std::vector<unsigned char>& png,
                                               std::string& error)
{
    if (!renderer) {
        error = "no renderer";
        return nullptr;
    }
    if (!isSoftware(renderer)) {
        const std::unique_ptr<SdlImage> image = SdlImage::decode(png, error);
        return image ? create(renderer, *image, error) : nullptr;
    }
    // The software renderer's texture is a surface whose pixels stay where they are: the
    // picture is decoded into them, with no image of its own to copy from.
    SDL_Texture* texture = nullptr;
    uint32_t* texels = nullptr;
    int width = 0, height = 0, stride = 0;
    // The decoder calls back with the picture's size, and the texture is made and locked at that
    // moment. The pitch is handed back in pixels, not in bytes.
    const bool decoded = SdlImage::decodePng(png, [&](int w, int h, int& pitch) -> uint32_t* {
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int bytes = 0;
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &bytes) != 0)
            return nullptr;
        width = w;
        height = h;
        stride = pitch = bytes / 4;
        texels = static_cast<uint32_t*>(pixels);
        return texels;
    }, error);
    // texels is set only after the lock succeeded, so it also tells whether there is a lock to
    // undo. A texture that was created but not filled is destroyed below.
    if (texels)
        SDL_UnlockTexture(texture);
    if (!decoded || !texels) {
        if (decoded)
            error = SDL_GetError();
        if (texture)
            SDL_DestroyTexture(texture);
        return nullptr;
    }
    return made(renderer, texture, width, height, texels, stride);
}

// Owns the texture from here on. `pixels` is read only during the call, and pixelStride counts
// texels, not bytes.
std::unique_ptr<SdlTexture> SdlTexture::made(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                                             const uint32_t* pixels, int pixelStride)
{
    const bool software = isSoftware(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Rows are rounded up to whole 64-bit words: a width of 100 takes 2 words, and texel 70 is bit
    // 6 of word 1. A single texel with alpha 254 is enough to make the whole texture not opaque.
    const int stride = (width + 63) / 64;
    std::vector<uint64_t> bits(static_cast<std::size_t>(stride) * height, 0);
    bool opaque = true;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<std::size_t>(y) * pixelStride;
        uint64_t* out = bits.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0xff)
                out[x / 64] |= uint64_t(1) << (x % 64);
            else
                opaque = false;
        }
    }
    std::unique_ptr<SdlTexture> made(new SdlTexture(renderer, texture, width, height, opaque));
    // The software renderer's texture is a surface of its own whose pixels stay where they are.
    void* texels = nullptr;
    int pitch = 0;
    // Locked just to learn the address, then unlocked at once. If the lock fails m_texels stays
    // null, and texel() answers false.
    if (software && SDL_LockTexture(texture, nullptr, &texels, &pitch) == 0) {
        made->m_texels = static_cast<const uint32_t*>(texels);
        made->m_texelStride = pitch / 4;
        SDL_UnlockTexture(texture);
    }
    // A fully opaque texture keeps no bits, as isOpaque() answers for it before it would look at
    // them.
    if (!opaque) {
        made->m_opaqueBits = std::move(bits);
        made->m_bitStride = stride;
    }
    return made;
}

// Expects a range already cut to the texture and a texture that kept its bits; isOpaque() sees to
// both.
bool SdlTexture::scanOpaque(int x0, int y0, int x1, int y1) const
{
    for (int y = y0; y < y1; ++y) {
        const uint64_t* row = m_opaqueBits.data() + static_cast<std::size_t>(y) * m_bitStride;
        for (int x = x0; x < x1;) {
            const int word = x / 64, bit = x % 64;
            const int n = std::min(64 - bit, x1 - x);
            // Tests up to 64 texels at once. For x from 60 to 70, the first step takes 4 texels as
            // bits 60 to 63 of word 0, the second takes 6 as bits 0 to 5 of word 1. A full word
            // has its own case because shifting by 64 is undefined.
            const uint64_t mask = (n == 64 ? ~uint64_t(0) : ((uint64_t(1) << n) - 1)) << bit;
            if ((row[word] & mask) != mask)
                return false;
            x += n;
        }
    }
    return true;
}

bool SdlTexture::isOpaque(const SDL_Rect& part) const
{
    if (m_opaque)
        return true;
    // The part is cut to the texture first, so x -5 with width 10 becomes 0 to 5, and it is this
    // cut rectangle that is looked up and kept. A part wholly outside counts as not opaque.
    const int x0 = std::max(0, part.x), y0 = std::max(0, part.y);
    const int x1 = std::min(m_width, part.x + part.w), y1 = std::min(m_height, part.y + part.h);
    if (x0 >= x1 || y0 >= y1)
        return false;
    for (const Part& p : m_parts) {
        if (p.x == x0 && p.y == y0 && p.w == x1 - x0 && p.h == y1 - y0)
            return p.opaque;
    }
    const bool opaque = scanOpaque(x0, y0, x1, y1);
    // Sheets have a bounded number of frames; parts that keep changing (a bar filling) are
    // scanned each time rather than kept.
    if (m_parts.size() < kKeptParts)
        m_parts.push_back(Part{x0, y0, x1 - x0, y1 - y0, opaque});
    return opaque;
}

// Gives the stored colour, without the modulation set by drawnWith().
bool SdlTexture::texel(int x, int y, Color4B& colour) const
{
    if (!m_texels || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    colour = SdlImage::unpack(m_texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_texelStride) + x]);
    return true;
}

SdlTexture::SdlTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height, bool opaque)
    : m_renderer(renderer), m_texture(texture), m_software(isSoftware(renderer)), m_width(width), m_height(height),
      m_opaque(opaque)
{
}

SdlTexture::~SdlTexture()
{
    // The first kind is m_texture itself, and kinds whose copy failed point to it too, so it is
    // skipped here and destroyed once below.
    for (SDL_Texture* kind : m_kinds) {
        if (kind && kind != m_texture)
            SDL_DestroyTexture(kind);
    }
    SDL_DestroyTexture(m_texture);
}

SDL_Texture* SdlTexture::copy() const
{
    void* pixels = nullptr;
    int pitch = 0;
    // Reading through a lock works because the software renderer hands out the texture's real
    // pixels; on other renderers a lock is for writing only.
    if (SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    SDL_Texture* out =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, m_width, m_height);
    if (out && SDL_UpdateTexture(out, nullptr, pixels, pitch) != 0) {
        SDL_DestroyTexture(out);
        out = nullptr;
    }
    SDL_UnlockTexture(m_texture);
    // Blending and modulation are left unset, because drawnWith() sets them on whatever it
    // returns.
    if (out)
        SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
    return out;
}

SDL_Texture* SdlTexture::drawnWith(BlendMode blend, bool opaque, const Color4B& mod, bool scaled) const
{
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    int index = 1;
    if (blend == BlendMode::Replace || (blend == BlendMode::Normal && opaque)) {
        mode = SDL_BLENDMODE_NONE;
        index = 0;
    } else if (blend == BlendMode::Additive) {
        mode = SDL_BLENDMODE_ADD;
        index = 2;
    }
    const bool colour = mod.r != 255 || mod.g != 255 || mod.b != 255, alpha = mod.a != 255;
    // Packs the four choices into a slot from 0 to 23. Blending with alpha modulation alone,
    // unscaled, gives (1 * 4 + 1) * 2 = 10; additive with everything on gives (2 * 4 + 3) * 2 + 1
    // = 23, the last slot of m_kinds.
    index = (index * 4 + (colour ? 2 : 0) + (alpha ? 1 : 0)) * 2 + (scaled ? 1 : 0);
    SDL_Texture* texture = m_texture;
    if (m_software) {
        SDL_Texture*& kind = m_kinds[static_cast<std::size_t>(index)];
        if (!kind) {
            // The first kind asked for takes m_texture, so a picture drawn in just one way costs
            // no second texture.
            const bool first =
                std::none_of(m_kinds.begin(), m_kinds.end(), [](SDL_Texture* k) { return k != nullptr; });
            kind = first ? m_texture : copy();
            if (!kind)
                kind = m_texture; // no copy: this kind shares the texture
        }
        texture = kind;
    }
    // Set on every call, since without copies one texture serves all kinds. Draw with the result
    // before calling again, as the next call may change the same texture.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    return texture;
}

} // namespace engine
