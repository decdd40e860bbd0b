/*
 * Holds a linear scale change whose end is set on creation or by a subclass at start, while
 * startWithTarget() fills in the start values and deltas.
 */
#pragma once

#include "actions/ActionInterval.h"

namespace engine {

// Scales the target to a scale.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    ScaleTo() = default;
    bool initWithDuration(float duration, float scaleX, float scaleY);

    float m_endScaleX = 1.f, m_endScaleY = 1.f;
    float m_startScaleX = 1.f, m_startScaleY = 1.f;
    float m_deltaX = 0.f, m_deltaY = 0.f;
};

} // namespace engine
