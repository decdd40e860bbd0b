/*
 * Keeps the registered listeners and calls the matching ones for each event. m_listeners owns them
 * in order of arrival, while m_nodeListeners holds raw pointers grouped by node, so registering
 * and unregistering must keep the two in step. A dispatch picks listeners by ID, sorts them into a
 * private snapshot and walks it, checking each listener's flags again right before the call.
 * Callbacks may therefore add, remove or pause listeners in the middle of a dispatch. Touches take
 * their own path, because a listener has to claim a touch before it hears about its later phases.
 */
#include "events/EventDispatcher.h"

#include "base/Log.h"
#include "events/Event.h"
#include "events/EventCustom.h"
#include "events/EventListenerCustom.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/EventTouch.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

// Draw order of the running scene: index per node, later = drawn above.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, std::size_t>& order)
{
    // Relies on the children being sorted by ascending local z, since the first loop stops at the
    // first child that is not negative.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        collectDrawOrder(children.at(i), order);
    // The node is numbered between its negative-z children and the rest: with children A at -1 and
    // B at 0, the order is A, node, B.
    order[node] = order.size();
    for (; i < children.size(); ++i)
        collectDrawOrder(children.at(i), order);
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

bool EventDispatcher::registerListener(EventListener* listener)
{
    if (!listener) {
        ENGINE_ASSERT_LOG(false, "adding a null listener");
        return false;
    }
    // Node, priority and arrival number are single fields of the listener, so it can hold only one
    // registration at a time.
    if (listener->m_registered) {
        ENGINE_ASSERT_LOG(false, "a listener can be added only once");
        return false;
    }
    if (!listener->checkAvailable()) {
        ENGINE_ASSERT_LOG(false, "adding a listener without callbacks");
        return false;
    }
    listener->m_registered = true;
    // Growing number that lets sortedListeners put the newest of several listeners on one node
    // first.
    listener->m_arrival = ++m_arrivals;
    m_listeners.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!node) {
        ENGINE_ASSERT_LOG(false, "a scene-graph listener needs a node");
        return;
    }
    if (!registerListener(listener))
        return;
    // Node and priority are set only after registration succeeds, so a refused listener that is
    // already in use keeps its values.
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    // A listener added to a node that is not running stays silent until
    // resumeEventListenersForTarget reaches it.
    listener->m_paused = !node->isRunning();
    m_nodeListeners[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (fixedPriority == 0) {
        ENGINE_ASSERT_LOG(false, "fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (!registerListener(listener))
        return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = fixedPriority;
    // A listener that is added again may still carry the paused flag from an earlier life on a
    // node.
    listener->m_paused = false;
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 places the callback after the negative priorities and the scene-graph listeners.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregister(EventListener* listener)
{
    // Holds the listener until both containers are updated; erasing it from m_listeners may drop
    // the last other reference.
    RefPtr<EventListener> keep(listener);
    // A dispatch in progress may still have this listener in its snapshot, and this flag makes it
    // skip the call.
    listener->m_registered = false;
    // Forgets claimed touches, so that a listener added again does not receive moves of a touch it
    // claimed before.
    if (listener->m_type == EventListener::Type::TouchOneByOne)
        static_cast<EventListenerTouchOneByOne*>(listener)->m_claimed.clear();
    if (Node* node = listener->m_node) {
        auto it = m_nodeListeners.find(node);
        if (it != m_nodeListeners.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // Empty entries are dropped, so the map does not keep the key of a node without
            // listeners.
            if (list.empty())
                m_nodeListeners.erase(it);
        }
        listener->m_node = nullptr;
    }
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [listener](const RefPtr<EventListener>& l) { return l.get() == listener; }),
                      m_listeners.end());
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener && listener->m_registered)
        unregister(listener);
}

void EventDispatcher::forEachTarget(Node* node, bool recursive, const std::function<void(EventListener*)>& action)
{
    if (!node)
        return;
    auto it = m_nodeListeners.find(node);
    if (it != m_nodeListeners.end()) {
        // Works on a copy, because the action may unregister the listener, which shrinks this list
        // or erases its map entry.
        std::vector<EventListener*> list = it->second;
        for (EventListener* listener : list)
            action(listener);
    }
    if (recursive) {
        RefVector<Node> children = node->getChildren();
        for (Node* child : children)
            forEachTarget(child, true, action);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    forEachTarget(node, recursive, [this](EventListener* l) { removeEventListener(l); });
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    // Iterates over a copy, since each removal erases from m_listeners and would invalidate the
    // iterators. The copied RefPtrs also keep the listeners alive during the loop.
    auto listeners = m_listeners;
    for (auto& l : listeners)
        if (l->m_type == type)
            removeEventListener(l.get());
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    auto listeners = m_listeners;
    for (auto& l : listeners)
        if (l->m_type == EventListener::Type::Custom && l->m_listenerID == eventName)
            removeEventListener(l.get());
}

void EventDispatcher::removeAllEventListeners()
{
    auto listeners = m_listeners;
    for (auto& l : listeners)
        removeEventListener(l.get());
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    forEachTarget(node, recursive, [](EventListener* l) { l->m_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    forEachTarget(node, recursive, [](EventListener* l) { l->m_paused = false; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Scene-graph listeners are left alone, and 0 is refused because sortedListeners reads that
    // value as scene-graph rank. A change shows from the next dispatch on, as a running one has
    // already sorted its snapshot.
    if (!listener || !listener->m_registered || listener->m_node || fixedPriority == 0)
        return;
    listener->m_fixedPriority = fixedPriority;
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const
{
    for (const auto& l : m_listeners)
        if (l->m_listenerID == listenerID)
            return true;
    return false;
}

// Builds the call order anew for each dispatch, so changes of z order, priority or parent need no
// bookkeeping. The returned RefPtrs keep the listeners alive even if a callback removes them.
std::vector<RefPtr<EventListener>> EventDispatcher::sortedListeners(const std::string& listenerID) const
{
    std::vector<RefPtr<EventListener>> result;
    for (const auto& l : m_listeners)
        if (l->m_listenerID == listenerID)
            result.push_back(l);
    std::unordered_map<const Node*, std::size_t> drawOrder;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        collectDrawOrder(scene, drawOrder);
    // Rank: 0 = fixed < 0, 1 = scene graph, 2 = fixed > 0.
    auto rank = [](const EventListener* l) { return l->m_fixedPriority < 0 ? 0 : l->m_fixedPriority == 0 ? 1 : 2; };
    auto drawIndex = [&drawOrder](const EventListener* l) -> long {
        auto it = drawOrder.find(l->m_node);
        // Nodes outside the running scene get -1 and so come after the drawn ones with the same
        // global z.
        return it == drawOrder.end() ? -1 : static_cast<long>(it->second);
    };
    // Fixed priorities -5, -1, 1 and 10 plus two nodes come out as -5, -1, upper node, lower node,
    // 1, 10. The stable sort keeps equal fixed priorities in the order they were added.
    std::stable_sort(result.begin(), result.end(), [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        int ra = rank(a.get()), rb = rank(b.get());
        if (ra != rb)
            return ra < rb;
        if (ra != 1)
            return a->m_fixedPriority < b->m_fixedPriority;
        // Only rank 1 gets this far, and those listeners have a node, so m_node can be
        // dereferenced.
        float za = a->m_node->getGlobalZOrder(), zb = b->m_node->getGlobalZOrder();
        if (za != zb)
            return za > zb;
        long da = drawIndex(a.get()), db = drawIndex(b.get());
        if (da != db)
            return da > db;
        // Several listeners on one node: the newest first.
        return a->m_arrival > b->m_arrival;
    });
    return result;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!m_enabled || !event)
        return;
    // A callback may release the last outside reference to the dispatcher or the event while the
    // loop still uses them.
    RefPtr<EventDispatcher> keepAlive(this);
    RefPtr<Event> keepEvent(event);
    if (event->getType() == Event::Type::Touch) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    // Keyboard events share one fixed ID, while custom events are matched by their name.
    std::string id = event->getType() == Event::Type::Keyboard
                         ? std::string(EventListenerKeyboard::LISTENER_ID)
                         : static_cast<EventCustom*>(event)->getEventName();
    for (auto& listener : sortedListeners(id)) {
        // Checked per call and not when the snapshot is made, because an earlier callback may have
        // removed, paused or disabled this listener.
        if (!listener->m_registered || listener->m_paused || !listener->m_enabled)
            continue;
        event->setCurrentTarget(listener->m_node);
        listener->onEvent(event);
        if (event->isStopped())
            break;
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    dispatchEvent(EventCustom::create(eventName, userData));
}

// Offers each touch to the listeners from the front of the order. Began asks for a claim, and the
// later phases go only to listeners that hold one. If A lies above B, swallows touches and claims
// one, B never sees its Began and so gets none of its moves or its end.
void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    auto listeners = sortedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    RefVector<Touch> touches = event->getTouches();
    for (Touch* touch : touches) {
        for (auto& base : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base.get());
            if (!listener->m_registered || listener->m_paused || !listener->m_enabled)
                continue;
            event->setCurrentTarget(listener->m_node);
            bool claimed = false;
            switch (event->getEventCode()) {
            case EventTouch::EventCode::Began:
                if (listener->onTouchBegan) {
                    // Calls a copy, so the callback can replace or clear onTouchBegan without
                    // destroying the function that is running.
                    auto began = listener->onTouchBegan;
                    claimed = began(touch, event);
                    // If the callback removed its own listener, unregister has already cleared the
                    // claims, and adding one now would leave a stale touch behind.
                    if (claimed && listener->m_registered)
                        listener->m_claimed.pushBack(touch);
                }
                break;
            case EventTouch::EventCode::Moved:
                if (listener->m_claimed.contains(touch)) {
                    claimed = true;
                    if (auto moved = listener->onTouchMoved)
                        moved(touch, event);
                }
                break;
            case EventTouch::EventCode::Ended:
            case EventTouch::EventCode::Cancelled:
                if (listener->m_claimed.contains(touch)) {
                    claimed = true;
                    auto handler = event->getEventCode() == EventTouch::EventCode::Ended ? listener->onTouchEnded
                                                                                         : listener->onTouchCancelled;
                    if (handler)
                        handler(touch, event);
                    // The claim ends with the touch, after the handler has run, so the next Began
                    // starts afresh.
                    listener->m_claimed.eraseObject(touch);
                }
                break;
            }
            if (event->isStopped())
                return;
            // Leaves only the listener loop; the event's next touch starts again at the first
            // listener.
            if (claimed && listener->m_swallow)
                break;
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::notifyClick(int tag)
{
    if (m_clickHook) {
        // The hook may call setClickHook itself, which would replace the function during its own
        // call; the copy prevents that.
        auto hook = m_clickHook;
        hook(tag);
    }
}

} // namespace engine
