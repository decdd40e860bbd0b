#pragma once

#include "actions/FiniteTimeAction.h"

namespace engine {

// An action done in one step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return m_done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    ActionInstant() = default;
    bool m_done = false;
};

} // namespace engine
