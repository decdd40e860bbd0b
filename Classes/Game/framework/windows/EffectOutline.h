#ifndef ZRN_FRAMEWORK_EFFECTOUTLINE_H
#define ZRN_FRAMEWORK_EFFECTOUTLINE_H

#include "framework/windows/Effect.h"

// The outline effect of "shaders/example_outline.fsh": colour (1.0, 0.2, 0.3), radius 0.001,
// threshold 1.75. Without the shader there is no effect (create gives null): callers then
// show the plain sprite.
class EffectOutline : public Effect
{
public:
    static constexpr const char* kShaderFile = "shaders/example_outline.fsh";

    static EffectOutline* create();
    bool init();
    // The uniforms "u_outlineColor" and "u_radius", and the same as pixel effect.
    void setOutline(float red, float green, float blue, float radius);

protected:
    EffectOutline() = default;
};

#endif
