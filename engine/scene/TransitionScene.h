#pragma once

#include "base/RefPtr.h"
#include "scene/Scene.h"

namespace engine {

// A scene that stands between two others for a duration: switching to it (replace or push)
// enters the incoming scene at once; when the duration has passed the incoming scene becomes
// the running one and the outgoing scene exits (and is cleaned up unless it stays on the
// stack, as after a push). Touches and keys are off meanwhile. Kinds differ only in looks.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);

    Scene* getInScene() const { return m_inScene.get(); }
    Scene* getOutScene() const { return m_outScene.get(); }
    float getDuration() const { return m_duration; }
    // Called by the director when the transition becomes the running scene.
    void start(Scene* outScene);
    // Share of the duration gone by, 0..1 (1 for a transition without duration).
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform) override;

protected:
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* scene);
    // create() of every kind: init, then autorelease, or delete and nullptr.
    template <class T>
    static T* make(T* transition, float duration, Scene* scene)
    {
        if (transition->initWithDuration(duration, scene)) {
            transition->autorelease();
            return transition;
        }
        delete transition;
        return nullptr;
    }
    void finish();
    // Draws one scene of the pair (the outgoing one may be gone).
    void visitScene(Scene* scene, Renderer* renderer, const Mat4& parentTransform);

    RefPtr<Scene> m_inScene;
    RefPtr<Scene> m_outScene;
    float m_duration = 0.f;
    float m_elapsed = 0.f;
};

} // namespace engine
