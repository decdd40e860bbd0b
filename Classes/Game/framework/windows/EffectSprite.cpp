/*
 * Creates sprites from a frame and switches their program state along with their effect.
 */
#include "framework/windows/EffectSprite.h"

#include "framework/windows/ZRN_SpriteCreation.h"

#include "ui/ProgramState.h"

using namespace engine;

EffectSprite::~EffectSprite() = default;

EffectSprite* EffectSprite::create(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    return initialisedSprite(new EffectSprite(), [frame](EffectSprite* s) { return s->initWithSpriteFrame(frame); });
}

void EffectSprite::setDefaultEffect(Effect* effect)
{
    // Setting the current effect again returns before setTarget, so an effect is told only of real
    // changes.
    if (effect == m_pDefaultEffect.get())
        return;
    if (effect)
        effect->setTarget(this);
    m_pDefaultEffect = effect;
    // A null effect clears the program state as well.
    setProgramState(effect ? effect->getGLProgramState() : nullptr);
}
