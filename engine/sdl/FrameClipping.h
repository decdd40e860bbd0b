#pragma once

#include "base/Mat4.h"
#include "sdl/ClassCache.h"
#include "sdl/RenderSink.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FrameDrawList;
class NodePainter;
class Node;
class TextStore;
class TextureStore;

// Where a clipped subtree may draw: canvas rectangles that do not overlap. Its nodes are drawn
// once through each, as the renderer's clip rectangle.
struct ClipRegion {
    std::vector<PixelRect> rects;
};

// The clipping of one frame: a clipping node lets its children draw where its stencil drew
// (or, inverted, where it did not), a scroll view or an edit box where its own rectangle
// lies. Nested clippers intersect. A stencil is drawn as coverage into a mask texture and read
// back as rectangles (a rectangle stencil gives one, its inversion four); an upright scroll
// view is its rectangle. Regions are made when first asked for in a frame; their storage and
// the mask stay from frame to frame.
class FrameClipping {
public:
    FrameClipping() = default;
    ~FrameClipping();
    FrameClipping(const FrameClipping&) = delete;
    FrameClipping& operator=(const FrameClipping&) = delete;

    // Drops the mask texture (before its renderer goes).
    void release();
    // Starts a frame drawn by `sink`'s renderer into `target` (null: its default target).
    void begin(const FrameDrawList& list, const Mat4& worldToCanvas, int width, int height, SDL_Texture* target,
               RenderSink& sink, TextureStore& textures, TextStore& text, NodePainter& painter);

    // The region a node draws through, null when nothing clips it.
    const ClipRegion* regionFor(const Node& node);

private:
    struct Slot {
        const Node* clipper = nullptr;
        ClipRegion region;
    };

    // The nearest ancestor that clips its subtree, or null.
    const Node* clipperAbove(const Node& node);
    const ClipRegion* regionOf(const Node& clipper);
    // The rectangle of an upright scroll view or edit box; false when it is turned.
    bool uprightRect(const Mat4& nodeToCanvas, const Vec2& size, PixelRect& out) const;
    // Draws `paint` as a stencil into the mask and reads its passing pixels back as rectangles.
    template <class Paint>
    void fromMask(float alphaThreshold, bool inverted, ClipRegion& out, Paint&& paint);
    void readRegion(const PixelRect& drawn, float alphaThreshold, bool inverted, ClipRegion& out);
    void intersect(ClipRegion& region, const ClipRegion& outer);

    const FrameDrawList* m_list = nullptr;
    Mat4 m_worldToCanvas;
    int m_width = 0;
    int m_height = 0;
    SDL_Texture* m_target = nullptr;
    RenderSink* m_sink = nullptr;
    TextureStore* m_textures = nullptr;
    TextStore* m_text = nullptr;
    NodePainter* m_painter = nullptr;

    std::vector<std::unique_ptr<Slot>> m_slots; // kept, with their storage, across frames
    std::size_t m_used = 0;
    const Node* m_lastParent = nullptr;
    const Node* m_lastClipper = nullptr;
    ClassCache<bool> m_clippers; // which classes clip their subtrees

    SDL_Renderer* m_maskRenderer = nullptr;
    SDL_Texture* m_mask = nullptr;
    int m_maskWidth = 0;
    int m_maskHeight = 0;
    std::vector<uint32_t> m_pixels;
    std::vector<PixelRect> m_runs;
    std::vector<PixelRect> m_open;
    std::vector<PixelRect> m_scratch;
};

} // namespace engine
