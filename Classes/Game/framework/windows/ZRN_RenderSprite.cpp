/*
 * Draws a sprite and then erases its shape: opaque pixels multiply the target's alpha by 0, clear
 * ones by 1.
 */
#include "framework/windows/ZRN_RenderSprite.h"

#include "framework/windows/ZRN_QuadDraw.h"

#include "base/BlendFunc.h"
#include "ui/GLCalls.h"

using namespace engine;

namespace
{
constexpr unsigned kZero = 0;
} // namespace

void ZRN_RenderSprite::draw(Renderer* renderer, const Mat4& transform)
{
    Sprite::draw(renderer, transform);
    GLCalls::blendFunc(kZero, blend::ONE_MINUS_SRC_ALPHA);
    GLCalls::colorMask(false, false, false, true);
    drawSpriteQuad(getTexture());
    // Otherwise later draws would write alpha alone.
    GLCalls::colorMask(true, true, true, true);
}
