/*
 * Checks who receives an event, in which order, and what ends its journey. Touches and keys sent
 * through the fixture pass the director's dispatcher to listeners, whose callbacks write to a
 * journal or a local variable that is then compared. Listeners tied to a node follow the scene
 * graph and the node's life, while those with a fixed number run before or after the graph. Custom
 * events and the click hook go through the same dispatcher.
 */
#include "EngineFixture.h"

#include "base/RefPtr.h"
#include "events/EventCustom.h"
#include "events/EventDispatcher.h"
#include "events/EventKeyboard.h"
#include "events/EventListenerCustom.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class EventTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since runScene() works on the director it prepares.
        EngineFixture::SetUp();
        scene = runScene();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A touch listener on `node` that claims touches inside the node's rectangle.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name is written before the hit test, so a ".began" entry means the listener was
        // asked, not that it claimed the touch. Only the returned true makes it a claimer.
        listener->onTouchBegan = [this, node, name](Touch* touch, Event*) {
            journal.push_back(name + ".began");
            // In node space the rectangle starts at zero wherever the node stands, so nested boxes
            // need no position sums.
            Vec2 local = node->convertToNodeSpace(touch->getLocation());
            return Rect(Vec2::ZERO, node->getContentSize()).containsPoint(local);
        };
        // This and the two callbacks below reach only listeners that claimed the touch at its
        // start.
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + ".ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + ".cancelled"); };
        // Tying the listener to the node sets its place in the delivery order and silences it
        // while the node is out of the running scene.
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    Node* box(Node* parent, int z, const Rect& rect)
    {
        Node* node = Node::create();
        node->setContentSize(rect.size);
        node->setPosition(rect.origin);
        parent->addChild(node, z);
        return node;
    }

    Scene* scene = nullptr;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(EventTest, TouchesReachTheTopmostNodeFirstAndSwallowedOnesGoNoFurther)
{
    Layer* blocker = Layer::create();
    scene->addChild(blocker);
    Node* window = box(scene, 0, Rect(0, 0, 300, 300)); // added after the blocker: above it
    Node* button = box(window, 1, Rect(0, 0, 100, 100));
    Node* backdrop = box(window, -1, Rect(0, 0, 300, 300)); // below its parent
    listen(blocker, "blocker", true);
    listen(window, "window", false);
    listen(button, "button", true);
    listen(backdrop, "backdrop", true);

    tap(Vec2(50, 50));
    // The button lies above its parent, claims and swallows, so neither the window nor anything
    // below is asked.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.began", "button.ended"}));

    journal.clear();
    tap(Vec2(200, 200)); // window claims without swallowing; the backdrop swallows
    // (200, 200) is outside the 100x100 button, which is asked but refuses. Both claimers get the
    // end in the order they claimed, and the blocker hears nothing because the backdrop swallowed
    // the touch.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.began", "window.began", "backdrop.began", "window.ended",
                                                 "backdrop.ended"}));

    journal.clear();
    touchBegan(Vec2(500, 500)); // only the full-screen blocker claims
    touchMoved(Vec2(510, 500));
    touchEnded(Vec2(510, 500));
    EXPECT_EQ(journal, (std::vector<std::string>{"button.began", "window.began", "backdrop.began", "blocker.began",
                                                 "blocker.moved", "blocker.ended"}));
}

TEST_F(EventTest, ListenersOfANodeThatLeftTheSceneGetNothing)
{
    // The reference keeps the node alive while it has no parent, so that it can be added again
    // below.
    RefPtr<Node> node = box(scene, 0, Rect(0, 0, 100, 100));
    listen(node.get(), "node", true);
    tap(Vec2(10, 10));
    EXPECT_EQ(journal.size(), 2u);

    // Without cleanup the listener stays registered but silent, which is why adding the node back
    // is enough to make it work again.
    node->removeFromParentAndCleanup(false);
    journal.clear();
    tap(Vec2(10, 10));
    EXPECT_TRUE(journal.empty());

    scene->addChild(node.get());
    tap(Vec2(10, 10));
    EXPECT_EQ(journal.size(), 2u);

    std::size_t before = dispatcher()->getListenerCount();
    node->removeFromParent();
    // Dropping the reference leaves the node to the pool, whose drain destroys it and takes its
    // listener along; hence the count is compared only after a frame.
    node = nullptr;
    runFrames(1); // the removed node dies at the end of the frame
    EXPECT_EQ(dispatcher()->getListenerCount(), before - 1);

    // A listener added to a node that is not running starts paused.
    RefPtr<Node> idle = Node::create();
    idle->setContentSize(Size(50, 50));
    listen(idle.get(), "idle", true);
    journal.clear();
    // The point lies inside the 50x50 box, so a missed hit cannot explain the silence.
    tap(Vec2(10, 10));
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventTest, FixedPrioritiesSurroundTheSceneGraph)
{
    Node* node = box(scene, 0, Rect(0, 0, 100, 100));
    listen(node, "node", false);
    // Registered out of order on purpose: delivery goes by number, negative ones before the scene
    // graph and positive ones after it. The node's listener claims without swallowing, so 1 and 5
    // are still asked.
    for (int priority : {5, -3, 1, -7}) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, priority](Touch*, Event*) {
            journal.push_back(std::to_string(priority));
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    }
    touchBegan(Vec2(1, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"-7", "-3", "node.began", "1", "5"}));
    touchEnded(Vec2(1, 1));
}

TEST_F(EventTest, ListenersRemovedOrNodesDestroyedDuringDispatchAreSkipped)
{
    RefPtr<Node> lower = box(scene, 0, Rect(0, 0, 100, 100));
    Node* upper = box(scene, 1, Rect(0, 0, 100, 100));
    listen(lower.get(), "lower", true);
    auto* top = EventListenerTouchOneByOne::create();
    // Takes the lower node out, removes its listeners and drops the reference while the same touch
    // is being delivered. The dispatcher must then pass over a listener that was next in line when
    // the delivery began.
    top->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("top");
        lower->removeFromParent();
        dispatcher()->removeEventListenersForTarget(lower.get());
        lower = nullptr;
        // Refusing leaves the touch free to go on, so the lower listener's silence comes from its
        // removal and not from swallowing.
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(top, upper);
    tap(Vec2(5, 5));
    EXPECT_EQ(journal, std::vector<std::string>{"top"});
}

TEST_F(EventTest, BackKeyAndPropagationStop)
{
    std::vector<EventKeyboard::KeyCode> keys;
    auto* onScene = EventListenerKeyboard::create();
    onScene->onKeyReleased = [&](EventKeyboard::KeyCode key, Event* event) {
        keys.push_back(key);
        event->stopPropagation();
    };
    // A scene graph listener runs before fixed priority 1, so stopping here keeps the key from the
    // second listener. Once it is removed, the next key gets through and the count becomes 1.
    dispatcher()->addEventListenerWithSceneGraphPriority(onScene, scene);
    int later = 0;
    auto* fixed = EventListenerKeyboard::create();
    fixed->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { ++later; };
    dispatcher()->addEventListenerWithFixedPriority(fixed, 1);

    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(keys, std::vector<EventKeyboard::KeyCode>{EventKeyboard::KeyCode::KEY_BACK});
    EXPECT_EQ(later, 0);
    dispatcher()->removeEventListener(onScene);
    pressKey(EventKeyboard::KeyCode::KEY_MENU);
    EXPECT_EQ(later, 1);
}

TEST_F(EventTest, CustomEventsByName)
{
    std::vector<std::string> got;
    // The entry records the name and whether user data came along, so the dispatch with &data must
    // give "+data".
    dispatcher()->addCustomEventListener("event_renderer_recreated", [&](EventCustom* e) {
        got.push_back(e->getEventName() + (e->getUserData() ? "+data" : ""));
    });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { got.push_back("other"); });
    int data = 0;
    dispatcher()->dispatchCustomEvent("event_renderer_recreated", &data);
    dispatcher()->dispatchCustomEvent("nobody");
    EXPECT_EQ(got, std::vector<std::string>{"event_renderer_recreated+data"});
    dispatcher()->removeCustomEventListeners("event_renderer_recreated");
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    dispatcher()->dispatchCustomEvent("other");
    EXPECT_EQ(got, (std::vector<std::string>{"event_renderer_recreated+data", "other"}));
    EXPECT_FALSE(dispatcher()->hasEventListener("event_renderer_recreated"));
}

TEST_F(EventTest, ClickHookGetsTheTag)
{
    std::vector<int> tags;
    dispatcher()->notifyClick(3); // no hook: nothing happens
    dispatcher()->setClickHook([&](int tag) { tags.push_back(tag); });
    dispatcher()->notifyClick(10001);
    // The 3 sent before the hook was set is dropped, not kept for it.
    EXPECT_EQ(tags, std::vector<int>{10001});
}

TEST_F(EventTest, TouchKnowsStartPreviousAndDelta)
{
    Touch* seen = nullptr;
    Node* node = box(scene, 0, Rect(0, 0, 640, 1136));
    auto* listener = listen(node, "node", true);
    // Replaces the journaling callback from listen(); its onTouchBegan stays and still claims the
    // touch, without which no move would arrive.
    listener->onTouchMoved = [&](Touch* touch, Event*) { seen = touch; };
    touchBegan(Vec2(10, 20));
    touchMoved(Vec2(15, 40));
    touchMoved(Vec2(30, 50));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->getLocation(), Vec2(30, 50));
    EXPECT_EQ(seen->getPreviousLocation(), Vec2(15, 40));
    EXPECT_EQ(seen->getStartLocation(), Vec2(10, 20));
    // The delta spans the last move only: (30 - 15, 50 - 40) = (15, 10), not the way from the
    // start.
    EXPECT_EQ(seen->getDelta(), Vec2(15, 10));
    // View coordinates count y from the top of the 1136 high design, so 50 from the bottom becomes
    // 1086.
    EXPECT_EQ(seen->getLocationInView(), Vec2(30, 1136 - 50));
    EXPECT_EQ(node->convertTouchToNodeSpace(seen), Vec2(30, 50));
    touchCancelled();
    EXPECT_EQ(journal.back(), "node.cancelled");
}

TEST_F(EventTest, DisabledDispatcherDeliversNothing)
{
    Node* node = box(scene, 0, Rect(0, 0, 100, 100));
    listen(node, "node", true);
    dispatcher()->setEnabled(false);
    tap(Vec2(1, 1));
    EXPECT_TRUE(journal.empty());
    dispatcher()->setEnabled(true);
    tap(Vec2(1, 1));
    // One began and one ended: the tap made while disabled was lost, not queued, or there would be
    // four entries.
    EXPECT_EQ(journal.size(), 2u);
}
