/*
 * Drives one inner action through repeated runs within a single timed interval.
 */
#pragma once

#include "actions/ActionInterval.h"
#include "base/RefPtr.h"

namespace engine {

// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    Repeat() = default;

    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times = 1;
    // Runs finished since the last start; stop() raises it to m_times, which ends the loop in
    // update().
    unsigned m_completed = 0;
};

} // namespace engine
