/*
 * Scales relative to the size the target has at start, with ScaleTo doing the steps in between.
 */
#pragma once

#include "actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    ScaleBy() = default;
    // Kept apart from the end scale, which each start overwrites.
    float m_factorX = 1.f, m_factorY = 1.f;
};

} // namespace engine
