/*
 * Filters images on the CPU and keeps the results as textures, found by path and effect. A caller
 * asks lookup() first and calls insert() when it returns false, which filters the image through
 * apply() and stores the outcome. Both stamp the entry with the current frame number, and
 * endFrame(), meant to run once a frame, advances that number and drops entries left unused too
 * long.
 */
#include "sdl/EffectImages.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

Color4B toBytes(const Color4F& c)
{
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return Color4B(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

void applyMatrix(const SdlImage& in, SdlImage& out, const Mat4& matrix)
{
    for (int y = 0; y < in.height(); ++y) {
        const uint32_t* src = in.row(y);
        uint32_t* dst = out.row(y);
        for (int x = 0; x < in.width(); ++x)
            dst[x] = SdlImage::pack(toBytes(PixelEffect::applyColorMatrix(matrix, Color4F(SdlImage::unpack(src[x])))));
    }
}

// Transparent texels near an opaque one take the outline colour.
void applyOutline(const SdlImage& in, SdlImage& out, const PixelEffect& effect)
{
    // The radius is a share of the image's width: 0.02 of 100 texels reaches 2 texels, and the
    // reach is at least 1.
    const int reach = std::max(1, static_cast<int>(std::lround(effect.radius * static_cast<float>(in.width()))));
    // Half the threshold, scaled to a byte and truncated: 1 gives 127. At 0 no texel counts as
    // transparent and the image is copied unchanged.
    const unsigned solid = static_cast<unsigned>(std::clamp(effect.threshold / 2.f, 0.f, 1.f) * 255.f);
    Color4B line = toBytes(effect.outlineColor);
    line.a = 255;
    auto alphaAt = [&in](int x, int y) { return in.row(y)[x] >> 24; };
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            uint32_t texel = in.row(y)[x];
            if ((texel >> 24) < solid) {
                bool near = false;
                // Searches a square around the texel, 5 by 5 for a reach of 2, and stops at the
                // first solid one. It reads the input image, so outline texels already written do
                // not spread further.
                for (int dy = -reach; dy <= reach && !near; ++dy)
                    for (int dx = -reach; dx <= reach && !near; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // The range checks must come before alphaAt(), which reads the row without
                        // checking.
                        near = nx >= 0 && ny >= 0 && nx < in.width() && ny < in.height() && alphaAt(nx, ny) >= solid;
                    }
                if (near)
                    texel = SdlImage::pack(line);
            }
            out.row(y)[x] = texel;
        }
    }
}

} // namespace

std::unique_ptr<SdlImage> EffectImages::apply(const SdlImage& image, const PixelEffect& effect)
{
    std::string error;
    std::unique_ptr<SdlImage> out = SdlImage::create(image.width(), image.height(), error);
    if (!out)
        return nullptr;
    if (effect.kind == PixelEffect::Kind::ColorMatrix)
        applyMatrix(image, *out, effect.matrix);
    else if (effect.kind == PixelEffect::Kind::Outline)
        applyOutline(image, *out, effect);
    else
        for (int y = 0; y < image.height(); ++y)
            std::copy(image.row(y), image.row(y) + image.width(), out->row(y));
    return out;
}

bool EffectImages::lookup(const std::string& path, const PixelEffect& effect, const SdlTexture*& texture)
{
    // Finding an entry and having a texture are separate answers: true with a null texture means
    // the attempt was made and failed, so the caller need not try again.
    auto it = m_variants.find(path);
    if (it == m_variants.end())
        return false;
    for (Variant& v : it->second) {
        if (v.effect == effect) {
            v.lastUsed = m_frame;
            texture = v.texture.get();
            return true;
        }
    }
    return false;
}

const SdlTexture* EffectImages::insert(SDL_Renderer* renderer, const std::string& path, const PixelEffect& effect,
                                       const SdlImage* image)
{
    // Adds an entry without looking for an equal one, and keeps it even when no texture could be
    // made.
    Variant v;
    v.effect = effect;
    v.lastUsed = m_frame;
    if (image) {
        std::string error;
        if (std::unique_ptr<SdlImage> filtered = apply(*image, effect))
            v.texture = SdlTexture::create(renderer, *filtered, error);
    }
    std::vector<Variant>& list = m_variants[path];
    list.push_back(std::move(v));
    // The entry owns the texture, so the pointer holds until endFrame() or clear() drops the
    // entry; growth of the list moves the owner, not the texture.
    return list.back().texture.get();
}

void EffectImages::endFrame()
{
    ++m_frame;
    for (auto it = m_variants.begin(); it != m_variants.end();) {
        std::vector<Variant>& list = it->second;
        // An entry last used in frame 10 is still kept when the count reaches 610 and goes at 611.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const Variant& v) { return m_frame - v.lastUsed > kKeepFrames; }),
                   list.end());
        // A path without entries is removed as well, going on from the iterator erase() returns
        // because the old one is no longer valid.
        it = list.empty() ? m_variants.erase(it) : std::next(it);
    }
}

} // namespace engine
