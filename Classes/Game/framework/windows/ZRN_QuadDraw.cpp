/*
 * Draws one textured quad from the vertex buffer the caller has left bound, which is why the
 * attributes get byte offsets and not addresses.
 */
#include "framework/windows/ZRN_QuadDraw.h"

#include "ui/GLCalls.h"

namespace
{
constexpr unsigned kTriangleStrip = 0x0005;
constexpr unsigned kAttribPosColorTex = 0x7;
// 12 bytes of position, 4 of colour and 8 of texture coordinates.
constexpr int kVertexStride = 24;
} // namespace

void drawSpriteQuad(const engine::Texture* texture)
{
    engine::GLCalls::bindTexture2D(texture);
    engine::GLCalls::enableVertexAttribs(kAttribPosColorTex);
    engine::GLCalls::vertexAttribPointer(0, 3, kVertexStride, 0);
    engine::GLCalls::vertexAttribPointer(1, 4, kVertexStride, 12);
    engine::GLCalls::vertexAttribPointer(2, 2, kVertexStride, 16);
    engine::GLCalls::drawArrays(kTriangleStrip, 0, 4);
}
