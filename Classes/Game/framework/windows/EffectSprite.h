#ifndef ZRN_FRAMEWORK_EFFECTSPRITE_H
#define ZRN_FRAMEWORK_EFFECTSPRITE_H

#include "framework/windows/Effect.h"

#include "sprites/Sprite.h"

namespace engine
{
class SpriteFrame;
}

// A sprite that draws with an effect's program state. It holds its effect.
class EffectSprite : public engine::Sprite
{
public:
    // Null for a null or unusable frame.
    static EffectSprite* create(engine::SpriteFrame* frame);
    ~EffectSprite() override;

    // A different effect is told its target and becomes the drawing state; the same one
    // changes nothing.
    void setDefaultEffect(Effect* effect);
    Effect* getDefaultEffect() const { return m_pDefaultEffect.get(); }

protected:
    EffectSprite() = default;


private:
    engine::RefPtr<Effect> m_pDefaultEffect;
};

#endif
