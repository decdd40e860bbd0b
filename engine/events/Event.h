#pragma once

#include "base/Ref.h"

namespace engine {

class Node;

// Something the EventDispatcher hands to listeners.
class Event : public Ref {
public:
    enum class Type { Touch, Keyboard, Custom };

    Type getType() const { return m_type; }
    // Listeners after the current one get nothing.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the listener being called (scene-graph listeners), else nullptr.
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }

protected:
    explicit Event(Type type) : m_type(type) {}

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

} // namespace engine
