/*
 * Creates an outline effect on top of the Effect base: init loads the shader, sets the threshold
 * once and applies the default outline through setOutline.
 */
#include "framework/windows/EffectOutline.h"

#include "ui/PixelEffect.h"
#include "ui/ProgramState.h"

using namespace engine;

namespace
{
constexpr float kThreshold = 1.75f;
} // namespace

EffectOutline* EffectOutline::create()
{
    auto* effect = new EffectOutline();
    if (!effect->init())
    {
        // Without this release a failed init would leak the object made by new.
        effect->release();
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool EffectOutline::init()
{
    if (!initGLProgramState(kShaderFile))
        return false;
    getGLProgramState()->setUniformFloat("u_threshold", kThreshold);
    setOutline(1.0f, 0.2f, 0.3f, 0.001f);
    return true;
}

void EffectOutline::setOutline(float red, float green, float blue, float radius)
{
    ProgramState* state = getGLProgramState();
    // There is no program state until initGLProgramState has succeeded, so earlier calls do
    // nothing.
    if (!state)
        return;
    state->setUniformVec3("u_outlineColor", red, green, blue);
    state->setUniformFloat("u_radius", radius);
    // The pixel effect repeats the uniform values and must change together with them.
    state->setPixelEffect(PixelEffect::outline(Color4F(red, green, blue, 1.0f), radius, kThreshold));
}
