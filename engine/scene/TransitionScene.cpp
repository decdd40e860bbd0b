/*
 * Stands as the running scene while two others change places. start() keeps the outgoing scene and
 * enters, which switches input events off, enters the incoming scene and schedules a clock and a
 * one-time finish. finish() only asks the director for the incoming scene; onExit() then turns the
 * events on again and settles which scenes exit or are cleaned up.
 */
#include "scene/TransitionScene.h"

#include "base/Log.h"
#include "events/EventDispatcher.h"
#include "scene/Director.h"

namespace engine {

namespace {
const char* const kFinishKey = "TransitionScene.finish";
const char* const kClockKey = "TransitionScene.clock";
} // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    return make(new TransitionScene(), duration, scene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    // With itself as the incoming scene, onEnter() would call itself without end.
    if (!scene || scene == this) {
        ENGINE_ASSERT_LOG(false, "a transition needs an incoming scene");
        return false;
    }
    if (!Scene::init())
        return false;
    // A negative duration or NaN becomes 0.
    m_duration = duration > 0.f ? duration : 0.f;
    m_inScene = scene;
    return true;
}

void TransitionScene::start(Scene* outScene)
{
    // Stored first, since onEnter() tells this scene that its exit starts.
    m_outScene = outScene;
    onEnter();
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (m_outScene)
        m_outScene->onExitTransitionDidStart();
    m_inScene->onEnter();
    m_elapsed = 0.f;
    schedule([this](float dt) { m_elapsed += dt; }, kClockKey);
    scheduleOnce([this](float) { finish(); }, m_duration, kFinishKey);
}

void TransitionScene::finish()
{
    // Applied at step 3 of this frame: the director sees the transition end and the
    // incoming scene, already entered, become the running one.
    Director::getInstance()->replaceScene(m_inScene.get());
}

void TransitionScene::onExit()
{
    Scene::onExit();
    Director* director = Director::getInstance();
    director->getEventDispatcher()->setEnabled(true);
    if (m_outScene) {
        // The member is cleared before the calls, so this local reference holds the scene through
        // onExit() and cleanup().
        RefPtr<Scene> out = m_outScene;
        m_outScene = nullptr;
        out->onExit();
        if (!director->isSceneInStack(out.get()))
            out->cleanup();
    }
    // After finish() the director's next scene is the incoming one, which stays entered and is
    // told that the transition is over.
    if (director->getNextScene() == m_inScene.get()) {
        m_inScene->onEnterTransitionDidFinish();
    } else {
        // Abandoned (another switch, or the director ended): the incoming scene exits too.
        m_inScene->onExit();
        if (!director->isSceneInStack(m_inScene.get()))
            m_inScene->cleanup();
    }
}

float TransitionScene::getProgress() const
{
    if (m_duration <= 0.f)
        return 1.f;
    // The clock can run past the duration: 1.1 over a duration of 1 still gives 1.
    return m_elapsed >= m_duration ? 1.f : m_elapsed / m_duration;
}

void TransitionScene::visitScene(Scene* scene, Renderer* renderer, const Mat4& parentTransform)
{
    if (scene)
        scene->visit(renderer, parentTransform);
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform)
{
    if (m_outScene)
        m_outScene->visit(renderer, parentTransform);
    m_inScene->visit(renderer, parentTransform);
    Scene::visit(renderer, parentTransform);
}

} // namespace engine
