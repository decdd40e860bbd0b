#pragma once

#include "actions/MoveBy.h"

namespace engine {

// Moves the target to a position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    MoveTo() = default;
    Vec2 m_endPosition;
};

} // namespace engine
