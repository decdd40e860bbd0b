/*
 * Draws one scene at a time, the outgoing one before half progress and the incoming one from then
 * on, under a curtain layer whose opacity is recomputed on every visit.
 */
#include "scene/TransitionFade.h"

#include "scene/Director.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    TransitionFade* transition = make(new TransitionFade(), duration, scene);
    if (transition) {
        transition->m_color = color;
        const Size size = Director::getInstance()->getWinSize();
        transition->m_curtain = LayerColor::create(Color4B(color.r, color.g, color.b, 0), size.width, size.height);
    }
    return transition;
}

uint8_t TransitionFade::getCurtainOpacity() const
{
    const float p = getProgress();
    // Rises to 1 at halfway and falls back: 0.25 and 0.75 both give 0.5, and 127.5 rounds to 128.
    const float share = p < 0.5f ? p * 2.f : (1.f - p) * 2.f;
    return static_cast<uint8_t>(std::lround(255.f * share));
}

void TransitionFade::visit(Renderer* renderer, const Mat4& parentTransform)
{
    // The scenes swap where the curtain is opaque, which hides the cut.
    visitScene(getProgress() < 0.5f ? m_outScene.get() : m_inScene.get(), renderer, parentTransform);
    if (m_curtain) {
        m_curtain->setOpacity(getCurtainOpacity());
        m_curtain->visit(renderer, parentTransform);
    }
}

} // namespace engine
