/*
 * Hides the change of scene behind a black layer: the outgoing scene is drawn in the first half,
 * the incoming one in the second, with the layer over the whole window as they swap.
 */
#include "scene/TransitionFadeUp.h"

#include "scene/Director.h"

namespace engine {

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene)
{
    TransitionFadeUp* transition = make(new TransitionFadeUp(), duration, scene);
    if (transition)
        transition->m_curtain = LayerColor::create(Color4B(0, 0, 0, 255));
    return transition;
}

float TransitionFadeUp::getCurtainBottom() const
{
    const float p = getProgress();
    // At progress 0.75 the lower edge is at 0.5, so the curtain covers the upper half.
    return p < 0.5f ? 0.f : (p - 0.5f) * 2.f;
}

float TransitionFadeUp::getCurtainTop() const
{
    const float p = getProgress();
    return p < 0.5f ? p * 2.f : 1.f;
}

void TransitionFadeUp::visit(Renderer* renderer, const Mat4& parentTransform)
{
    visitScene(getProgress() < 0.5f ? m_outScene.get() : m_inScene.get(), renderer, parentTransform);
    if (!m_curtain)
        return;
    const Size size = Director::getInstance()->getWinSize();
    const float bottom = getCurtainBottom() * size.height;
    const float top = getCurtainTop() * size.height;
    // Both edges are 0 at the start and 1 at the end, which leaves nothing to draw.
    if (top <= bottom)
        return;
    m_curtain->setContentSize(Size(size.width, top - bottom));
    m_curtain->setPosition(Vec2(0.f, bottom));
    m_curtain->visit(renderer, parentTransform);
}

} // namespace engine
