#include "sdl/CopyBlitter.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

using Mode = CopyBlitter::Mode;

// One texel over one target pixel, as SDL's generic blitters do it: modulation first, then
// (blending or adding) the premultiplication by the texel's alpha, each step truncated.
template <Mode M, bool Modulated>
inline uint32_t over(uint32_t s, uint32_t d, unsigned mr, unsigned mg, unsigned mb, unsigned ma)
{
    unsigned sr = (s >> 16) & 0xff, sg = (s >> 8) & 0xff, sb = s & 0xff, sa = s >> 24;
    if (Modulated) {
        sr = sr * mr / 255;
        sg = sg * mg / 255;
        sb = sb * mb / 255;
        sa = sa * ma / 255;
    }
    if (M == Mode::Replace)
        return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
    const unsigned dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff, da = d >> 24;
    if (M == Mode::Add)
        return (da << 24) | (std::min(sr + dr, 255u) << 16) | (std::min(sg + dg, 255u) << 8) | std::min(sb + db, 255u);
    const unsigned keep = 255 - sa;
    return ((sa + keep * da / 255) << 24) | ((sr + keep * dr / 255) << 16) | ((sg + keep * dg / 255) << 8)
         | (sb + keep * db / 255);
}

#if defined(__SSE2__)
// Two pixels at a time, a channel in each 16-bit lane (B, G, R, A, B, G, R, A): the same
// products and truncations as over(), x / 255 exact as (x * 0x8081) >> 23 for any 16 bits.
inline __m128i div255(__m128i x)
{
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

template <Mode M, bool Modulated>
inline __m128i overTwo(__m128i s, __m128i d, __m128i mod)
{
    if (Modulated)
        s = div255(_mm_mullo_epi16(s, mod));
    if (M == Mode::Replace)
        return s;
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // The colours premultiplied, the alpha kept (times 255 / 255).
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i by = _mm_or_si128(_mm_and_si128(alpha, colours), _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    s = div255(_mm_mullo_epi16(s, by));
    if (M == Mode::Add)
        return _mm_and_si128(s, colours); // added with saturation once packed
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(s, div255(_mm_mullo_epi16(keep, d)));
}

// Four texels over four target pixels.
template <Mode M, bool Modulated>
inline __m128i overFour(__m128i texels, __m128i target, __m128i mod)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = overTwo<M, Modulated>(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(target, zero), mod);
    const __m128i hi = overTwo<M, Modulated>(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(target, zero), mod);
    const __m128i packed = _mm_packus_epi16(lo, hi);
    return M == Mode::Add ? _mm_adds_epu8(target, packed) : packed;
}
#endif

// The pixels [x0, x1) x [y0, y1) of the copy; `columns` holds a scaled one's texel columns.
struct Drawn {
    uint32_t* pixels;
    int stride;
    int x0, y0, x1, y1;
    const int* columns;
};

template <Mode M, bool Modulated>
void rows(const Drawn& to, const CopyBlitter::Copy& c, bool scaled)
{
    const int* columns = to.columns;
    const unsigned mr = c.mod.r, mg = c.mod.g, mb = c.mod.b, ma = c.mod.a;
    const uint64_t stepY = (static_cast<uint64_t>(c.srcH) << 16) / static_cast<uint64_t>(c.dstH);
    const int n = to.x1 - to.x0;
#if defined(__SSE2__)
    const __m128i mod = _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg),
                                      static_cast<short>(mb), static_cast<short>(ma), static_cast<short>(mr),
                                      static_cast<short>(mg), static_cast<short>(mb));
#endif
    for (int y = to.y0; y < to.y1; ++y) {
        const auto row = static_cast<uint64_t>(y - c.dstY);
        const int texelRow = c.srcY + static_cast<int>(scaled ? (stepY / 2 + row * stepY) >> 16 : row);
        const uint32_t* src = c.texels + static_cast<std::ptrdiff_t>(texelRow) * c.texelStride;
        uint32_t* dst = to.pixels + static_cast<std::ptrdiff_t>(y) * to.stride + to.x0;
        if (!scaled)
            src += c.srcX + (to.x0 - c.dstX);
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            const __m128i texels =
                scaled ? _mm_set_epi32(static_cast<int>(src[columns[i + 3]]), static_cast<int>(src[columns[i + 2]]),
                                       static_cast<int>(src[columns[i + 1]]), static_cast<int>(src[columns[i]]))
                       : _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            auto* at = reinterpret_cast<__m128i*>(dst + i);
            _mm_storeu_si128(at, overFour<M, Modulated>(texels, _mm_loadu_si128(at), mod));
        }
#endif
        for (; i < n; ++i)
            dst[i] = over<M, Modulated>(scaled ? src[columns[i]] : src[i], dst[i], mr, mg, mb, ma);
    }
}

bool modulates(const Color4B& mod)
{
    return mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
}

template <Mode M>
void rowsOf(const Drawn& to, const CopyBlitter::Copy& c, bool scaled)
{
    if (modulates(c.mod))
        rows<M, true>(to, c, scaled);
    else
        rows<M, false>(to, c, scaled);
}

} // namespace

bool CopyBlitter::generic(Mode mode, const Color4B& mod, bool scaled)
{
    // Left to SDL: plain copies and stretches (memory copies), and unscaled unmodulated
    // blending (a blitter of its own, rounding otherwise).
    if (modulates(mod) || mode == Mode::Add)
        return true;
    return scaled && mode == Mode::Blend;
}

void CopyBlitter::draw(uint32_t* pixels, int stride, const Copy& c, int x0, int y0, int x1, int y1)
{
    if (x0 >= x1 || y0 >= y1 || c.srcW <= 0 || c.srcH <= 0 || c.dstW <= 0 || c.dstH <= 0)
        return;
    const bool scaled = c.srcW != c.dstW || c.srcH != c.dstH;
    if (scaled) {
        // Texel columns as SDL steps through them: (srcW << 16) / dstW a pixel, from half a
        // step into the copy's first pixel.
        const uint64_t stepX = (static_cast<uint64_t>(c.srcW) << 16) / static_cast<uint64_t>(c.dstW);
        m_columns.resize(static_cast<std::size_t>(x1 - x0));
        for (int x = x0; x < x1; ++x)
            m_columns[static_cast<std::size_t>(x - x0)] =
                c.srcX + static_cast<int>((stepX / 2 + static_cast<uint64_t>(x - c.dstX) * stepX) >> 16);
    }
    const Drawn to{pixels, stride, x0, y0, x1, y1, m_columns.data()};
    switch (c.mode) {
    case Mode::Replace:
        return rowsOf<Mode::Replace>(to, c, scaled);
    case Mode::Blend:
        return rowsOf<Mode::Blend>(to, c, scaled);
    case Mode::Add:
        return rowsOf<Mode::Add>(to, c, scaled);
    }
}

} // namespace engine
