#pragma once

#include "actions/RotateBy.h"

namespace engine {

// Turns the target to an angle the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;

private:
    RotateTo() = default;
    float m_endAngle = 0.f;
};

} // namespace engine
