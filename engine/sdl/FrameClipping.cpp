#include "sdl/FrameClipping.h"

#include "sdl/FrameDrawList.h"
#include "sdl/MaskSink.h"
#include "sdl/NodePainter.h"
#include "sdl/PaintContext.h"
#include "ui/ClippingNode.h"
#include "ui/EditBox.h"
#include "ui/ScrollView.h"

namespace engine {

FrameClipping::FrameClipping(const FrameDrawList& list, const Mat4& worldToCanvas, int width, int height,
                             TextureStore& textures, TextStore& text)
    : m_list(list), m_worldToCanvas(worldToCanvas), m_width(width), m_height(height), m_textures(textures),
      m_text(text)
{
}

const Node* FrameClipping::clipperAbove(const Node& node)
{
    for (const Node* n = node.getParent(); n; n = n->getParent()) {
        if (dynamic_cast<const ClippingNode*>(n) || dynamic_cast<const ScrollView*>(n) || dynamic_cast<const EditBox*>(n))
            return n;
    }
    return nullptr;
}

const ClipMask* FrameClipping::maskFor(const Node& node)
{
    const Node* clipper = clipperAbove(node);
    return clipper ? maskOf(*clipper) : nullptr;
}

const ClipMask* FrameClipping::maskOf(const Node& clipper)
{
    auto it = m_masks.find(&clipper);
    if (it != m_masks.end())
        return it->second.get();
    auto mask = std::make_unique<ClipMask>(m_width, m_height);
    if (auto* clip = dynamic_cast<const ClippingNode*>(&clipper)) {
        MaskSink sink(*mask, clip->getAlphaThreshold());
        for (const FrameDrawList::Item* item : m_list.stencilOf(clip))
            NodePainter::paint(*item->node, PaintContext(m_worldToCanvas * item->world, sink, m_textures, m_text));
        if (clip->isInverted())
            mask->invert();
    } else if (const FrameDrawList::Item* item = m_list.find(&clipper)) {
        // A scroll view shows its view rectangle, an edit box its own box.
        auto* view = dynamic_cast<const ScrollView*>(&clipper);
        const Size size = view ? view->getViewSize() : clipper.getContentSize();
        MaskSink sink(*mask, 1.f);
        PaintContext(m_worldToCanvas * item->world, sink, m_textures, m_text).rect(Rect(Vec2::ZERO, size), Color4B::WHITE);
    }
    if (const ClipMask* outer = maskFor(clipper))
        mask->intersect(*outer);
    return m_masks.emplace(&clipper, std::move(mask)).first->second.get();
}

} // namespace engine
