/*
 * Keeps one element per target, holding a record for each of its actions, and steps them in
 * update. An element sits both in a map, for lookup by target, and in a vector, for running order,
 * and the two must change together. Removal sets a flag as well as erasing, because update walks
 * copies of the lists and learns from the flag that an entry is gone. An element lasts only while
 * it has records, so a target's paused state is lost with its last action.
 */
#include "actions/ActionManager.h"

#include "actions/Action.h"
#include "base/Log.h"
#include "base/RefPtr.h"
#include "scene/Node.h"

#include <algorithm>

namespace engine {

// Shared by the element's list and update's copy, so the flag can still be read after the record
// is erased from the list.
struct ActionManager::Record {
    RefPtr<Action> action;
    bool removed = false;
};

struct ActionManager::Element {
    // Not retained, so the element must be removed before the node is gone.
    Node* target = nullptr;
    bool paused = false;
    bool removed = false;
    std::vector<std::shared_ptr<Record>> records;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

std::shared_ptr<ActionManager::Element> ActionManager::find(const Node* target) const
{
    auto it = m_elements.find(target);
    return it == m_elements.end() ? nullptr : it->second;
}

void ActionManager::dropIfEmpty(const std::shared_ptr<Element>& element)
{
    // An element already dropped must not erase by target again: the target may have a new element
    // in the map by then.
    if (element->removed || !element->records.empty())
        return;
    element->removed = true;
    m_elements.erase(element->target);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), element), m_order.end());
}

void ActionManager::removeRecord(const std::shared_ptr<Element>& element, const std::shared_ptr<Record>& record)
{
    record->removed = true;
    auto& records = element->records;
    records.erase(std::remove(records.begin(), records.end(), record), records.end());
    dropIfEmpty(element);
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        ENGINE_ASSERT_LOG(false, "addAction needs an action and a target");
        return;
    }
    // Searches all targets, because an action holds a single target and a single progress and
    // cannot run twice at once.
    for (const auto& element : m_order)
        for (const auto& record : element->records)
            if (record->action.get() == action) {
                ENGINE_ASSERT_LOG(false, "addAction of an action that already runs");
                return;
            }
    auto element = find(target);
    if (!element) {
        element = std::make_shared<Element>();
        element->target = target;
        // The paused argument counts only for a target without an element; an existing element
        // keeps its state.
        element->paused = paused;
        m_elements.emplace(target, element);
        m_order.push_back(element);
    }
    auto record = std::make_shared<Record>();
    record->action = action;
    // Listed before it starts, so lookups made during startWithTarget already find it.
    element->records.push_back(record);
    action->startWithTarget(target);
}

void ActionManager::removeAllActions()
{
    // Walks a copy, since each removal erases from m_order.
    auto order = m_order;
    for (auto& element : order)
        removeAllActionsFromTarget(element->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    auto element = find(target);
    if (!element)
        return;
    // Flags first, as clearing the list does not reach the copy a running update holds.
    for (auto& record : element->records)
        record->removed = true;
    element->records.clear();
    dropIfEmpty(element);
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    auto order = m_order;
    for (auto& element : order)
        for (auto& record : element->records)
            if (record->action.get() == action) {
                // The erase invalidates the loop over the records, so the search must end here.
                removeRecord(element, record);
                return;
            }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    auto element = find(target);
    if (!element)
        return;
    for (auto& record : element->records)
        if (record->action->getTag() == tag) {
            removeRecord(element, record);
            return;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    auto element = find(target);
    if (!element)
        return;
    // A copy lets the loop go on while removeRecord erases from the original list.
    auto records = element->records;
    for (auto& record : records)
        if (record->action->getTag() == tag)
            removeRecord(element, record);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    auto element = find(target);
    if (element)
        for (const auto& record : element->records)
            if (record->action->getTag() == tag)
                return record->action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    auto element = find(target);
    return element ? element->records.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t n = 0;
    // Actions of paused targets are counted too.
    for (const auto& element : m_order)
        n += element->records.size();
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    // Does nothing for a target without actions; the pause is not remembered for later ones.
    if (auto element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (auto element = find(target))
        element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    auto element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt)
{
    // A step may release the last outside reference to the manager.
    RefPtr<ActionManager> keepAlive(this);
    std::vector<std::shared_ptr<Element>> nestedOrder;
    std::vector<std::shared_ptr<Record>> nestedRecords;
    // Only the outermost call may use the member buffers; a nested call that refilled them would
    // break the loop still walking them.
    const bool outer = m_updating++ == 0;
    std::vector<std::shared_ptr<Element>>& order = outer ? m_walkedOrder : nestedOrder;
    std::vector<std::shared_ptr<Record>>& records = outer ? m_walkedRecords : nestedRecords;
    order.assign(m_order.begin(), m_order.end());
    for (auto& element : order) {
        if (element->removed || element->paused)
            continue;
        records.assign(element->records.begin(), element->records.end());
        for (auto& record : records) {
            // Checked before each record, because the previous step may have paused or emptied the
            // target.
            if (element->removed || element->paused)
                break;
            if (record->removed)
                continue;
            RefPtr<Node> keepTarget(element->target);
            // Keeps the action alive through stop and removeRecord, even if its step removes it.
            RefPtr<Action> action = record->action;
            action->step(dt);
            // An action removed by its own step is not stopped. Stop can remove it as well, hence
            // the second check.
            if (!record->removed && action->isDone()) {
                action->stop();
                if (!record->removed)
                    removeRecord(element, record);
            }
            // Releasing keepTarget may destroy the node, which removes its element.
        }
    }
    // Releases the copied records and elements but keeps the capacity for the next frame.
    records.clear();
    order.clear();
    --m_updating;
}

} // namespace engine
