#pragma once

#include "actions/ActionInterval.h"
#include "base/Vec2.h"

namespace engine {

// Moves the target by a distance. Moves stack: position changes made by others while it
// runs are kept.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    MoveBy() = default;
    bool initWithDuration(float duration, const Vec2& delta);

    Vec2 m_delta;
    Vec2 m_startPosition;
    Vec2 m_previousPosition;
};

} // namespace engine
