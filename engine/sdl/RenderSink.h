#pragma once

#include "sdl/DrawVertex.h"
#include "sdl/FrameCache.h"
#include "sdl/SdlTexture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlTexture;

// Pixel bounds, half-open: x0 <= x < x1, y0 <= y < y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect intersect(const PixelRect& o) const;
    PixelRect unite(const PixelRect& o) const;
};

// Sends the painters' triangles to an SDL renderer's current target. Upright rectangles of one
// colour become filled rectangles and upright textured ones copies, scaled ones cut to the
// target (SDL's software renderer rasterises geometry pixel by pixel), placed by pixel centres
// (a pixel is drawn when its centre lies inside, so rectangles sharing an edge never both
// draw a pixel); upright rectangles shaded from corner to corner are copies of a texture of
// their shading, made once. Everything else is SDL geometry.
class RenderSink {
public:
    // A change of renderer drops the shading textures made so far.
    void setRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return m_renderer; }
    // The target's size: copies that would reach past it are drawn as geometry.
    void setTargetSize(int width, int height);
    // While on, shapes are drawn opaque white without their textures (a stencil's coverage).
    void setCoverage(bool coverage) { m_coverage = coverage; }

    // `count` vertices, three per triangle. Without a texture the vertex colours are drawn.
    void triangles(const DrawVertex* vertices, std::size_t count, const SdlTexture* texture, BlendMode blend);
    // A quad by its corners in canvas pixels.
    void quad(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
              const SdlTexture* texture, BlendMode blend);
    // Fills an upright rectangle of one colour given by its four corners in any order; false
    // (drawing nothing) for any other shape.
    bool fillUpright(const DrawVertex* corners, BlendMode blend);
    // Vertices reused from call to call: the triangles of a fan, and a painter's outline.
    std::vector<DrawVertex>& scratch() { return m_scratch; }
    std::vector<DrawVertex>& outline() { return m_outline; }

    // The pixels drawn on since the last reset (a bounding box).
    void resetTouched() { m_touched = PixelRect{}; }
    const PixelRect& touched() const { return m_touched; }

    // Drops shading textures no frame has drawn for a while.
    void endFrame() { m_gradients.endFrame(); }
    void clear()
    {
        m_gradients.clear();
        m_white.reset();
        m_whiteFailed = false;
    }

    // What was sent to SDL since the last reset: geometry is rasterised pixel by pixel, copies
    // and fills are blits.
    struct Counts {
        uint64_t geometry = 0, copies = 0, fills = 0;
    };
    const Counts& counts() const { return m_counts; }
    void resetCounts() { m_counts = Counts{}; }
    // While on, every quad goes as geometry: the reference the copies are checked against.
    void setGeometryOnly(bool on) { m_geometryOnly = on; }

    // A pixel edge for a coordinate: pixels from here on have their centres at or past it.
    static int edge(float coordinate);

private:
    struct GradientKey {
        int width, height;
        uint32_t corners[4]; // bl, br, tl, tr
        friend bool operator<(const GradientKey& a, const GradientKey& b)
        {
            return std::tie(a.width, a.height, a.corners[0], a.corners[1], a.corners[2], a.corners[3])
                 < std::tie(b.width, b.height, b.corners[0], b.corners[1], b.corners[2], b.corners[3]);
        }
    };
    // The shading of an upright quad over `width` x `height` pixels, null when too large.
    const SdlTexture* gradient(int width, int height, const DrawVertex& bl, const DrawVertex& br,
                               const DrawVertex& tl, const DrawVertex& tr);
    void touch(const DrawVertex* vertices, std::size_t count);
    // A scaled copy. The software renderer scales one reaching past the target into a scratch
    // surface of its whole size first: such a copy is cut to the target, in up to three runs
    // of texels each way that keep every texel boundary where the whole copy has it.
    void copyScaled(const SdlTexture& texture, BlendMode blend, bool opaque, const Color4B& mod, const SDL_Rect& src,
                    const SDL_Rect& dst);
    void copy(const SdlTexture& texture, BlendMode blend, bool opaque, const Color4B& mod, const SDL_Rect& src,
              const SDL_Rect& dst);
    // Fills the target rectangle with the colour.
    void fill(const SDL_Rect& dst, const Color4B& colour, BlendMode blend);
    // One white texel, for blended triangles of vertex colours; null when it cannot be made.
    const SdlTexture* white();
    void setFillBlend(BlendMode blend, bool opaque);
    bool fillOrCopy(const DrawVertex& bl, const DrawVertex& br, const DrawVertex& tl, const DrawVertex& tr,
                    const SdlTexture* texture, BlendMode blend);

    SDL_Renderer* m_renderer = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_coverage = false;
    bool m_geometryOnly = false;
    bool m_whiteFailed = false;
    Counts m_counts;
    PixelRect m_touched;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<DrawVertex> m_scratch;
    std::vector<DrawVertex> m_outline;
    FrameCache<SdlTexture, GradientKey> m_gradients;
    std::unique_ptr<SdlTexture> m_white;
};

} // namespace engine
