#pragma once

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "events/EventListener.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventListenerCustom;
class EventCustom;
class EventTouch;
class Node;

// Hands events to listeners, in this order: fixed priorities below 0 (lowest first), then
// scene-graph listeners from the topmost drawn node down (higher global z first, then the
// reverse of the draw order: a parent's children with z >= 0 are above it, later siblings
// above earlier ones), then fixed priorities above 0. Listeners added or removed during a
// dispatch take effect at once for removal and at the next event for addition.
// While disabled (during scene transitions) nothing is dispatched.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0 (reserved for scene-graph listeners).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom-event listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setPriority(EventListener* listener, int fixedPriority);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool hasEventListener(const std::string& listenerID) const;
    std::size_t getListenerCount() const { return m_listeners.size(); }

    // The global click hook: menu-item activations and button touch-ups call notifyClick
    // with the item's tag.
    void setClickHook(std::function<void(int tag)> hook) { m_clickHook = std::move(hook); }
    void notifyClick(int tag);

private:
    bool registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<RefPtr<EventListener>> sortedListeners(const std::string& listenerID) const;
    void dispatchTouchEvent(EventTouch* event);
    void forEachTarget(Node* node, bool recursive, const std::function<void(EventListener*)>& action);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::unordered_map<const Node*, std::vector<EventListener*>> m_nodeListeners;
    unsigned m_arrivals = 0;
    bool m_enabled = true;
    std::function<void(int)> m_clickHook;
};

} // namespace engine
