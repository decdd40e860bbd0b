/*
 * Wraps an action so that its pace can be changed while it runs.
 */
#pragma once

#include "actions/Action.h"
#include "base/RefPtr.h"

namespace engine {

// Runs an action faster or slower.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);

    // There is no end of its own: it is done when the inner action is.
    bool isDone() const override { return m_inner->isDone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    float getSpeed() const { return m_speed; }
    // Applies from the next step on; time already played is not rescaled.
    void setSpeed(float speed) { m_speed = speed; }
    Action* getInnerAction() const { return m_inner.get(); }

private:
    Speed() = default;
    RefPtr<Action> m_inner;
    float m_speed = 1.f;
};

} // namespace engine
