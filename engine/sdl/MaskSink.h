#pragma once

#include "sdl/DrawSink.h"

namespace engine {

class ClipMask;

// Draws a clipping node's stencil into a mask. At an alpha threshold of 1 or more every pixel
// the stencil's shapes cover passes; below it only pixels whose drawn alpha exceeds the
// threshold (0..1) do.
class MaskSink : public DrawSink {
public:
    MaskSink(ClipMask& mask, float alphaThreshold);

    void drawTriangles(const DrawVertex* vertices, std::size_t count, const TextureView* texture,
                       BlendMode blend) override;

private:
    ClipMask& m_mask;
    float m_threshold;
};

} // namespace engine
