#pragma once

#include "base/Mat4.h"
#include "sdl/ClipMask.h"

#include <memory>
#include <unordered_map>

namespace engine {

class FrameDrawList;
class Node;
class TextStore;
class TextureStore;

// The clipping of one frame: a clipping node lets its children draw where its stencil drew
// (or, inverted, where it did not), a scroll view where its view rectangle lies. Nested
// clippers intersect. Masks are made when first asked for and kept for the frame.
class FrameClipping {
public:
    FrameClipping(const FrameDrawList& list, const Mat4& worldToCanvas, int width, int height,
                  TextureStore& textures, TextStore& text);

    // The mask a node draws through, null when nothing clips it.
    const ClipMask* maskFor(const Node& node);

private:
    // The nearest ancestor that clips its subtree, or null.
    static const Node* clipperAbove(const Node& node);
    const ClipMask* maskOf(const Node& clipper);

    const FrameDrawList& m_list;
    Mat4 m_worldToCanvas;
    int m_width;
    int m_height;
    TextureStore& m_textures;
    TextStore& m_text;
    std::unordered_map<const Node*, std::unique_ptr<ClipMask>> m_masks;
};

} // namespace engine
