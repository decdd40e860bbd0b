#pragma once

#include "actions/Action.h"

namespace engine {

// An action with a known duration (seconds; 0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

protected:
    FiniteTimeAction() = default;
    float m_duration = 0.f;
};

} // namespace engine
