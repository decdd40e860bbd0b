/*
 * Chooses the painter for a node from its runtime type. find does the type tests and m_kinds
 * remembers the answer by class, so paint normally goes straight to its switch. A new paintable
 * type needs an enumerator, a test in find and a case in paint.
 */
#include "sdl/NodePainter.h"

#include "scene/LayerGradient.h"
#include "sdl/DrawNodePainter.h"
#include "sdl/LabelPainter.h"
#include "sdl/LayerPainter.h"
#include "sdl/NineSlicePainter.h"
#include "sdl/ProgressTimerPainter.h"
#include "sdl/SpritePainter.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/DrawNode.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

namespace engine {

// The first match wins, and a dynamic_cast also accepts derived classes. LayerGradient is
// therefore tested before LayerColor: a node that is both would otherwise be painted as a plain
// colour layer.
NodePainter::Kind NodePainter::find(const Node& node)
{
    if (dynamic_cast<const Sprite*>(&node))
        return Kind::Sprite;
    if (dynamic_cast<const Label*>(&node))
        return Kind::Label;
    if (dynamic_cast<const NineSliceSprite*>(&node))
        return Kind::NineSlice;
    if (dynamic_cast<const ProgressTimer*>(&node))
        return Kind::ProgressTimer;
    if (dynamic_cast<const LayerGradient*>(&node))
        return Kind::LayerGradient;
    if (dynamic_cast<const LayerColor*>(&node))
        return Kind::LayerColor;
    if (dynamic_cast<const DrawNode*>(&node))
        return Kind::DrawNode;
    return Kind::None;
}

void NodePainter::paint(const Node& node, const PaintContext& ctx)
{
    // Each static_cast relies on find having matched that same type. The answer is shared by all
    // nodes of a class, so find may depend on the type alone, not on a node's state.
    switch (m_kinds.of(node, find)) {
    case Kind::Sprite:
        return SpritePainter::paint(static_cast<const Sprite&>(node), ctx);
    case Kind::Label:
        return LabelPainter::paint(static_cast<const Label&>(node), ctx);
    case Kind::NineSlice:
        return NineSlicePainter::paint(static_cast<const NineSliceSprite&>(node), ctx);
    case Kind::ProgressTimer:
        return ProgressTimerPainter::paint(static_cast<const ProgressTimer&>(node), ctx);
    case Kind::LayerGradient:
        return LayerPainter::paint(static_cast<const LayerGradient&>(node), ctx);
    case Kind::LayerColor:
        return LayerPainter::paint(static_cast<const LayerColor&>(node), ctx);
    case Kind::DrawNode:
        return DrawNodePainter::paint(static_cast<const DrawNode&>(node), ctx);
    case Kind::None:
        break;
    }
}

} // namespace engine
