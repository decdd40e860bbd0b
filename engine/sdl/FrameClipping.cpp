/*
 * Works out which canvas rectangles a node may draw through, given the clippers above it.
 * regionFor finds the nearest one, and regionOf builds its region once per frame, either from its
 * transformed rectangle or by painting into the mask texture and reading the pixels back, then
 * cuts it with the region of the next clipper up. Slots and the remembered parent are keyed by
 * node address, so begin() has to run before each frame's first question. A region made through
 * the mask changes the renderer's target and clip rectangle, so a caller sets its own clip after
 * asking.
 */
#include "sdl/FrameClipping.h"

#include "sdl/FrameDrawList.h"
#include "sdl/NodePainter.h"
#include "sdl/PaintContext.h"
#include "ui/ClippingNode.h"
#include "ui/EditBox.h"
#include "ui/ScrollView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool same(float a, float b)
{
    // A thousandth of a pixel absorbs the rounding that matrix products leave in corners that
    // should line up.
    return std::fabs(a - b) < 1e-3f;
}

// Compares the x ranges only: the two lists come from different rows, so their y values differ
// even when the shapes match.
bool sameColumns(const std::vector<PixelRect>& a, const std::vector<PixelRect>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x0 != b[i].x0 || a[i].x1 != b[i].x1)
            return false;
    }
    return true;
}

} // namespace

FrameClipping::~FrameClipping()
{
    release();
}

void FrameClipping::release()
{
    if (m_mask)
        SDL_DestroyTexture(m_mask);
    m_mask = nullptr;
    m_maskRenderer = nullptr;
}

void FrameClipping::begin(const FrameDrawList& list, const Mat4& worldToCanvas, int width, int height,
                          SDL_Texture* target, RenderSink& sink, TextureStore& textures, TextStore& text,
                          NodePainter& painter)
{
    m_list = &list;
    m_worldToCanvas = worldToCanvas;
    m_width = width;
    m_height = height;
    m_target = target;
    m_sink = &sink;
    m_textures = &textures;
    m_text = &text;
    m_painter = &painter;
    // Slots keep their storage; resetting the count is what hides last frame's regions from
    // regionOf.
    m_used = 0;
    // A node may have moved to another parent or been freed since the last frame, so the
    // remembered answer must not outlive it.
    m_lastParent = nullptr;
    m_lastClipper = nullptr;
}

const Node* FrameClipping::clipperAbove(const Node& node)
{
    // Siblings asked for in a row share one walk up the tree. A null parent skips the shortcut,
    // because null here also means that nothing is remembered yet.
    const Node* parent = node.getParent();
    if (parent && parent == m_lastParent)
        return m_lastClipper;
    const Node* clipper = nullptr;
    // The walk starts at the parent, so a clipper is not clipped by itself, only by those above
    // it.
    for (const Node* n = parent; n && !clipper; n = n->getParent()) {
        if (m_clippers.of(*n, [](const Node& c) {
                return dynamic_cast<const ClippingNode*>(&c) || dynamic_cast<const ScrollView*>(&c)
                    || dynamic_cast<const EditBox*>(&c);
            }))
            clipper = n;
    }
    m_lastParent = parent;
    m_lastClipper = clipper;
    return clipper;
}

const ClipRegion* FrameClipping::regionFor(const Node& node)
{
    const Node* clipper = clipperAbove(node);
    return clipper ? regionOf(*clipper) : nullptr;
}

bool FrameClipping::uprightRect(const Mat4& nodeToCanvas, const Vec2& size, PixelRect& out) const
{
    const Vec2 a = nodeToCanvas.transformPoint(Vec2(0, 0)), b = nodeToCanvas.transformPoint(Vec2(size.x, 0));
    const Vec2 c = nodeToCanvas.transformPoint(Vec2(0, size.y)), d = nodeToCanvas.transformPoint(Vec2(size.x, size.y));
    // The first case keeps the axes, the second is a quarter turn. A 100 by 50 box turned so that
    // b lands on (0, 100) and c on (-50, 0) passes the second and gives x -50 to 0, y 0 to 100.
    // Mirrored boxes pass too, hence the minimum and maximum below.
    const bool upright = (same(a.y, b.y) && same(c.y, d.y) && same(a.x, c.x) && same(b.x, d.x))
                      || (same(a.x, b.x) && same(c.x, d.x) && same(a.y, c.y) && same(b.y, d.y));
    if (!upright)
        return false;
    out = PixelRect{RenderSink::edge(std::min({a.x, b.x, c.x, d.x})), RenderSink::edge(std::min({a.y, b.y, c.y, d.y})),
                    RenderSink::edge(std::max({a.x, b.x, c.x, d.x})), RenderSink::edge(std::max({a.y, b.y, c.y, d.y}))};
    return true;
}

const ClipRegion* FrameClipping::regionOf(const Node& clipper)
{
    for (std::size_t i = 0; i < m_used; ++i) {
        if (m_slots[i]->clipper == &clipper)
            return &m_slots[i]->region;
    }
    // The outer region first: it may take slots of its own.
    const ClipRegion* outer = regionFor(clipper);
    // Slots are held by pointer, so growing the vector leaves regions already handed out, `outer`
    // among them, at their addresses.
    if (m_used == m_slots.size())
        m_slots.push_back(std::make_unique<Slot>());
    Slot& slot = *m_slots[m_used++];
    slot.clipper = &clipper;
    ClipRegion& region = slot.region;
    // The slot may hold an earlier frame's rectangles. A region that stays empty hides the whole
    // subtree, as happens for a scroll view that is not in the draw list.
    region.rects.clear();

    if (auto* clip = dynamic_cast<const ClippingNode*>(&clipper)) {
        fromMask(clip->getAlphaThreshold(), clip->isInverted(), region, [&] {
            m_list->forEachStencilItem(clip, [&](const FrameDrawList::Item& item) {
                m_painter->paint(*item.node,
                                   PaintContext(m_worldToCanvas * item.world, *m_sink, *m_textures, *m_text));
            });
        });
    } else if (const FrameDrawList::Item* item = m_list->find(&clipper)) {
        // A scroll view shows its view rectangle, an edit box its own box.
        auto* view = dynamic_cast<const ScrollView*>(&clipper);
        const Size size = view ? view->getViewSize() : clipper.getContentSize();
        const Mat4 toCanvas = m_worldToCanvas * item->world;
        PixelRect rect;
        if (uprightRect(toCanvas, Vec2(size.width, size.height), rect)) {
            rect = rect.intersect(PixelRect{0, 0, m_width, m_height});
            if (!rect.empty())
                region.rects.push_back(rect);
        } else {
            // A turned box has no single clip rectangle, so it is painted like a stencil.
            // Threshold 1 lets every covered pixel pass, and its slanted edges become steps of
            // small rectangles.
            fromMask(1.f, false, region, [&] {
                PaintContext(toCanvas, *m_sink, *m_textures, *m_text).rect(Rect(Vec2::ZERO, size), Color4B::WHITE);
            });
        }
    }
    if (outer)
        intersect(region, *outer);
    return &region;
}

template <class Paint>
void FrameClipping::fromMask(float alphaThreshold, bool inverted, ClipRegion& out, Paint&& paint)
{
    SDL_Renderer* renderer = m_sink->renderer();
    // The mask must belong to the current renderer and match the canvas size, since its pixels are
    // read as canvas pixels.
    if (m_mask && (m_maskRenderer != renderer || m_maskWidth != m_width || m_maskHeight != m_height))
        release();
    if (!m_mask && renderer) {
        m_mask = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
        m_maskRenderer = renderer;
        m_maskWidth = m_width;
        m_maskHeight = m_height;
    }
    if (!m_mask || SDL_SetRenderTarget(renderer, m_mask) != 0) {
        // No mask: an inverted stencil lets everything through, any other nothing.
        if (inverted)
            out.rects.push_back(PixelRect{0, 0, m_width, m_height});
        return;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Starting from zero alpha, whatever alpha is found later was left by this stencil alone.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    m_sink->setDirect(true);
    m_sink->setCoverage(alphaThreshold >= 1.f);
    // Reset just before painting, so that the touched area bounds this stencil only and the read
    // back stays small.
    m_sink->resetTouched();
    paint();
    m_sink->setCoverage(false);
    m_sink->setDirect(false);
    // Must run while the mask is still the render target: SDL_RenderReadPixels reads from the
    // current one.
    readRegion(m_sink->touched().intersect(PixelRect{0, 0, m_width, m_height}), alphaThreshold, inverted, out);
    SDL_SetRenderTarget(renderer, m_target);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void FrameClipping::readRegion(const PixelRect& drawn, float alphaThreshold, bool inverted, ClipRegion& out)
{
    const int bw = drawn.x1 - drawn.x0, bh = drawn.y1 - drawn.y0;
    if (!drawn.empty()) {
        m_pixels.resize(static_cast<std::size_t>(bw) * bh);
        const SDL_Rect rect{drawn.x0, drawn.y0, bw, bh};
        // A failed read counts as nothing drawn: a plain stencil then hides its children and an
        // inverted one shows them everywhere.
        if (SDL_RenderReadPixels(m_sink->renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, m_pixels.data(), bw * 4) != 0)
            std::fill(m_pixels.begin(), m_pixels.end(), 0u);
    }
    // Coverage draws opaque white; below a threshold of 1 the drawn alpha must exceed it.
    const uint32_t limit = alphaThreshold >= 1.f ? 0u : static_cast<uint32_t>(std::max(0.f, alphaThreshold) * 255.f);
    m_open.clear();
    // m_open holds the rectangles still growing downwards; they move to the output once a row's
    // columns differ.
    auto flush = [&] {
        out.rects.insert(out.rects.end(), m_open.begin(), m_open.end());
        m_open.clear();
    };
    for (int y = 0; y < m_height; ++y) {
        m_runs.clear();
        // Drops empty runs and joins touching ones. With an inverted stencil whose box starts at x
        // 10, the margin 0 to 10 and a passing run 10 to 14 become one run 0 to 14.
        auto run = [&](int x0, int x1) {
            if (x0 >= x1)
                return;
            if (!m_runs.empty() && m_runs.back().x1 == x0)
                m_runs.back().x1 = x1;
            else
                m_runs.push_back(PixelRect{x0, y, x1, y + 1});
        };
        if (y >= drawn.y0 && y < drawn.y1) {
            if (inverted)
                run(0, drawn.x0);
            const uint32_t* row = m_pixels.data() + static_cast<std::size_t>(y - drawn.y0) * bw;
            int start = -1;
            for (int x = 0; x < bw; ++x) {
                // The top byte of ARGB8888 is alpha. A threshold of 0.5 gives a limit of 127, so
                // 128 passes and 127 does not; inversion swaps the two.
                const bool passes = ((row[x] >> 24) > limit) != inverted;
                if (passes && start < 0)
                    start = x;
                else if (!passes && start >= 0) {
                    run(drawn.x0 + start, drawn.x0 + x);
                    start = -1;
                }
            }
            if (start >= 0)
                run(drawn.x0 + start, drawn.x1);
            if (inverted)
                run(drawn.x1, m_width);
        } else if (inverted) {
            run(0, m_width);
        }
        // Equal columns extend the open rectangles by a row. On a 100 by 80 canvas an inverted
        // solid stencil of 40 by 30 at (10, 20) gives full width for rows 0 to 20, two side pieces
        // for 20 to 50 and full width for 50 to 80.
        if (sameColumns(m_runs, m_open)) {
            for (PixelRect& r : m_open)
                r.y1 = y + 1;
        } else {
            flush();
            m_open.assign(m_runs.begin(), m_runs.end());
        }
    }
    // Rectangles that reach the last row have no differing row after them to close them.
    flush();
}

void FrameClipping::intersect(ClipRegion& region, const ClipRegion& outer)
{
    // Pieces are collected aside because region.rects is being read. Neither input overlaps
    // itself, so the pieces do not overlap either.
    m_scratch.clear();
    for (const PixelRect& a : region.rects) {
        for (const PixelRect& b : outer.rects) {
            const PixelRect c = a.intersect(b);
            if (!c.empty())
                m_scratch.push_back(c);
        }
    }
    region.rects.assign(m_scratch.begin(), m_scratch.end());
}

} // namespace engine
