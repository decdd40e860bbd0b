/*
 * Runs the frame loop, owns the scene stack and maps between window and design coordinates. Scene
 * calls change the stack at once but merely note the next scene; the main loop makes the switch
 * between updating and drawing, so a scene can replace itself from its own callback. Ending works
 * likewise: a flag is set and the next loop tears everything down, after which frames are skipped
 * until a scene is pushed. Scale, logical size and viewport origin are derived together whenever
 * the frame or design size changes, and the conversions rely on them.
 */
#include "scene/Director.h"

#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "events/EventDispatcher.h"
#include "platform/GLView.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/TransitionScene.h"

#include <cmath>

namespace engine {

namespace {
Director* s_instance = nullptr;
} // namespace

Director* Director::getInstance()
{
    if (!s_instance)
        s_instance = new Director();
    return s_instance;
}

bool Director::hasInstance()
{
    return s_instance != nullptr;
}

void Director::destroyInstance()
{
    if (!s_instance)
        return;
    // Purging comes while the instance is still registered, so exit callbacks that ask for the
    // director get this one and do not create another.
    s_instance->purge();
    Director* director = s_instance;
    s_instance = nullptr;
    director->release();
}

Director::Director()
    : m_scheduler(RefPtr<Scheduler>::adopt(new Scheduler())),
      m_actionManager(RefPtr<ActionManager>::adopt(new ActionManager())),
      m_eventDispatcher(RefPtr<EventDispatcher>::adopt(new EventDispatcher())),
      m_renderer(std::make_unique<Renderer>())
{
    m_scheduler->scheduleUpdate(m_actionManager.get(), Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director()
{
    // Nodes may outlive the director and keep the scheduler: it must not call a dead manager.
    m_scheduler->unscheduleUpdate(m_actionManager.get());
}

// ---------------------------------------------------------------- resolution

void Director::setOpenGLView(GLView* view)
{
    m_openGLView = view;
}

void Director::setFrameSize(const Size& frameSize)
{
    m_frameSize = frameSize;
    applyResolution();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.f || height <= 0.f) {
        ENGINE_ASSERT_LOG(false, "design resolution must be positive");
        return;
    }
    m_designSize = Size(width, height);
    m_policy = policy;
    m_designSet = true;
    applyResolution();
}

// For a 1920x1080 frame and a 960x640 design the axis scales are 2 and 1.6875. ShowAll takes
// 1.6875 and centres a 1620x1080 viewport at x = 150; NoBorder takes 2, giving a 1920x1280
// viewport whose origin is y = -100, so 100 pixels are cut at top and bottom.
void Director::applyResolution()
{
    // Without a design size or a usable frame, one unit is one pixel. The scales stay nonzero,
    // which the conversions need since they divide by them.
    if (!m_designSet || m_frameSize.width <= 0.f || m_frameSize.height <= 0.f) {
        m_winSize = m_frameSize;
        m_scaleX = m_scaleY = 1.f;
        m_viewportOrigin = Vec2::ZERO;
        return;
    }
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    m_winSize = m_designSize;
    switch (m_policy) {
    case ResolutionPolicy::ExactFit:
        break;
    case ResolutionPolicy::NoBorder:
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::ShowAll:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    // The height keeps its design value and the width follows the frame: 1920 / 1.6875 is 1137.8,
    // rounded up to 1138 so that no uncovered strip is left at the side.
    case ResolutionPolicy::FixedHeight:
        m_scaleX = m_scaleY;
        m_winSize.width = std::ceil(m_frameSize.width / m_scaleX);
        break;
    case ResolutionPolicy::FixedWidth:
        m_scaleY = m_scaleX;
        m_winSize.height = std::ceil(m_frameSize.height / m_scaleY);
        break;
    }
    float viewportW = m_winSize.width * m_scaleX;
    float viewportH = m_winSize.height * m_scaleY;
    m_viewportOrigin = Vec2((m_frameSize.width - viewportW) / 2.f, (m_frameSize.height - viewportH) / 2.f);
}

// Under NoBorder part of the design area lies outside the frame. In the 1920x1080 example with
// scale 2, 960x540 of the 960x640 units are visible, starting at y = 50.
Size Director::getVisibleSize() const
{
    if (m_designSet && m_policy == ResolutionPolicy::NoBorder)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_winSize;
}

Vec2 Director::getVisibleOrigin() const
{
    if (m_designSet && m_policy == ResolutionPolicy::NoBorder) {
        Size visible = getVisibleSize();
        return Vec2((m_winSize.width - visible.width) / 2.f, (m_winSize.height - visible.height) / 2.f);
    }
    return Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const
{
    return Vec2(viewPoint.x, m_winSize.height - viewPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    return Vec2(glPoint.x, m_winSize.height - glPoint.y);
}

// Removes the viewport offset and scale, then flips y, as frame points count down from the top.
// With ShowAll in the example above, frame point (150, 0) becomes (0, 640).
Vec2 Director::convertFramePointToGL(const Vec2& framePoint) const
{
    Vec2 view((framePoint.x - m_viewportOrigin.x) / m_scaleX, (framePoint.y - m_viewportOrigin.y) / m_scaleY);
    return convertToGL(view);
}

Vec2 Director::convertGLToFramePoint(const Vec2& glPoint) const
{
    const Vec2 view = convertToUI(glPoint);
    return Vec2(view.x * m_scaleX + m_viewportOrigin.x, view.y * m_scaleY + m_viewportOrigin.y);
}

// ---------------------------------------------------------------- scenes

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        ENGINE_ASSERT_LOG(false, "runWithScene of a null scene");
        return;
    }
    if (!m_sceneStack.empty()) {
        ENGINE_ASSERT_LOG(false, "runWithScene while a scene runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        ENGINE_ASSERT_LOG(false, "replaceScene with a null scene");
        return;
    }
    if (m_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    m_sceneStack.replace(m_sceneStack.size() - 1, scene);
    m_nextScene = scene;
    m_ended = false;
}

// Also cancels a pending end, so popping the last scene and pushing another before the next loop
// carries on running.
void Director::pushScene(Scene* scene)
{
    if (!scene) {
        ENGINE_ASSERT_LOG(false, "pushScene of a null scene");
        return;
    }
    m_sceneStack.pushBack(scene);
    m_nextScene = scene;
    m_ended = false;
    m_purgeInNextLoop = false;
}

void Director::popScene()
{
    if (m_sceneStack.empty())
        return;
    Scene* top = m_sceneStack.back();
    // The stack may hold the last reference; this keeps the scene alive until the pool is cleared,
    // as the call may come from the scene itself.
    top->retain();
    top->autorelease();
    m_sceneStack.popBack();
    if (m_sceneStack.empty()) {
        end();
        return;
    }
    m_nextScene = m_sceneStack.back();
}

void Director::popToRootScene()
{
    popToSceneStackLevel(1);
}

// Level is the number of scenes to keep: 2 on a stack of four drops the top two. Level 0 ends the
// director, and a stack already that small is left alone.
void Director::popToSceneStackLevel(std::size_t level)
{
    if (level == 0) {
        end();
        return;
    }
    if (m_sceneStack.size() <= level)
        return;
    while (m_sceneStack.size() > level) {
        Scene* top = m_sceneStack.back();
        top->retain();
        top->autorelease();
        // The running scene exits at step 3; the covered ones are not running.
        if (top != m_runningScene.get())
            top->cleanup();
        m_sceneStack.popBack();
    }
    m_nextScene = m_sceneStack.back();
}

// Exits the old scene before entering the new one. The local references keep both alive while the
// members change and callbacks run.
void Director::setNextScene()
{
    RefPtr<Scene> previous = m_runningScene;
    RefPtr<Scene> next = m_nextScene;
    // Happens, for example, when a scene is pushed and popped within one frame; the running scene
    // then gets no exit or enter calls.
    if (previous == next) {
        m_nextScene = nullptr;
        return;
    }
    auto* nextTransition = dynamic_cast<TransitionScene*>(next.get());
    auto* previousTransition = dynamic_cast<TransitionScene*>(previous.get());
    // A transition ends the old scene itself, when it is over; a transition cut short by
    // another one is ended here like any scene.
    bool exitDeferred = nextTransition && !previousTransition;
    if (previous && !exitDeferred) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        // A scene still on the stack was only covered by a push.
        if (!m_sceneStack.contains(previous.get()))
            previous->cleanup();
    }
    // Cleared before the new scene is entered, so a scene change requested from its onEnter()
    // survives and is handled in the next frame.
    m_nextScene = nullptr;
    m_runningScene = next;
    if (!next)
        return;
    if (nextTransition) {
        // The transition receives the old scene only if that scene has yet to exit. The change
        // hook is not called here; it waits until an ordinary scene takes over.
        nextTransition->start(exitDeferred ? previous.get() : nullptr);
        return;
    }
    // The incoming scene of a finished transition is running already.
    if (!previousTransition || previousTransition->getInScene() != next.get()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    if (m_sceneChangeHook)
        m_sceneChangeHook(next.get());
}

// ---------------------------------------------------------------- loop

void Director::setRenderer(std::unique_ptr<Renderer> renderer)
{
    // A null argument restores the plain renderer, so drawing never has to check for one.
    m_renderer = renderer ? std::move(renderer) : std::make_unique<Renderer>();
}

void Director::drawScene()
{
    m_renderer->beginFrame();
    if (m_runningScene)
        m_runningScene->visit(m_renderer.get(), Mat4::identity());
    m_renderer->endFrame();
}

// The order matters: a scene change requested during the update takes effect before drawing, and
// autoreleased objects last until the frame has been drawn. A pending purge comes before the pause
// check, so it happens even when animation is stopped.
void Director::mainLoop(float dt)
{
    if (m_purgeInNextLoop) {
        purge();
        return;
    }
    if (!m_animating || m_ended)
        return;
    // A callback may destroy the director; this reference lets the frame finish on a live object.
    RefPtr<Director> keepAlive(this);
    m_deltaTime = dt;
    m_scheduler->runFunctionsFromMainThread();
    m_scheduler->update(dt);
    if (m_nextScene)
        setNextScene();
    drawScene();
    AutoreleasePool::current()->clear();
    ++m_totalFrames;
}

void Director::end()
{
    m_purgeInNextLoop = true;
}

// Reached from the main loop after end(), or directly from destroyInstance(). Clearing the flag
// first keeps a direct call from being followed by a second purge in the next loop.
void Director::purge()
{
    m_purgeInNextLoop = false;
    RefPtr<Director> keepAlive(this);
    m_nextScene = nullptr;
    if (RefPtr<Scene> running = m_runningScene) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        m_runningScene = nullptr;
    }
    // Cleanup runs over a copy, with the member already empty, so a callback that touches the
    // stack cannot disturb the iteration.
    RefVector<Scene> stack = m_sceneStack;
    m_sceneStack.clear();
    for (Scene* scene : stack)
        scene->cleanup();
    stack.clear();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_eventDispatcher->setEnabled(true);
    // Stops further frames until pushing or replacing a scene resets it.
    m_ended = true;
}

} // namespace engine
