#pragma once

#include "base/BlendFunc.h"
#include "base/Color.h"

namespace engine {

// A corner of a triangle in canvas pixels (top-left origin), with its colour and its texture
// coordinates (0..1 across the texture, top-left origin).
struct DrawVertex {
    float x = 0.f, y = 0.f;
    Color4B color;
    float u = 0.f, v = 0.f;
};

enum class BlendMode {
    Normal,   // source over destination by the source's alpha
    Additive, // source times its alpha added to the destination
    Replace,  // source written as it is
};

// The blend functions the engine's nodes carry, as SDL's renderer can do them.
inline BlendMode blendModeFor(const BlendFunc& f)
{
    if (f.dst == blend::ONE)
        return BlendMode::Additive;
    if (f.src == blend::ONE && f.dst == blend::ZERO)
        return BlendMode::Replace;
    return BlendMode::Normal;
}

} // namespace engine
