/*
 * Drives a list of actions from one shared progress value, each ending at its own duration.
 */
#pragma once

#include "actions/ActionInterval.h"
#include "actions/ActionList.h"

#include <vector>

namespace engine {

// Runs actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Args>
    static Spawn* create(Args... actions)
    {
        return create(ActionList::of(actions...));
    }
    static Spawn* create(const RefVector<FiniteTimeAction>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

private:
    Spawn() = default;

    RefVector<FiniteTimeAction> m_actions;
    // One flag per action, in the same order; empty before the first start, reset to false by each
    // start and set to true by stop().
    std::vector<bool> m_finished;
};

} // namespace engine
