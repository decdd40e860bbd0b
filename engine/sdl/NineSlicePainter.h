#pragma once

#include "ui/VertexTypes.h"

namespace engine {

class NineSliceSprite;
class PaintContext;
class SpriteFrame;

// The nine parts of a nine-slice sprite, each showing its part of the frame cut by the insets.
class NineSlicePainter {
public:
    static void paint(const NineSliceSprite& sprite, const PaintContext& ctx);

    // The frame's corners in its texture (positions: the frame's rectangle from 0, 0).
    static V3F_C4B_T2F_Quad frameQuad(const SpriteFrame& frame);
};

} // namespace engine
