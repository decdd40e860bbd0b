#pragma once

#include "actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    RotateBy() = default;
    bool initWithDuration(float duration, float deltaAngle);

    float m_startAngle = 0.f;
    float m_deltaAngle = 0.f;
};

} // namespace engine
