#pragma once

#include "sdl/DrawSink.h"

namespace engine {

class ClipMask;
class SdlImage;

// Draws triangles onto the canvas, only where the clipping mask (if any) lets them.
class CanvasSink : public DrawSink {
public:
    CanvasSink(SdlImage& canvas, const ClipMask* mask);

    void drawTriangles(const DrawVertex* vertices, std::size_t count, const TextureView* texture,
                       BlendMode blend) override;

private:
    SdlImage& m_canvas;
    const ClipMask* m_mask;
};

} // namespace engine
