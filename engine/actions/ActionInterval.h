#pragma once

#include "actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration. Each step adds dt to the elapsed time; the step that
// reaches the duration calls update(1) and the action is done. A duration of 0 completes at
// the first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

    double m_elapsed = 0;
    bool m_started = false;
};

} // namespace engine
