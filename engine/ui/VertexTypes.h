#pragma once

#include <cstdint>

namespace engine {

// The vertex layout of textured quads: position (3 floats at byte 0), colour (4 bytes at 12),
// texture coordinates (2 floats at 16); 24 bytes a vertex.
struct V3F_C4B_T2F {
    float x = 0, y = 0, z = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};
static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex stride must be 24 bytes");

// Corners in triangle-strip order: bottom-left, bottom-right, top-left, top-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F bl, br, tl, tr;
};

}  // namespace engine
