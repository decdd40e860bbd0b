#pragma once

#include "sdl/CopyBlitter.h"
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

    // A frame's drawing into the target is held from here until flush(), which sends it with
    // what later opaque drawing covers left out: the target cleared to `clear`, then what the
    // painters sent.
    void beginFrame(const Color4B& clear);
    // While on, shapes go to SDL at once (a stencil into its mask); the held frame waits.
    void setDirect(bool on) { m_direct = on; }
    // The clip rectangle of what follows, null for none.
    void setClip(const SDL_Rect* clip);
    // Sends the held frame, covered parts left out, and ends the holding.
    void flush();
    // The target's pixels (ARGB, `stride` pixels a row) where it lies in memory, else null:
    // the held frame's fills, and the copies SDL's software renderer leaves to its generic
    // blitters (scaled, modulated or added ones), are then made here to its pixels, several
    // times faster.
    void setTargetPixels(uint32_t* pixels, int stride)
    {
        m_pixels = pixels;
        m_stride = stride;
    }

    // What the last flush left out: the commands wholly covered, and the pixels they and the
    // cut ones would have drawn.
    struct Culled {
        uint64_t commands = 0, pixels = 0;
    };
    const Culled& culled() const { return m_culled; }
    // While off, the held frame is sent as it was drawn: the reference the culling is checked
    // against.
    void setCulling(bool on) { m_culling = on; }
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
        uint64_t copiesMade = 0; // of the copies, those the sink made in the target's pixels
    };
    const Counts& counts() const { return m_counts; }
    void resetCounts() { m_counts = Counts{}; }
    // While on, every quad goes as geometry: the reference the copies are checked against.
    void setGeometryOnly(bool on) { m_geometryOnly = on; }

    // A pixel edge for a coordinate: pixels from here on have their centres at or past it.
    static int edge(float coordinate);

private:
    // One call to SDL, held for the frame.
    struct Command {
        enum class Kind : uint8_t { Copy, Fill, Geometry };
        Kind kind = Kind::Fill;
        BlendMode blend = BlendMode::Normal;
        bool opaque = false; // copy: its texels are opaque; geometry: drawn as a fill
        const SdlTexture* texture = nullptr;
        Color4B colour;        // a copy's modulation, a fill's colour
        PixelRect src, dst;    // geometry: dst bounds its vertices
        int clip = -1;         // into m_clips, -1 for none
        uint32_t first = 0, count = 0; // geometry: its vertices in m_held
    };
    // Where a kept command draws: all of its pixels or a part of an unscaled one.
    struct Piece {
        uint32_t command;
        PixelRect part;
        bool whole;
    };
    bool holding() const { return m_holding && !m_direct; }
    void send(const Command& c);
    // Sends a command to SDL; `part` (of an unscaled copy or a fill) draws only those pixels.
    void run(const Command& c, const SDL_Vertex* vertices, const PixelRect* part = nullptr);
    // Makes a copy in the target's pixels as SDL would, where SDL would leave it to its
    // generic blitters; false (drawing nothing) for the others.
    bool copyItself(const Command& c, bool scaled, const PixelRect* part);
    // The pixels a command may change, within its clip and the target.
    PixelRect reach(const Command& c) const;
    // True when the command writes every pixel of its reach whatever lay below.
    static bool replaces(const Command& c);
    // Blends `colour` over the rectangle of `pixels` exactly as SDL's software renderer fills
    // with blending (premultiplied by its alpha, each channel divided down by 255).
    static void blendFill(uint32_t* pixels, int stride, const PixelRect& r, const Color4B& colour);
    // Orders m_pieces (last first) with what later replacing commands cover left out.
    void cull();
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
    // The pixels the vertices may reach.
    static PixelRect boundsOf(const DrawVertex* vertices, std::size_t count);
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
    bool m_holding = false;
    bool m_direct = false;
    bool m_flushing = false;
    uint32_t* m_pixels = nullptr;
    int m_stride = 0;
    bool m_culling = true;
    std::vector<Command> m_commands;
    std::vector<SDL_Vertex> m_held;
    std::vector<PixelRect> m_clips;
    int m_clip = -1;
    std::vector<Piece> m_pieces;
    std::vector<PixelRect> m_covers;
    Culled m_culled;
    CopyBlitter m_blitter;
    std::vector<DrawVertex> m_scratch;
    std::vector<DrawVertex> m_outline;
    FrameCache<SdlTexture, GradientKey> m_gradients;
    std::unique_ptr<SdlTexture> m_white;
};

} // namespace engine
