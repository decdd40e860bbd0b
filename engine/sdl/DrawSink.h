#pragma once

#include "sdl/DrawVertex.h"

#include <cstddef>

namespace engine {

struct TextureView;

// Where painters send their triangles: the canvas, or a clipping mask being built.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    // `count` vertices, three per triangle. Without a texture the vertex colours are drawn.
    virtual void drawTriangles(const DrawVertex* vertices, std::size_t count, const TextureView* texture,
                               BlendMode blend) = 0;
};

} // namespace engine
