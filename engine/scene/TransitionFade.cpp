#include "scene/TransitionFade.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    TransitionFade* transition = make(new TransitionFade(), duration, scene);
    if (transition)
        transition->m_color = color;
    return transition;
}

} // namespace engine
