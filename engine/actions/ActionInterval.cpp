/*
 * Turns frame times into progress for timed actions. Starting resets the clock, and each step
 * advances it and passes the fraction to update.
 */
#include "actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Tolerance for accumulated frame times (as the scheduler's).
constexpr double kTimeEpsilon = 1e-6;
} // namespace

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(0.f, duration);
    return true;
}

bool ActionInterval::isDone() const
{
    // Without m_started, a zero duration would count as done before its first step.
    return m_started && m_elapsed + kTimeEpsilon >= m_duration;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_started = false;
}

void ActionInterval::step(float dt)
{
    m_started = true;
    m_elapsed += dt;
    float t = 1.f;
    // Same tolerance as isDone, so the finishing step also sends exactly 1. Three steps of 0.1f
    // fall about 7e-9 short of 0.3f and still finish.
    if (m_duration > 0.f && m_elapsed + kTimeEpsilon < m_duration)
        t = std::clamp(static_cast<float>(m_elapsed / m_duration), 0.f, 1.f);
    update(t);
}

} // namespace engine
