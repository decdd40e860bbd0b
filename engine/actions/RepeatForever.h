#pragma once

#include "actions/ActionInterval.h"
#include "base/RefPtr.h"

namespace engine {

// Runs an interval action again and again; never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RepeatForever() = default;
    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
