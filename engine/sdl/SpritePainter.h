#pragma once

#include "sdl/DrawVertex.h"
#include "ui/VertexTypes.h"

#include <string_view>

namespace engine {

class PaintContext;
class Sprite;
class Texture;

// A sprite's quad with its texture, colour and blend function; the placeholder box when its
// image is missing.
class SpritePainter {
public:
    static void paint(const Sprite& sprite, const PaintContext& ctx);

    // The point at (s, t) of a quad (s from left to right, t from bottom to top, both 0..1),
    // with position, colour and texture coordinates interpolated.
    static DrawVertex lerp(const V3F_C4B_T2F_Quad& quad, float s, float t);
    // What a placeholder of this texture is called: the frame name when known, else the
    // texture's name or file name (a view into one of the two).
    static std::string_view placeholderName(const Texture& texture, const std::string& frameName);
};

} // namespace engine
