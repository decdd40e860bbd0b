#pragma once

#include <cstddef>

#include "base/Ref.h"
#include "base/RefArray.h"
#include "base/RefPtr.h"

namespace engine
{
class Node;
}

// Pop-up nodes waiting for a scene to show them, in queue order (each retained while queued).
// Main thread only.
class ZRN_MsgQueue : public engine::Ref
{
public:
    ZRN_MsgQueue();
    ~ZRN_MsgQueue() override;

    // Shows the first node; false, keeping it queued, when the queue is empty or there is no
    // parent to show it in.
    virtual bool popOne();
    // Shows every node and empties the queue, also of the nodes that found no parent; false
    // only for an empty queue.
    virtual bool popAll();
    // Adds the node to the parent; false when either is null.
    virtual bool popMsg(engine::Node* node, engine::Node* parent);
    // The node that receives shown pop-ups: the running scene.
    virtual engine::Node* getParentNode();

    void pushMsg(engine::Node* node);
    // An index past the end appends.
    void insertMsg(engine::Node* node, std::size_t index);
    void removeAllMessage();
    std::size_t getMessageCount() const { return m_pMessages->count(); }

private:
    engine::RefPtr<engine::RefArray> m_pMessages;
};
