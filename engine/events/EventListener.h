#pragma once

#include "base/Ref.h"

#include <string>

namespace engine {

class Event;
class Node;

// Base of the listeners the EventDispatcher calls. A listener is added once, either with
// scene-graph priority (bound to a node: paused while the node is not running, removed when
// the node dies) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return m_type; }
    const std::string& getListenerID() const { return m_listenerID; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isPaused() const { return m_paused; }
    bool isRegistered() const { return m_registered; }
    // The node of a scene-graph listener, else nullptr.
    Node* getAssociatedNode() const { return m_node; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return m_fixedPriority; }
    // True when the listener has the callbacks it needs.
    virtual bool checkAvailable() const = 0;

protected:
    friend class EventDispatcher;
    EventListener(Type type, const std::string& listenerID) : m_type(type), m_listenerID(listenerID) {}
    // Keyboard and custom events; touches are dispatched by the dispatcher itself.
    virtual void onEvent(Event* event) = 0;

private:
    Type m_type;
    std::string m_listenerID;
    bool m_enabled = true;
    bool m_paused = false;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    unsigned m_arrival = 0;
};

} // namespace engine
