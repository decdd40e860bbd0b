/*
 * Works out the colour of single pixels. shade interpolates the vertex colours and multiplies them
 * by the texel from sample; blend then combines a colour with the packed destination pixel.
 * Channels are bytes throughout, and each step rounds back to 0..255.
 */
#include "sdl/Rasterizer.h"

namespace engine {

namespace {

// Multiplies two bytes as fractions of 255, rounded to nearest. 255 leaves the other value
// unchanged, and 200 by 128 gives 100.
inline uint8_t mul255(unsigned a, unsigned b)
{
    return static_cast<uint8_t>((a * b + 127) / 255);
}

inline uint8_t channel(float a, float b, float c, float w0, float w1, float w2)
{
    const float v = a * w0 + b * w1 + c * w2;
    // Adding 0.5 makes the truncating cast round. The clamp catches weights that stray slightly
    // outside 0..1.
    return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
}

} // namespace

Color4B Rasterizer::sample(const TextureView& view, float u, float v)
{
    const SdlImage& texture = *view.image;
    const int w = texture.width(), h = texture.height();
    // Texel centres sit at half-texel positions; pixel-aligned quads sample them exactly.
    const float fx = u * static_cast<float>(w) - 0.5f;
    const float fy = v * static_cast<float>(h) - 0.5f;
    // Floor, not truncation, so that positions left of the first centre work: u = 0 gives fx =
    // -0.5, floor -1 and tx = 0.5.
    const float flx = std::floor(fx), fly = std::floor(fy);
    const float tx = fx - flx, ty = fy - fly;
    // Clamping to the view, not the whole image, keeps texels outside it from mixing in. At the
    // view's edge both neighbours become the same texel, so its colour is unchanged.
    const int x0 = std::clamp(static_cast<int>(flx), view.x0, view.x1 - 1);
    const int y0 = std::clamp(static_cast<int>(fly), view.y0, view.y1 - 1);
    const int x1 = std::clamp(static_cast<int>(flx) + 1, view.x0, view.x1 - 1);
    const int y1 = std::clamp(static_cast<int>(fly) + 1, view.y0, view.y1 - 1);
    const uint32_t p00 = texture.row(y0)[x0], p10 = texture.row(y0)[x1];
    const uint32_t p01 = texture.row(y1)[x0], p11 = texture.row(y1)[x1];
    if (tx == 0.f && ty == 0.f)
        return SdlImage::unpack(p00);
    const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
    auto mix = [&](int shift) {
        const float v = float((p00 >> shift) & 0xff) * w00 + float((p10 >> shift) & 0xff) * w10 +
                        float((p01 >> shift) & 0xff) * w01 + float((p11 >> shift) & 0xff) * w11;
        return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.f, 255.f));
    };
    // The shifts follow the packed layout: red at bit 16, green at 8, blue at 0 and alpha at 24.
    return Color4B(mix(16), mix(8), mix(0), mix(24));
}

Color4B Rasterizer::shade(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float w0, float w1,
                          float w2, const TextureView* texture)
{
    Color4B out(channel(a.color.r, b.color.r, c.color.r, w0, w1, w2),
                channel(a.color.g, b.color.g, c.color.g, w0, w1, w2),
                channel(a.color.b, b.color.b, c.color.b, w0, w1, w2),
                channel(a.color.a, b.color.a, c.color.a, w0, w1, w2));
    if (!texture || !texture->image)
        return out;
    const Color4B t = sample(*texture, a.u * w0 + b.u * w1 + c.u * w2, a.v * w0 + b.v * w1 + c.v * w2);
    return Color4B(mul255(out.r, t.r), mul255(out.g, t.g), mul255(out.b, t.b), mul255(out.a, t.a));
}

uint32_t Rasterizer::blend(uint32_t dst, const Color4B& src, BlendMode mode)
{
    // Replace comes before the alpha test because it writes even a fully transparent source.
    if (mode == BlendMode::Replace)
        return SdlImage::pack(src);
    const unsigned a = src.a;
    if (a == 0)
        return dst;
    const Color4B d = SdlImage::unpack(dst);
    // Adds the source scaled by its alpha and keeps the destination's alpha. 200 at alpha 128 adds
    // 100, so a destination of 200 stops at 255. This precedes the opaque shortcut, which would
    // overwrite instead of add.
    if (mode == BlendMode::Additive) {
        auto add = [&](uint8_t s, uint8_t t) { return static_cast<uint8_t>(std::min(255u, unsigned(t) + mul255(s, a))); };
        return SdlImage::pack(Color4B(add(src.r, d.r), add(src.g, d.g), add(src.b, d.b), d.a));
    }
    if (a == 255)
        return SdlImage::pack(Color4B(src.r, src.g, src.b, 255));
    auto over = [&](uint8_t s, uint8_t t) { return static_cast<uint8_t>((s * a + t * (255 - a) + 127) / 255); };
    // Source alpha plus what it lets through of the destination's: 128 over 128 gives 128 + 64 =
    // 192. The sum cannot pass 255.
    const uint8_t outA = static_cast<uint8_t>(a + mul255(d.a, 255 - a));
    return SdlImage::pack(Color4B(over(src.r, d.r), over(src.g, d.g), over(src.b, d.b), outA));
}

} // namespace engine
