#pragma once

#include "base/Ref.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the actions of every node, once per frame (a scheduler update at system priority,
// so actions see the scaled dt before any other update).
//
// Actions are retained while they run; targets are not: a node's destructor removes its
// actions. During one step a target is kept alive, so an action may remove or release its
// own node. Actions run by target in the order targets got their first action, then in the
// order they were added; an action added during a step starts at the next one. Removing an
// action never calls its stop(): a sequence that removes its node still finishes the step.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target at once; it takes its first step in the next update.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Element;
    struct Record;

    std::shared_ptr<Element> find(const Node* target) const;
    void removeRecord(const std::shared_ptr<Element>& element, const std::shared_ptr<Record>& record);
    void dropIfEmpty(const std::shared_ptr<Element>& element);

    std::unordered_map<const Node*, std::shared_ptr<Element>> m_elements;
    std::vector<std::shared_ptr<Element>> m_order;
    // update()'s copies of the lists it walks (steps may add and remove actions), kept from
    // frame to frame so that a steady frame allocates nothing; a nested update makes its own.
    std::vector<std::shared_ptr<Element>> m_walkedOrder;
    std::vector<std::shared_ptr<Record>> m_walkedRecords;
    int m_updating = 0;
};

} // namespace engine
