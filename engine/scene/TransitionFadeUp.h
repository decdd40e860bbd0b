#pragma once

#include "scene/LayerColor.h"
#include "scene/TransitionScene.h"

namespace engine {

// A black curtain rises over the outgoing scene from the bottom, then uncovers the incoming
// scene from the bottom up.
class TransitionFadeUp : public TransitionScene {
public:
    static TransitionFadeUp* create(float duration, Scene* scene);
    // The curtain's lower and upper edge now, as shares of the window's height.
    float getCurtainBottom() const;
    float getCurtainTop() const;

    void visit(Renderer* renderer, const Mat4& parentTransform) override;

private:
    TransitionFadeUp() = default;
    RefPtr<LayerColor> m_curtain;
};

} // namespace engine
