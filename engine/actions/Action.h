#pragma once

#include "base/Ref.h"

namespace engine {

class Node;

// Something a node does over time, run by the ActionManager (Node::runAction).
// Every step of the manager calls step(dt); update(t) receives the progress 0..1.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float time);

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

} // namespace engine
