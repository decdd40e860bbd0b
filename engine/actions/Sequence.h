#pragma once

#include "actions/ActionInterval.h"
#include "actions/ActionList.h"

namespace engine {

// Runs actions one after the other. Every action whose turn has come in a step runs in that
// step, also after one of them stopped the sequence (a RemoveSelf followed by a CallFunc
// still calls the function).
class Sequence : public ActionInterval {
public:
    template <class... Args>
    static Sequence* create(Args... actions)
    {
        return create(ActionList::of(actions...));
    }
    static Sequence* create(const RefVector<FiniteTimeAction>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    const RefVector<FiniteTimeAction>& getActions() const { return m_actions; }

private:
    Sequence() = default;

    RefVector<FiniteTimeAction> m_actions;
    std::size_t m_current = 0; // index of the first unfinished action
    bool m_currentStarted = false;
};

} // namespace engine
