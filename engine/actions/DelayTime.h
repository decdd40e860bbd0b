#pragma once

#include "actions/ActionInterval.h"

namespace engine {

// Waits for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

private:
    DelayTime() = default;
};

} // namespace engine
