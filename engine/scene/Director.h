#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Types.h"

#include <functional>
#include <memory>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    ExactFit,    // both axes stretched to the frame
    NoBorder,    // uniform scale filling the frame; part of the design may be cut off
    ShowAll,     // uniform scale showing the whole design; borders where the ratio differs
    FixedHeight, // design height kept, width follows the frame's ratio
    FixedWidth,  // design width kept, height follows the frame's ratio
};

// Owns the scene stack, the scheduler and the frame loop.
//
// One frame, mainLoop(dt):
//   1. functions posted with Scheduler::runOnMainThread;
//   2. scheduler update with dt times the time scale (timers, updates, actions);
//   3. a pending scene switch: onExit of the old running scene (and cleanup unless it is
//      still on the stack, covered by a push), onEnter of the new one, then the hook
//      (a TransitionScene defers the old scene's exit to its end);
//   4. draw: the running scene is visited into the renderer;
//   5. the autorelease pool is drained.
// Scene switches asked for at any time are applied at step 3.
class Director : public Ref {
public:
    static Director* getInstance();
    // Ends the running scene, releases the stack and the engine objects; the next
    // getInstance() starts afresh.
    static void destroyInstance();
    static bool hasInstance();

    // --- window and resolution ---
    // The view the application created; null until one is set.
    GLView* getOpenGLView() const { return m_openGLView.get(); }
    void setOpenGLView(GLView* view);
    void setFrameSize(const Size& frameSize);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_winSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // The design size after the policy (points).
    const Size& getWinSize() const { return m_winSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Points with a top-left origin (view) to points with a bottom-left origin (GL), and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    // Frame pixels (top-left origin) to GL points.
    Vec2 convertFramePointToGL(const Vec2& framePoint) const;
    Vec2 convertGLToFramePoint(const Vec2& glPoint) const;

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    void popToSceneStackLevel(std::size_t level);
    Scene* getRunningScene() const { return m_runningScene.get(); }
    // The scene that becomes the running one at step 3 of this frame, or nullptr.
    Scene* getNextScene() const { return m_nextScene.get(); }
    std::size_t getSceneStackSize() const { return m_sceneStack.size(); }
    bool isSceneInStack(const Scene* scene) const { return m_sceneStack.contains(scene); }
    // Called after a new scene has become the running one; with a transition, when the
    // incoming scene takes over at its end (never with the transition itself).
    void setSceneChangeHook(std::function<void(Scene*)> hook) { m_sceneChangeHook = std::move(hook); }

    // --- engine objects ---
    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
    Renderer* getRenderer() const { return m_renderer.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer);

    // --- loop ---
    void mainLoop(float dt);
    // Ends at the start of the next mainLoop: the running scene exits, the stack is released.
    void end();
    bool isEnded() const { return m_ended; }
    // While stopped, mainLoop does nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    unsigned getTotalFrames() const { return m_totalFrames; }
    float getDeltaTime() const { return m_deltaTime; }

private:
    Director();
    ~Director() override;

    void applyResolution();
    void setNextScene();
    void drawScene();
    void purge();

    Size m_frameSize{640.f, 1136.f};
    Size m_designSize{640.f, 1136.f};
    Size m_winSize{640.f, 1136.f};
    ResolutionPolicy m_policy = ResolutionPolicy::ExactFit;
    bool m_designSet = false;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    Vec2 m_viewportOrigin;
    double m_animationInterval = 1.0 / 60.0;
    bool m_displayStats = false;

    RefPtr<GLView> m_openGLView;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    RefVector<Scene> m_sceneStack;
    std::function<void(Scene*)> m_sceneChangeHook;

    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    RefPtr<EventDispatcher> m_eventDispatcher;
    std::unique_ptr<Renderer> m_renderer;

    bool m_purgeInNextLoop = false;
    bool m_ended = false;
    bool m_animating = true;
    unsigned m_totalFrames = 0;
    float m_deltaTime = 0.f;
};

} // namespace engine
