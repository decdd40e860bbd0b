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

void NodePainter::paint(const Node& node, const PaintContext& ctx)
{
    if (auto* sprite = dynamic_cast<const Sprite*>(&node))
        SpritePainter::paint(*sprite, ctx);
    else if (auto* label = dynamic_cast<const Label*>(&node))
        LabelPainter::paint(*label, ctx);
    else if (auto* slices = dynamic_cast<const NineSliceSprite*>(&node))
        NineSlicePainter::paint(*slices, ctx);
    else if (auto* timer = dynamic_cast<const ProgressTimer*>(&node))
        ProgressTimerPainter::paint(*timer, ctx);
    else if (auto* gradient = dynamic_cast<const LayerGradient*>(&node))
        LayerPainter::paint(*gradient, ctx);
    else if (auto* layer = dynamic_cast<const LayerColor*>(&node))
        LayerPainter::paint(*layer, ctx);
    else if (auto* shapes = dynamic_cast<const DrawNode*>(&node))
        DrawNodePainter::paint(*shapes, ctx);
}

} // namespace engine
